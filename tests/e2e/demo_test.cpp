// The demo: the console against the in-process simulator over a real pty,
// on the wall clock, as a newcomer sees it.
#include "app/demo.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTest>

#include "app/wiring.h"
#include "core/services.h"
#include "link/services.h"
#include "sim/services.h"
#include "support/test_app.h"

namespace {

TEST(DemoTest, LiveConsoleWithinOneDemandRequest) {
    app::Demo demo;
    QString why;
    ASSERT_TRUE(demo.start(&why)) << why.toStdString();
    core::AppOptions opt;
    opt.root = demo.root();
    opt.scriptedDialogs = true;
    opt.portDevices[app::Demo::Port] = demo.device();
    core::App a(opt);
    app::wire(a);
    auto& f = a.forms.show<core::Form1>();

    // Seeded names and choices are in place before anything arrives.
    EXPECT_EQ(a.g.Form19.cell(3, core::Aircon_Channel_Record::Name), QStringLiteral("空調03号機"));
    EXPECT_EQ(f.Label35.Caption(), QStringLiteral("Total"));
    EXPECT_EQ(a.g.Graph_Div, 20);
    ASSERT_TRUE(a.port && a.port->PortOpen());

    // The first "GTDM" goes out after 10 s; its "D" frame brings the link up.
    QDeadlineTimer deadline(16000);
    while (f.StatusBar1.Panel(6) != QStringLiteral("通信中") && !deadline.hasExpired()) QTest::qWait(100);
    EXPECT_EQ(f.StatusBar1.Panel(6), QStringLiteral("通信中"));
    EXPECT_NE(f.Label17.Caption(), QStringLiteral("0000.0_kw"));
    bool polled = false;
    for (const auto& r : demo.master().requests()) polled = polled || r.body.startsWith("E101RS");
    EXPECT_TRUE(polled);
    testkit::snap(f.widget(), QStringLiteral("demo_form1"));
}

}  // namespace
