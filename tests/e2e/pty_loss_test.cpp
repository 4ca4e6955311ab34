// A serial device that goes away under the console (the far end of a
// pseudo-terminal closed) and a new one that appears on the same path.
#include <gtest/gtest.h>

#include <time.h>

#include <QFile>

#include "link/services.h"
#include "sim/services.h"
#include "support/test_app.h"

namespace {

using testkit::waitFor;

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

TEST(PtyLossTest, AClosedLineIsLetGoQuietlyAndTakenUpAgainOnItsPath) {
    testkit::TestApp t;
    QString error;
    sim::PtyEndpoint first;
    ASSERT_TRUE(first.openPty(&error)) << error.toStdString();
    // The device path stays; what serves it changes, as with a re-plugged adapter.
    const QString device = t.root() + QStringLiteral("/ttyLINK");
    ASSERT_TRUE(QFile::link(first.path(), device));
    t.app().portDevices[1] = device;
    auto& f = t.app().forms.show<core::Form1>();
    ASSERT_TRUE(t.app().port->PortOpen());

    first.close();
    ASSERT_TRUE(waitFor([&] { return !t.app().port->PortOpen(); }, 2000));
    EXPECT_EQ(f.StatusBar1.Panel(6), QStringLiteral("未接続"));
    EXPECT_EQ(f.StatusBar1.Panel(2), QStringLiteral("通信ポートが切断されました: ") + device);
    // Nothing spins on the dead line while the console waits.
    const double before = cpuSeconds();
    waitFor([] { return false; }, 1500);
    EXPECT_LT(cpuSeconds() - before, 0.3);

    sim::PtyEndpoint second;
    ASSERT_TRUE(second.openPty(&error)) << error.toStdString();
    ASSERT_TRUE(QFile::remove(device));
    ASSERT_TRUE(QFile::link(second.path(), device));
    t.advance(mlink::kPortRetryMs);
    ASSERT_TRUE(t.app().port->PortOpen());
    EXPECT_EQ(f.StatusBar1.Panel(2), QStringLiteral("通信ポートに再接続しました: ") + device);
    second.write(mlink::Master_Frame(QStringLiteral("D0001000002002612170905003zz00000")));
    EXPECT_TRUE(waitFor([&] { return f.StatusBar1.Panel(6) == QStringLiteral("通信中"); }));
    t.app().port.reset();
}

}  // namespace
