// The link set-up window against the simulated master unit.
#include <gtest/gtest.h>

#include "link/services.h"
#include "mainwin/link_setup_form3.h"
#include "mainwin/services.h"
#include "sim/services.h"
#include "support/test_app.h"

namespace {

class LinkSetupSimTest : public testkit::AppTest {
protected:
    // The port must be replaced before the main window opens. The simulator is attached last, as
    // it needs that port; the application owns the port, and the fixture only keeps a pointer to
    // it.
    void SetUp() override {
        port = &mlink::Use_Memory_Port(app());
        app().forms.show<core::Form1>();
        sim::installAll(sim);
        sim::attach(*port, sim);
    }
    mlink::MemoryCommPort* port = nullptr;
    sim::MasterSim sim;
};

// The body carries the row of List3 first and that of List2 second, so rows 2 and 3 give "0203".
// The master answers before it changes speed, which is why its stored line is checked only after a
// further advance of 10.
TEST_F(LinkSetupSimTest, MasterTakesNewSpeedsAfterItsAnswerAndReportsThem) {
    auto& w = app().forms.show<mainwin::Form3>();
    w.List4.setListIndex(2);
    w.List2.setListIndex(3);
    w.List3.setListIndex(2);
    w.Command1.click();
    sim.advance(0);
    ASSERT_FALSE(sim.requests().empty());
    EXPECT_EQ(sim.requests().back().body, QByteArray("BRTE1W0203"));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  書き込み完了"));  // the "AK"
    sim.advance(10);
    EXPECT_EQ(sim.store[sim::kLineKey], QByteArray("38400,n,8,2"));
    EXPECT_EQ(port->settings(), QStringLiteral("38400,n,8,2"));
    EXPECT_EQ(sim.command(QStringLiteral("speeds")), QStringLiteral("bus 02 pc 03 line 38400,n,8,2"));

    // Reading back: the lists show what the master unit holds.
    w.List2.setListIndex(0);
    // Both lists are moved away first, so rows 2 and 3 can only come from the reply.
    w.List3.setListIndex(0);
    w.Command2.click();
    sim.advance(0);
    EXPECT_EQ(w.List3.ListIndex(), 2);
    EXPECT_EQ(w.List2.ListIndex(), 3);
}

TEST_F(LinkSetupSimTest, MalformedSpeedWriteChangesNothing) {
    const QByteArray line = sim.store[sim::kLineKey];
    // In turn: a second index past 05, a first index past 04, a missing index and a letter among
    // the digits.
    for (const char* body : {"BRTE1W0206", "BRTE1W0502", "BRTE1W02", "BRTE1W0a03"}) {
        SCOPED_TRACE(body);
        mlink::Send_Body(app(), QString::fromLatin1(body));
        sim.advance(10);
        EXPECT_EQ(sim.store[sim::kLineKey], line);
    }
}

}  // namespace
