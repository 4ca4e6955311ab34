// The demand analysis window shows an archived day as the operator reads it:
// half-hour cells by line, alarm colours, a 24 x 2 chart and the two totals.
#include "views/demand_day_chart.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/services.h"
#include "slave_day_support.h"
#include "views/view_common.h"
#include "views_support.h"

namespace {

using views::bgr;
using views::Form51;
using viewtest::dayLine;

const QString kToday = QStringLiteral("C:\\ZRDMDAY\\Y2026\\M12\\DMDAY17.TXT");

// open() loads the master's day set in SetUp, 17 December 2026, so a file for it has to be written
// before.
class DayChartTest : public testkit::AppTest {
protected:
    void SetUp() override { viewtest::atMastersDay(t, QDateTime(QDate(2026, 12, 17), QTime(9, 0, 0))); }
    void day(const QString& path, const QStringList& lines) { t.writeRaw(path, viewtest::crlf(lines)); }
    Form51& open() { return app().forms.show<Form51>(); }
    int missingBoxes() { return viewtest::missingDayBoxes(t.dialogs()); }
};

TEST_F(DayChartTest, FullDayFillsFourHalfDayRowsChartAndTotals) {
    QStringList lines;
    // Only second-half values go into the received total, as stored and not as shown: 24 x 1000 +
    // 10 x (1 + 3 + ... + 47) = 29760 tenths, so 2976 kW.
    int odd = 0;
    for (int s = 0; s < 48; ++s) {
        const int v = 1000 + 10 * s;  // a second half above the first: D = 2V - P
        if (s % 2) odd += v;
        lines << dayLine(s, v);
    }
    day(kToday, lines);
    auto& w = open();
    auto& grid = w.MSFlexGrid1;
    // Stored values are tenths of a kW. Slot 46 holds 1460 and slot 47 holds 1470, so the last
    // cell is 2 x 1470 - 1460 = 1480, shown as 148.0.
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("100.0_kw "));   // 00:00
    EXPECT_EQ(grid.TextMatrix(2, 1), QStringLiteral("102.0_kw "));   // 2 x 1010 - 1000
    EXPECT_EQ(grid.TextMatrix(1, 12), QStringLiteral("122.0_kw "));  // slot 22
    EXPECT_EQ(grid.TextMatrix(4, 1), QStringLiteral("124.0_kw "));   // slot 24, 12:00
    EXPECT_EQ(grid.TextMatrix(5, 12), QStringLiteral("148.0_kw "));  // slot 47
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("12_h"));
    EXPECT_EQ(grid.TextMatrix(0, 12), QStringLiteral("11_h"));
    EXPECT_EQ(grid.TextMatrix(4, 0), QStringLiteral("午後前半"));

    // One chart row per hour, first half in column 1 and second half in column 2, in kW and with
    // the same 2V - P as the table.
    EXPECT_EQ(w.MSChart1.RowCount(), 24);
    EXPECT_EQ(w.MSChart1.ColumnCount(), 2);
    EXPECT_EQ(w.MSChart1.rowLabel(1), QStringLiteral("00h"));
    EXPECT_EQ(w.MSChart1.rowLabel(24), QStringLiteral("23h"));
    EXPECT_DOUBLE_EQ(w.MSChart1.value(1, 2), 102.0);
    EXPECT_DOUBLE_EQ(w.MSChart1.value(24, 2), 148.0);

    EXPECT_EQ(w.Text5.Text(), QStringLiteral("受電電力 ： ") + QString::number(odd / 10.0) + QStringLiteral("_kw"));
    // The maximum is taken over the shown values; the highest stored one would give 147.
    EXPECT_EQ(w.Text6.Text(), QStringLiteral("最大ﾃﾞﾏﾝﾄﾞ： 148_kw"));
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(missingBoxes(), 0);
    testkit::snap(w.widget(), QStringLiteral("form51_full_day"));
}

// 2 x 1000 - 3000 = -1000 is cut off at 0 in table and chart. The received total still adds the
// stored 1000, and the maximum comes from the first half's 300.0.
TEST_F(DayChartTest, SecondHalfBelowHalfTheFirstShowsZero) {
    day(kToday, {dayLine(0, 3000), dayLine(1, 1000), dayLine(2, 7)});
    auto& w = open();
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 1), QStringLiteral("0.0_kw "));
    EXPECT_DOUBLE_EQ(w.MSChart1.value(1, 2), 0.0);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 2), QStringLiteral("0.7_kw "));
    EXPECT_EQ(w.Text5.Text(), QStringLiteral("受電電力 ： 100_kw"));
    EXPECT_EQ(w.Text6.Text(), QStringLiteral("最大ﾃﾞﾏﾝﾄﾞ： 300_kw"));
}

TEST_F(DayChartTest, CellsFollowTheLineCountSoAMissingFirstLineShifts) {
    // Slot 01 first: a second-half value lands in the first cell, with no
    // first half to subtract; a non-numeric slot counts as even.
    day(kToday, {dayLine(1, 500), dayLine(2, 800), QStringLiteral("xx\t000300\t000000\t0")});
    auto& w = open();
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("100.0_kw "));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 1), QStringLiteral("80.0_kw "));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 2), QStringLiteral("30.0_kw "));
    EXPECT_DOUBLE_EQ(w.MSChart1.value(2, 1), 30.0);
}

TEST_F(DayChartTest, AlarmDigitsColourTheirCellsAndAnyOtherGivesTheGridColour) {
    const struct {
        char digit;
        QColor colour;
    } cases[] = {{'2', bgr(0x80C0FF)}, {'3', bgr(0x0080FF)}, {'4', bgr(0x0000FF)},
                 {'6', bgr(0x00FFFF)}, {'0', bgr(0xC0FFC0)}, {'7', bgr(0xC0FFC0)}};
    QStringList lines;
    for (int i = 0; i < 6; ++i) lines << dayLine(i, 100, cases[i].digit);
    day(kToday, lines);
    auto& grid = open().MSFlexGrid1;
    // Cell i is in row 1 + i % 2, column i / 2 + 1, so digit 4 at i = 2 colours row 1, column 2.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(grid.cellBackColorAt(1 + i % 2, i / 2 + 1), cases[i].colour) << i;
    EXPECT_EQ(grid.cellBackColorAt(3, 5), bgr(0x80FF80));
}

// Opening already counts one box, so the later missing day brings the count to 2. Between them a
// good load of the 16th gives the table something to keep.
TEST_F(DayChartTest, MissingDayIsToldAndTheTableKept) {
    auto& w = open();  // nothing downloaded today
    EXPECT_EQ(missingBoxes(), 1);
    day(QStringLiteral("C:\\ZRDMDAY\\Y2026\\M12\\DMDAY16.TXT"), {dayLine(0, 4321)});
    w.DTPicker1.pick(QDate(2026, 12, 16));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("432.1_kw "));
    w.DTPicker1.pick(QDate(2026, 12, 15));
    EXPECT_EQ(missingBoxes(), 2);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("432.1_kw "));
}

TEST_F(DayChartTest, ReloadsOnlyAtMinutesOneAndThirtyOne) {
    day(kToday, {dayLine(0, 1000)});
    auto& w = open();
    // Changed on disk after the load, so the new second half, 2 x 1500 - 1000 = 2000 or 200.0 kW,
    // can appear only by a reload.
    day(kToday, {dayLine(0, 1000), dayLine(1, 1500)});
    t.advance(60000);  // minute 05: no reload
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 1), QString());
    g().Now_MN = QStringLiteral("31");
    t.advance(30000);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 1), QStringLiteral("200.0_kw "));

    // A day file that vanishes is told at each reload tick of the minute.
    QFile::remove(t.real(kToday));
    t.advance(60000);
    EXPECT_EQ(missingBoxes(), 2);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 1), QStringLiteral("200.0_kw "));

    app().forms.unload<Form51>();
    // Minute 01 would reload if the timer still ran; the count staying at 2 shows that unloading
    // stopped it.
    g().Now_MN = QStringLiteral("01");
    t.advance(60000);
    EXPECT_EQ(missingBoxes(), 2);
    EXPECT_EQ(g().Form_No, 1);
}

}  // namespace
