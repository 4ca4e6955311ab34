/*
 * Joins the console's serial port to the simulator through a pty: what the console writes is
 * logged and fed to the master, whose output returns on the same line.
 */
#include "support/pty_sim.h"

#include "core/services.h"
#include "link/services.h"

namespace testkit {

void PtySimTest::SetUp() {
    QString error;
    ASSERT_TRUE(line.openPty(&error)) << error.toStdString();
    sim::installAll(master);
    master.out = [this](const QByteArray& b) { line.write(b); };
    line.onData = [this](const QByteArray& b) {
        raw += b;
        ++reads;
        master.feed(b);
    };
    master.runRealTime();
    // The device map and both settings files must be in place before Open_Com_Port runs.
    app().portDevices[3] = line.path();
    t.writeRaw(mlink::kComPortFile, "\"02\"\r\n");
    t.writeRaw(mlink::kComSpeedFile, "\"05\"\r\n");
    mlink::Open_Com_Port(app());
    ASSERT_NE(dynamic_cast<mlink::SerialCommPort*>(app().port.get()), nullptr);
    ASSERT_TRUE(app().port->PortOpen()) << line.path().toStdString();
    EXPECT_EQ(app().port->settings(), QStringLiteral("115200,n,8,2"));
}

// `line` and `master` are destroyed before the base class's app, so the port is closed here while
// its pty still exists.
void PtySimTest::TearDown() { app().port.reset(); }

core::Form1& PtySimTest::consoleAt(const QDateTime& now) {
    t.writeRaw(core::kMokuPwrFile, "\"01500018000200015202400ON ON \"\r\n");
    t.setNow(now);
    master.setClock(now);
    auto& f = app().forms.show<core::Form1>();
    f.Timer8.setEnabled(false);
    f.Timer9.setEnabled(false);
    return f;
}

}  // namespace testkit
