// The link set-up window over a real pseudo-terminal: the new speeds reach
// the master unit before the port is closed and reopened.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "link/services.h"
#include "mainwin/link_setup_form3.h"
#include "sim/services.h"
#include "support/test_app.h"

namespace {

using testkit::waitFor;

TEST(LinkSetupPty, SetFrameLeavesBeforeThePortReopens) {
    testkit::TestApp t;
    sim::PtyEndpoint line;
    sim::MasterSim master;
    QString error;
    ASSERT_TRUE(line.openPty(&error)) << error.toStdString();
    sim::installAll(master);
    master.out = [&](const QByteArray& b) { line.write(b); };
    line.onData = [&](const QByteArray& b) { master.feed(b); };
    master.runRealTime();
    t.app().portDevices[3] = line.path();
    t.writeRaw(mlink::kComPortFile, "\"02\"\r\n");
    t.writeRaw(mlink::kComSpeedFile, "\"05\"\r\n");
    mlink::Open_Com_Port(t.app());
    ASSERT_TRUE(t.app().port->PortOpen());

    mainwin::Form3 w(t.app());
    w.Form_Load();
    w.List3.setListIndex(2);
    w.List2.setListIndex(3);
    w.Command1.click();
    EXPECT_TRUE(t.app().port->PortOpen());
    EXPECT_EQ(t.app().port->settings(), QStringLiteral("38400,n,8,2"));
    ASSERT_TRUE(waitFor([&] {
        for (const auto& r : master.requests())
            if (r.body == "BRTE1W0203") return true;
        return false;
    })) << "the frame never reached the master unit";
    // The master's acknowledgement comes back through the reopened port.
    EXPECT_TRUE(waitFor([&] { return t.g().Status_Msg == QStringLiteral("  書き込み完了"); }));
    t.app().port.reset();
}

}  // namespace
