// The maximum demand view, the histories and the demand day chart over a
// real line: requests byte for byte, archives as the master's model keeps
// them, and the views showing what was filed.
#include <gtest/gtest.h>

#include "core/services.h"
#include "download/services.h"
#include "sim/history.h"
#include "support/pty_sim.h"
#include "views/demand_day_chart.h"
#include "views/history_window.h"
#include "views/max_demand_view.h"

namespace {

using testkit::waitFor;

// Shared fixture: each test sends a request through the console, waits for its bytes in raw, then
// for idle(), and only then compares files and windows with values computed from the simulated
// master's model.
class DemandViewsE2E : public testkit::PtySimTest {
protected:
    // The history folder is made here so that the history pages have somewhere to be filed.
    core::Form1& begin() {
        core::Form1& f = consoleAt(QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
        master.command(QStringLiteral("dl-pace 0"));
        QDir(t.root()).mkpath(QStringLiteral("ZRDMLOG/RIREKI"));
        return f;
    }
    // Both conditions are needed: a transfer state of 0 alone doesn't show that the download job
    // has ended.
    bool idle() { return g().Dl_State == 0 && !download::Is_Busy(app()); }
};

TEST_F(DemandViewsE2E, MaximaOfAPastMonthAreFiledAndShown) {
    begin();
    auto& w = app().forms.show<views::Form10>();
    // The year list starts at 2010, so 2024 is index 14; the month list counts from 0.
    w.List1.setListIndex(2024 - 2010);
    w.List2.setListIndex(3);  // April
    w.Command2.click();
    const QByteArray request(
        "\x02"
        "MXD12404\x03");
    ASSERT_TRUE(waitFor([&] { return raw.contains(request); }));
    // The request is in raw before its answer has been filed, so the archive is read only after
    // the transfer ends.
    ASSERT_TRUE(waitFor([&] { return idle(); }, 20000));
    QByteArray want;
    const QByteArray targets = master.store["MPW"];
    for (int d = 1; d <= 30; ++d) {
        const QByteArray mx = sim::maxDemandBody(QDate(2024, 4, d), targets);
        // The time sits at offsets 3 to 6 of the model's body and the six-digit value at 7, giving
        // a line of date, HH:MM and value, separated by tabs.
        want += QDate(2024, 4, d).toString(QStringLiteral("yy/MM/dd")).toLatin1() + '\t' + mx.mid(3, 2) + ':' +
                mx.mid(5, 2) + '\t' + mx.mid(7, 6) + "\r\n";
    }
    EXPECT_EQ(t.readRaw(download::MaxDmnd_Archive(24, 4)), want);
    // The view shows the month it asked for, a day a column.
    for (int d : {1, 30}) {
        const QByteArray mx = sim::maxDemandBody(QDate(2024, 4, d), targets);
        EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, d), QStringLiteral("04/%1").arg(d, 2, 10, QChar(u'0')));
        // Values are in tenths: 001234 would show as 123.4kw.
        EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, d),
                  core::format(mx.mid(7, 6).toInt() / 10.0, QStringLiteral("####0.0")) + QStringLiteral("kw"));
    }
}

TEST_F(DemandViewsE2E, HistoryPageIsFiledAndAnEmptyPageClosesTheWindow) {
    begin();
    g().Rireki_Kind = QStringLiteral("2");
    g().Rireki_Name = QStringLiteral("ﾃﾞﾏﾝﾄﾞ警報履歴");
    app().forms.show<views::Form27>();
    // The literal is split because A is a hex digit and would otherwise be read as part of the
    // \x02 escape.
    ASSERT_TRUE(waitFor([&] { return raw.contains("\x02" "AL201\x03"); }));
    QByteArray want;
    for (const QByteArray& r : sim::historyPage(master, '2', 1)) want += r + "\r\n";
    ASSERT_FALSE(want.isEmpty());
    const QString page = QStringLiteral("C:\\ZRDMLOG\\RIREKI\\DMN_Rireki_01.TXT");
    // Waiting for the full content rather than for the file to exist keeps a half-written page
    // from passing.
    ASSERT_TRUE(waitFor([&] { return t.readRaw(page) == want; }, 10000));
    auto* w = app().forms.find<views::Form27>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->MSFlexGrid1.TextMatrix(1, 0).startsWith(QStringLiteral("01_ ")));
    ASSERT_TRUE(waitFor([&] { return idle(); }, 20000));
    app().forms.unload<views::Form27>();
    app().forms.collect();

    // The master's power history emptied: page 01 comes back empty.
    g().Rireki_Kind = QStringLiteral("1");
    g().Rireki_Name = QStringLiteral("停電履歴");
    app().forms.show<views::Form27>();
    ASSERT_TRUE(waitFor([&] { return idle(); }, 20000));  // its page 01 first
    // The answer is queued before the click because the erase asks for confirmation.
    t.dialogs().answers.push_back(core::Answer::OK);
    app().forms.find<views::Form27>()->Command2.click();  // erase: "AL1CL"
    ASSERT_TRUE(waitFor([&] { return raw.contains("\x02" "AL1CL\x03"); }));
    // Seeing the command in raw proves only that it was sent, so this waits until the master's own
    // history is empty.
    ASSERT_TRUE(waitFor([&] { return sim::historyPage(master, '1', 1).isEmpty(); }));
    app().forms.collect();
    ASSERT_TRUE(waitFor([&] { return idle(); }, 20000));
    // The first visit's page and prompts are cleared so that the checks below can only see what
    // the second visit leaves.
    QFile::remove(t.root() + QStringLiteral("/ZRDMLOG/RIREKI/PWR_Rireki_01.TXT"));
    t.dialogs().prompts.clear();
    app().forms.show<views::Form27>();
    ASSERT_TRUE(waitFor(
        [&] {
            // The console's clock moves only when advanced, so each round steps it 100 ms and
            // collects closed windows before looking.
            t.advance(100);
            app().forms.collect();
            return !app().forms.loaded<views::Form27>();
        },
        10000));
    ASSERT_FALSE(t.dialogs().prompts.empty());
    EXPECT_EQ(t.dialogs().prompts.back().text, QStringLiteral("該当の履歴ﾃﾞｰﾀはありません"));
    EXPECT_TRUE(t.readRaw(QStringLiteral("C:\\ZRDMLOG\\RIREKI\\PWR_Rireki_01.TXT")).isEmpty());
}

TEST_F(DemandViewsE2E, DayChartShowsTheDayFileOfADayTransfer) {
    begin();
    // The day is passed through these globals, as the call takes only the app; they become 240512
    // in the request.
    g().Dl_YY = QStringLiteral("24");
    g().Dl_MM = QStringLiteral("05");
    g().Dl_DD = QStringLiteral("12");
    ASSERT_TRUE(download::Start_Dmnd_Day_Get(app()));
    ASSERT_TRUE(waitFor([&] { return raw.contains("\x02" "DMD0240512\x03"); }));
    ASSERT_TRUE(waitFor([&] { return idle(); }, 20000));
    ASSERT_FALSE(t.readRaw(download::Dmday_Archive(24, 5, 12)).isEmpty());

    auto& w = app().forms.show<views::Form51>();
    w.DTPicker1.pick(QDate(2024, 5, 12));
    long long total = 0;
    const QByteArray targets = master.store["MPW"];
    // Only odd slots are added, 24 in all, because the demand at :30 already covers the whole
    // hour: 100 at :00 and 120 at :30 count as 120, not 220.
    for (int s = 1; s < 48; s += 2) total += sim::demandRecord(QDate(2024, 5, 12), s, targets).demand;
    // The 'g' format drops trailing zeros, so a total of 1230 is expected as 123 and 1234 as
    // 123.4.
    EXPECT_EQ(w.Text5.Text(), QStringLiteral("受電電力 ： ") + QString::number(total / 10.0, 'g', 12) + QStringLiteral("_kw"));
}

}  // namespace
