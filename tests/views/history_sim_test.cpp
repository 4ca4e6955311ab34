// The history window against the simulated master unit: pages filed byte for
// byte as the master keeps them, whatever the operator closes meanwhile.
#include <gtest/gtest.h>

#include "core/services.h"
#include "link/services.h"
#include "sim/history.h"
#include "sim/services.h"
#include "support/test_app.h"
#include "views/history_window.h"

namespace {

using views::Form27;

// The fixture joins the application to a simulated master over a memory port. The master's answers
// come when a test calls sim.advance, so a test can close the window between the request and the
// answer.
class HistorySimTest : public testkit::AppTest {
protected:
    void SetUp() override {
        // The application's clock and the simulator's are separate, so both are set to the same
        // moment.
        t.setNow(QDateTime(QDate(2026, 5, 15), QTime(9, 0, 0)));
        sim.setClock(QDateTime(QDate(2026, 5, 15), QTime(9, 0, 0)));
        sim::installAll(sim);
        port = &mlink::Use_Memory_Port(app());
        sim::attach(*port, sim);
        app().forms.show<core::Form1>();
        QDir(t.root()).mkpath(QStringLiteral("ZRDMLOG/RIREKI"));
    }
    // Builds the expected file from the simulator's own records, each ended with CR LF, so the
    // tests hold no copy of the history.
    QByteArray expected(char kind, int page) {
        QByteArray out;
        for (const QByteArray& r : sim::historyPage(sim, kind, page)) out += r + "\r\n";
        return out;
    }
    sim::MasterSim sim;
    mlink::MemoryCommPort* port = nullptr;
};

TEST_F(HistorySimTest, DemandAlarmPageOneIsFiledAsTheMasterKeepsIt) {
    g().Rireki_Kind = QStringLiteral("2");
    g().Rireki_Name = QStringLiteral("ﾃﾞﾏﾝﾄﾞ警報履歴");
    auto& w = app().forms.show<Form27>();
    sim.advance(0);
    const QByteArray want = expected('2', 1);
    // Without this check, two empty byte arrays would compare equal and the test would prove
    // nothing.
    ASSERT_FALSE(want.isEmpty());
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDMLOG\\RIREKI\\DMN_Rireki_01.TXT")), want);
    // The date digits stand at positions 1 to 6, after one leading character: 02405121300... gives
    // 24/05/12.
    const QString first = QString::fromLatin1(want.left(17));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 0), QStringLiteral("01_ ") + first.mid(1, 2) + u'/' + first.mid(3, 2) + u'/' +
                                                   first.mid(5, 2));
    EXPECT_FALSE(w.MSFlexGrid1.TextMatrix(32, 2).isEmpty());
}

TEST_F(HistorySimTest, ClosedBeforeTheEndThePageIsStillFiledAndNothingReopens) {
    g().Rireki_Kind = QStringLiteral("5");
    g().Rireki_Name = QStringLiteral("通信異常履歴");
    app().forms.show<Form27>();
    app().forms.unload<Form27>();
    app().forms.collect();
    // Drops the opening request, so the last check sees only what was sent after the window
    // closed.
    port->clearWritten();
    sim.advance(0);
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDMLOG\\RIREKI\\COM_Rireki_01.TXT")), expected('5', 1));
    EXPECT_FALSE(app().forms.loaded<Form27>());
    EXPECT_TRUE(port->written().isEmpty());

    // An erased history answers its page with the end alone: told, closed, nothing filed.
    const QByteArray page1 = expected('5', 1);
    // Erases kind 5 directly, without the window's erase button.
    mlink::Send_Body(app(), QStringLiteral("AL5CL"));
    app().forms.show<Form27>();
    sim.advance(0);
    t.advance(200);
    ASSERT_FALSE(t.dialogs().prompts.empty());
    EXPECT_EQ(t.dialogs().prompts.back().text, QStringLiteral("該当の履歴ﾃﾞｰﾀはありません"));
    app().forms.collect();
    EXPECT_FALSE(app().forms.loaded<Form27>());
    // Compared with page1, taken before the erase, because expected() now describes the erased
    // history.
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDMLOG\\RIREKI\\COM_Rireki_01.TXT")), page1);
}

}  // namespace
