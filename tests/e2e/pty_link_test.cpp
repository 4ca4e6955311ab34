// The console's serial port and the simulated master unit over a real
// pseudo-terminal: frames cross the line byte for byte in both directions.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "link/services.h"
#include "sim/services.h"
#include "support/pty_sim.h"

namespace {

using testkit::waitFor;

using PtyLinkTest = testkit::PtySimTest;

TEST_F(PtyLinkTest, ConsoleFramesArriveByteExactWithTheirLeadByte) {
    // The last argument asks for the 0xFF lead byte; the two sends after it leave it out.
    ASSERT_TRUE(mlink::Send_Body(app(), QStringLiteral("E101GL0101BB26"), true));
    ASSERT_TRUE(mlink::Send_Body(app(), QStringLiteral("GTDM")));
    ASSERT_TRUE(mlink::Send_Body(app(), QStringLiteral("BRTE1W0203")));
    ASSERT_TRUE(waitFor([&] { return master.requests().size() == 3; }));
    // The literals are split where a body starts with B or E, since the compiler would read those
    // letters as more digits of the \x escape.
    EXPECT_EQ(raw, QByteArray("\xff\x02"
                              "E101GL0101BB26\x03\x02GTDM\x03\x02"
                              "BRTE1W0203\x03"));
    EXPECT_TRUE(master.requests()[0].leadByte);
    EXPECT_FALSE(master.requests()[1].leadByte);
    // The simulator keeps a written setting under the first six characters of the body, with the
    // rest as its value.
    EXPECT_EQ(master.store["BRTE1W"], QByteArray("0203"));
}

TEST_F(PtyLinkTest, MasterFramesReachTheDispatchWholeEvenWhenSplit) {
    std::vector<QString> bodies;
    // The handlers are replaced by ones that only note the body, so `bodies` holds what the
    // dispatch passed on, in order.
    for (const char* n : {"Rcv_Dmnd_Data", "Rcv_Koki_Data", "Rcv_MaxDmnd_Data"})
        app().entries.set(n, [&] { bodies.push_back(g().Rcv_Buf); });
    auto& form = app().forms.show<core::Form1>();

    master.send("MD0001230004561");
    ASSERT_TRUE(waitFor([&] { return bodies.size() == 1; }));

    // One byte a write, 20 ms apart: the console reads the frame in many pieces.
    auto* serial = dynamic_cast<mlink::SerialCommPort*>(app().port.get());
    const int readsBefore = serial->readCount();
    master.command(QStringLiteral("split 1 20"));
    master.send("M0001000200030004");
    ASSERT_TRUE(waitFor([&] { return bodies.size() == 2; }));
    // The body alone is 17 single-byte writes, but one read may pick up several of them, so only
    // five reads are asked for.
    EXPECT_GE(serial->readCount() - readsBefore, 5);

    // A glitch: a frame cut short, noise, then a good frame.
    master.command(QStringLiteral("normal"));
    master.command(QStringLiteral("cut 4"));
    master.send("MD9999999999999");
    master.command(QStringLiteral("garbage 6"));
    master.send("MX0830001234");
    ASSERT_TRUE(waitFor([&] { return bodies.size() == 3; }));

    // The exact list shows that the cut frame reached no handler and that the noise did not stick
    // to the good frame.
    EXPECT_EQ(bodies, (std::vector<QString>{QStringLiteral("MD0001230004561"), QStringLiteral("M0001000200030004"),
                                            QStringLiteral("MX0830001234")}));
    EXPECT_TRUE(form.Timer4.Enabled());
    EXPECT_EQ(form.Timer4.Interval(), 50000);
}

TEST_F(PtyLinkTest, EraseCommandIsAnsweredOverTheLine) {
    auto& form = app().forms.show<core::Form1>();
    ASSERT_TRUE(mlink::Send_Body(app(), QStringLiteral("CL")));
    // This text stands only while the master is erasing, so it has to be caught before waiting for
    // the final one.
    ASSERT_TRUE(waitFor([&] { return form.StatusBar1.Panel(2) == QStringLiteral("親機ログデータの消去中"); }));
    // The limit follows the simulator's own job time, with two seconds to spare.
    ASSERT_TRUE(waitFor([&] { return form.StatusBar1.Panel(2) == QStringLiteral("Tolvane_Viewer"); },
                        sim::kMasterJobMs + 2000));
    // Equality, not contains: the console sent CL once and nothing else during the whole job.
    EXPECT_EQ(raw, QByteArray("\x02"
                              "CL\x03"));
}

TEST_F(PtyLinkTest, ReopenOnAnotherSpeedKeepsTheLine) {
    mlink::Reopen_Com_Port(app(), 2, 1);
    ASSERT_TRUE(app().port->PortOpen());
    EXPECT_EQ(app().port->settings(), QStringLiteral("9600,n,8,2"));
    ASSERT_TRUE(mlink::Send_Body(app(), QStringLiteral("GTDM")));
    // The count starts with the test, so the reopening itself must have sent no request.
    ASSERT_TRUE(waitFor([&] { return master.requests().size() == 1; }));
    EXPECT_EQ(master.requests()[0].body, QByteArray("GTDM"));
}

}  // namespace
