// The day analysis windows of the air-conditioner and load channels: the
// half-hour powers and ratio as the operator reads them in the table, both
// powers in the chart, and how each window treats a missing day, the group
// list and its refresh.
#include "views/day_analysis_window.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <algorithm>

#include "core/services.h"
#include "slave_day_support.h"
#include "views/view_common.h"

namespace {

using views::bgr;
using views::DayAnalysisWindow;
using viewtest::kokiDay;
using viewtest::kokiLine;

// One row of the parameter table: each test runs once for each window, and the fields hold only
// what differs between them. For the same first record one window shows 31 / 123 = 25.2 %, the
// other 450 / 1800 = 25.0 %, and a zero ratio is spelled differently in each.
struct Family {
    int number;
    const char* kind;
    const char* ratio252;  // a = 123, c = 0, s = 450
    const char* zeroRatio;
};
void PrintTo(const Family& f, std::ostream* os) { *os << "Form" << f.number; }
const Family kAircon{46, "ZR1", "25.2_%", "0.0_%"};
const Family kLoad{53, "ZR4", "25.0_%", "00.0_%"};

// Year and month are fixed to the December 2026 that SetUp sets. Day 17 of group 01 for kAircon
// gives C:\GRP01\ZR1\Y2026\M12\CH01\DAY17.TXT.
QString dayPath(const Family& f, const QString& grp, int dd, const QString& ch = QStringLiteral("01")) {
    return QStringLiteral("C:\\GRP%1\\%2\\Y2026\\M12\\CH%3\\DAY%4.TXT")
        .arg(grp, QString::fromLatin1(f.kind), ch, core::two(dd));
}

// Opening the window loads a day at once, so a test writes its day files first and calls open()
// after them. A file written later shows only after another load, such as a date pick brings.
class DayAnalysisTest : public testkit::AppTest, public ::testing::WithParamInterface<Family> {
protected:
    // The limits have to be set before the window opens, because list lengths come from them: 90
    // groups in both windows, 12 channels in the air-conditioner window. The load window lists 64
    // channels with the same settings.
    void SetUp() override {
        viewtest::atMastersDay(t, QDateTime(QDate(2026, 12, 17), QTime(9, 0, 0)));
        g().Max_Ch_Aircon = QStringLiteral("12");
        g().Max_Grp = QStringLiteral("90");
    }
    const Family& fam() { return GetParam(); }
    void day(const QString& path, const QStringList& records) { t.writeRaw(path, kokiDay(records)); }
    DayAnalysisWindow& open() {
        auto* w = dynamic_cast<DayAnalysisWindow*>(app().forms.showByNumber(fam().number));
        EXPECT_NE(w, nullptr);
        return *w;
    }
    int boxes() { return viewtest::noDataBoxes(t); }
};

// The hour labels the chart's axis draws, left to right (Qt hides a label it
// finds no room for).
QStringList drawnHours(ui::Chart& chart) {
    chart.widget()->grab();  // lays the chart out
    // Numbers of the value axis are text items too. Their tops lie above the lower edge of the
    // plot, so comparing with this edge leaves just the hour labels.
    const qreal below = chart.widget()->chart()->plotArea().bottom();
    std::vector<std::pair<qreal, QString>> shown;
    for (QGraphicsItem* i : chart.widget()->scene()->items()) {
        auto* t = dynamic_cast<QGraphicsTextItem*>(i);
        bool hour = false;
        if (!t || !t->isVisible() || (t->toPlainText().toInt(&hour), !hour)) continue;
        const QRectF r = t->sceneBoundingRect();
        if (r.top() >= below) shown.emplace_back(r.center().x(), t->toPlainText());
    }
    std::sort(shown.begin(), shown.end());
    QStringList out;
    for (const auto& s : shown) out << s.second;
    return out;
}

// The cells of the first six half hours (row 1 and 2 of hours 0 to 2).
QString firstSix(const ui::Grid& grid) {
    QStringList out;
    // Half hour n sits in row 1 + n % 2 and column 1 + n / 2, so n = 3 (01:30) is row 2, column 2.
    // The formula holds for the morning rows only.
    for (int n = 0; n < 6; ++n) out << grid.TextMatrix(1 + n % 2, 1 + n / 2);
    return out.join(u'|');
}

// The expected watts fit a current averaged over 1800, rounded to a whole number and multiplied by
// 34.6. Record 0: 123 x 1350 / 1800 = 92.25, taken as 92, gives 3183 W used, and the remaining 31
// give 1073 W controlled. Record 1: (100 x 900 + 40 x 900) / 1800 = 70 gives 2422 W, and the
// remaining 30 give 1038 W.
TEST_P(DayAnalysisTest, HalfHoursGiveConsumptionControlAndRatioInEachQuantity) {
    day(dayPath(fam(), QStringLiteral("01"), 17),
        {kokiLine(0, 123, 0, 450), kokiLine(1, 100, 40, 900), kokiLine(2, 80, 0, 1800),
         kokiLine(3, 50, 80, 900),  // control current above the average
         QString(), kokiLine(5, 0)});
    auto& w = open();
    const QString zero = QString::fromLatin1(fam().zeroRatio);
    EXPECT_EQ(w.Command1.Caption(), QStringLiteral("消費 電力"));
    EXPECT_EQ(firstSix(w.MSFlexGrid1), QStringLiteral("3.2_kw |2.4_kw |0.0_kw |2.2_kw |0.0_kw |0.0_kw "));
    // Pairs of consumption and control for each half hour. In the fourth, (50 x 900 + 80 x 900) /
    // 1800 = 65 gives 2249 W; that average lies above a = 50, so the control power stops at 0
    // instead of going negative. The blank fifth record still takes its place and keeps the sixth
    // from moving up.
    const std::vector<std::pair<int, int>> watts = {{3183, 1073}, {2422, 1038}, {0, 2768}, {2249, 0}, {0, 0}, {0, 0}};
    // Checked again after each click, since the button changes only what the table shows: the
    // chart keeps consumption in column 1 and control in column 2.
    auto chartIs = [&] {
        for (int n = 0; n < 6; ++n) {
            EXPECT_DOUBLE_EQ(w.MSChart1.value(n + 1, 1), watts[n].first) << n;
            EXPECT_DOUBLE_EQ(w.MSChart1.value(n + 1, 2), watts[n].second) << n;
        }
    };
    chartIs();

    w.Command1.click();
    EXPECT_EQ(w.Command1.Caption(), QStringLiteral("制御_％"));
    EXPECT_EQ(w.Command1.BackColor(), QColor(255, 255, 128));
    // The second half hour has 30 / 100 = 30.0 %; the third is controlled throughout, hence 100.0
    // %. The fifth and sixth have no current to divide by and show the zero text.
    EXPECT_EQ(firstSix(w.MSFlexGrid1),
              QStringList({QString::fromLatin1(fam().ratio252), "30.0_%", "100.0_%", zero, zero, zero}).join(u'|'));
    chartIs();

    w.Command1.click();
    EXPECT_EQ(w.Command1.Caption(), QStringLiteral("制御 電力"));
    EXPECT_EQ(w.Command1.BackColor(), QColor(255, 192, 192));
    EXPECT_EQ(firstSix(w.MSFlexGrid1), QStringLiteral("1.1_kw |1.0_kw |2.8_kw |0.0_kw |0.0_kw |0.0_kw "));
    chartIs();

    w.Command1.click();
    EXPECT_EQ(w.Command1.Caption(), QStringLiteral("消費 電力"));
    EXPECT_EQ(w.Command1.BackColor(), QColor(128, 255, 128));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("3.2_kw "));
    chartIs();
    EXPECT_EQ(boxes(), 0);
    testkit::snap(w.widget(), QStringLiteral("form%1_day").arg(fam().number));
}

TEST_P(DayAnalysisTest, RecordsArePlacedByOrderAndTheDayEndsAfter48) {
    // Every record claims 00:00; the order alone places it. A 49th and 50th
    // line have no place.
    QStringList records;
    for (int n = 1; n <= 50; ++n)
        records << QStringLiteral("17\t00:00\t%1\t0000\t0000\t0000").arg(n * 10, 4, 10, QChar(u'0'));
    day(dayPath(fam(), QStringLiteral("01"), 17), records);
    auto& w = open();
    auto& grid = w.MSFlexGrid1;
    // a = 10 n, nothing controlled: P = 34.6 n watts.
    const struct {
        // n counts from 1. Rows 1 and 2 hold the morning, row 3 the afternoon's hour labels, rows
        // 4 and 5 the afternoon: n = 24 (11:30) ends row 2 and n = 25 (12:00) starts row 4.
        int n, row, col;
    } places[] = {{1, 1, 1}, {2, 2, 1}, {24, 2, 12}, {25, 4, 1}, {26, 5, 1}, {48, 5, 12}};
    for (const auto& p : places) {
        const int watts = static_cast<int>(core::cint(p.n * 346.0));
        EXPECT_EQ(grid.TextMatrix(p.row, p.col), views::kwText(watts)) << p.n;
        EXPECT_DOUBLE_EQ(w.MSChart1.value(p.n, 1), watts) << p.n;
    }
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("12_h"));
    EXPECT_EQ(grid.cellBackColorAt(3, 12), QColor(128, 255, 128));
    EXPECT_EQ(grid.cellBackColorAt(4, 12), QColor(192, 255, 192));
    EXPECT_EQ(grid.TextMatrix(0, 12), QStringLiteral("11_h"));
    EXPECT_EQ(grid.TextMatrix(5, 0), QStringLiteral("午後後半"));
    EXPECT_EQ(w.MSChart1.RowCount(), 48);
    EXPECT_EQ(w.MSChart1.ColumnCount(), 2);
    // An hour spans two chart rows and labels the first: row 1 is 00:00 and row 47 is 23:00, while
    // a second half such as row 2 stays blank.
    EXPECT_EQ(w.MSChart1.rowLabel(1), QStringLiteral("0"));
    EXPECT_EQ(w.MSChart1.rowLabel(2), QString());
    EXPECT_EQ(w.MSChart1.rowLabel(47), QStringLiteral("23"));
    // Drawn from "0" on: each hour on the first of its two half hours.
    const QStringList drawn = drawnHours(w.MSChart1);
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(drawn.first(), QStringLiteral("0"));
    EXPECT_EQ(drawn.last(), QStringLiteral("23"));
    EXPECT_EQ(drawn.size(), 24) << drawn.join(u' ').toStdString();
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("2026年12月17日"));
}

TEST_P(DayAnalysisTest, HeaderOnlyDayIsEmptyWithoutMessageAndShortDayLeavesTheRest) {
    // Day 17 ends after 00:30: 200 x 34.6 = 6920 W shows as 6.9, while 01:00 has an empty cell,
    // not a zero, and its chart row holds 0.
    day(dayPath(fam(), QStringLiteral("01"), 17), {kokiLine(0, 100), kokiLine(1, 200)});
    // The file exists without records and so counts as a loaded day: the date moves on, the old
    // cells are cleared and no box appears.
    day(dayPath(fam(), QStringLiteral("01"), 16), {});
    auto& w = open();
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 1), QStringLiteral("6.9_kw "));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 2), QString());
    EXPECT_DOUBLE_EQ(w.MSChart1.value(3, 1), 0.0);
    w.DTPicker1.pick(QDate(2026, 12, 16));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QString());
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 1), QString());
    EXPECT_DOUBLE_EQ(w.MSChart1.value(2, 1), 0.0);
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("2026年12月16日"));
    EXPECT_EQ(boxes(), 0);
}

// The two windows differ here. The load window drops the request and keeps the table, chart and
// date of day 17; the air-conditioner window clears the values, leaves the hour labels and shows
// the new date.
TEST_P(DayAnalysisTest, MissingOrUnreadableDay) {
    day(dayPath(fam(), QStringLiteral("01"), 17), {kokiLine(0, 123, 0, 450)});
    auto& w = open();
    // A folder where the day file should be cannot be read: told like a
    // missing file.
    QDir().mkpath(t.real(dayPath(fam(), QStringLiteral("01"), 16)));
    for (const QDate d : {QDate(2026, 12, 15), QDate(2026, 12, 16)}) {
        SCOPED_TRACE(d.day());
        w.DTPicker1.pick(d);
        if (fam().number == 53) {
            // The load window keeps the day it showed.
            EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("3.2_kw "));
            EXPECT_DOUBLE_EQ(w.MSChart1.value(1, 2), 1073.0);
            EXPECT_EQ(w.Text1.Text(), QStringLiteral("2026年12月17日"));
        } else {
            EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QString());
            EXPECT_EQ(w.MSFlexGrid1.TextMatrix(3, 1), QStringLiteral("12_h"));
            EXPECT_DOUBLE_EQ(w.MSChart1.value(1, 2), 0.0);
            EXPECT_EQ(w.Text1.Text(), QStringLiteral("2026年12月%1日").arg(d.day()));
        }
    }
    // One box for each of the two picks; opening on day 17 found its file and gave none.
    EXPECT_EQ(boxes(), 2);
    ASSERT_FALSE(t.dialogs().prompts.empty());
    EXPECT_EQ(t.dialogs().prompts.back().icon, core::Icon::Warning);
}

// The date text and the first load follow the master's clock (the 17th), while the date picker
// follows the PC's (the 16th).
TEST_P(DayAnalysisTest, OpensOnTheMastersDayWithChannelOneAndItsLists) {
    // The master's clock is a day ahead of the PC's.
    t.setNow(QDateTime(QDate(2026, 12, 16), QTime(23, 59, 0)));
    day(dayPath(fam(), QStringLiteral("01"), 17), {kokiLine(0, 100)});
    auto& w = open();
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("2026年12月17日"));
    EXPECT_EQ(w.DTPicker1.Value(), QDate(2026, 12, 16));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("3.5_kw "));
    EXPECT_EQ(w.Left(), 1800);
    EXPECT_EQ(w.Top(), 4500);
    EXPECT_EQ(g().Form_No, fam().number);
    EXPECT_EQ(w.Combo1.ListCount(), 90);
    EXPECT_TRUE(w.Combo1.Text().startsWith(QStringLiteral("GRP1: ")));
    if (fam().number == 53) {
        EXPECT_EQ(w.Combo2.ListCount(), 64);
        EXPECT_TRUE(w.Combo2.Text().startsWith(QStringLiteral("LH_1: ")));
        EXPECT_TRUE(w.Combo2.List(63).startsWith(QStringLiteral("LH64: ")));
    } else {
        EXPECT_EQ(w.Combo2.ListCount(), 12);
        EXPECT_TRUE(w.Combo2.Text().startsWith(QStringLiteral("CH_1: ")));
        EXPECT_TRUE(w.Combo2.List(11).startsWith(QStringLiteral("CH12: ")));
    }
    EXPECT_EQ(w.Combo2.ListIndex(), -1);

    // A date picked before any channel selects channel 01 and loads it.
    day(dayPath(fam(), QStringLiteral("01"), 15), {kokiLine(0, 200)});
    w.DTPicker1.pick(QDate(2026, 12, 15));
    EXPECT_EQ(w.Combo2.ListIndex(), 0);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("6.9_kw "));
    // A channel of its own, kept from the settings windows' selection.
    const QString selCh = g().Sel_CH;
    day(dayPath(fam(), QStringLiteral("01"), 15, QStringLiteral("07")), {kokiLine(0, 300)});
    // Set to another number so that the check after the pick proves the window claims Form_No
    // again when a channel is chosen. List index 6 is channel 07, and 300 x 34.6 = 10380 W shows
    // as 10.4.
    g().Form_No = 1;
    w.Combo2.setListIndex(6);
    EXPECT_EQ(w.chosenChannel(), QStringLiteral("07"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("10.4_kw "));
    EXPECT_EQ(g().Form_No, fam().number);
    EXPECT_EQ(g().Sel_CH, selCh);
    EXPECT_EQ(boxes(), 0);

    app().forms.unload(fam().number);
    EXPECT_EQ(g().Form_No, 1);
    EXPECT_EQ(app().form1() ? app().form1()->StatusBar1.Panel(2) : QStringLiteral("Tolvane_Viewer"),
              QStringLiteral("Tolvane_Viewer"));
}

// List index 4 is group 05: 500 x 34.6 = 17300 W, against 3460 W in group 01. The load window
// stays on group 01 when the list changes.
TEST_P(DayAnalysisTest, GroupListLoadsAnotherGroupOnceInTheAirconWindowOnly) {
    day(dayPath(fam(), QStringLiteral("01"), 17), {kokiLine(0, 100)});
    day(dayPath(fam(), QStringLiteral("05"), 17), {kokiLine(0, 500)});
    auto& w = open();
    w.Combo1.setListIndex(4);
    const QString group5 = QStringLiteral("17.3_kw ");
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), fam().number == 46 ? group5 : QStringLiteral("3.5_kw "));
    // Any later load reads group 01 again, while the list still shows group 5.
    w.Combo2.setListIndex(0);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("3.5_kw "));
    EXPECT_EQ(w.Combo1.ListIndex(), 4);
}

TEST_P(DayAnalysisTest, OnlyTheLoadWindowReloadsAtTheMinutesAfterPeriodEnds) {
    const QString today = dayPath(fam(), QStringLiteral("01"), 17);
    day(today, {kokiLine(0, 100)});
    auto& w = open();
    // Rewritten after the load, so the second record can reach the table only through a reload.
    day(today, {kokiLine(0, 100), kokiLine(1, 200)});
    g().Now_MN = QStringLiteral("15");
    const bool refreshes = fam().number == 53;
    EXPECT_EQ(w.Timer1.Enabled(), refreshes);

    // One millisecond short of the first tick, then the tick itself, which pins the delay at
    // exactly 3000 ms. In the air-conditioner window the cell stays empty because its timer is
    // off.
    t.advance(2999);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 1), QString());
    t.advance(1);  // first tick 3 s after the load
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 1), refreshes ? QStringLiteral("6.9_kw ") : QString());
    if (!refreshes) return;
    EXPECT_EQ(w.Timer1.Interval(), 30000);

    // Other minutes leave the day; each of 02, 32, 47 reloads it.
    day(today, {kokiLine(0, 100), kokiLine(1, 300)});
    for (const char* mn : {"00", "16", "31", "45", "59"}) {
        g().Now_MN = QString::fromLatin1(mn);
        t.advance(30000);
        EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 1), QStringLiteral("6.9_kw ")) << mn;
    }
    int v = 300;
    for (const char* mn : {"02", "32", "47"}) {
        // A new current in each round (300, 400, 500) keeps an earlier reload from passing for
        // this one. The integer product is exact: 300 x 346 / 10 = 10380 W.
        day(today, {kokiLine(0, 100), kokiLine(1, v)});
        g().Now_MN = QString::fromLatin1(mn);
        // Each round adds up to 30000 ms, so the clock stays in phase with the timer and the last
        // millisecond brings the tick.
        t.advance(29999);
        EXPECT_NE(w.MSFlexGrid1.TextMatrix(2, 1), views::kwText(v * 346 / 10)) << mn;
        t.advance(1);
        EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 1), views::kwText(v * 346 / 10)) << mn;
        v += 100;
    }
    app().forms.unload(53);
    EXPECT_FALSE(w.Timer1.Enabled());
}

INSTANTIATE_TEST_SUITE_P(BothWindows, DayAnalysisTest, ::testing::Values(kAircon, kLoad),
                         [](const auto& info) { return info.param.number == 46 ? "Aircon" : "Load"; });

// With a channel count of 0 the list is empty and the date change has nothing to select, yet
// channel 01 is read: 400 x 34.6 = 13840 W shows as 13.8. The test stands outside the
// parameterised fixture and so makes its own TestApp.
TEST(DayAnalysisWindows, EmptyChannelListKeepsChannelOneOnADateChange) {
    testkit::TestApp t;
    viewtest::atMastersDay(t, QDateTime(QDate(2026, 12, 17), QTime(9, 0, 0)));
    t.g().Max_Ch_Aircon = QStringLiteral("0");
    t.writeRaw(dayPath(kAircon, QStringLiteral("01"), 16), kokiDay({kokiLine(0, 400)}));
    auto& w = t.app().forms.show<views::Form46>();
    EXPECT_EQ(w.Combo2.ListCount(), 0);
    w.DTPicker1.pick(QDate(2026, 12, 16));
    EXPECT_EQ(w.chosenChannel(), QStringLiteral("01"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("13.8_kw "));
}

}  // namespace
