// The demand month table: the value of minute 30 of each hour of an archived
// demand month, a column per day of the file; year and month lists; save.
#include "views/demand_month_table.h"

#include <gtest/gtest.h>

#include "core/services.h"
#include "download/services.h"
#include "views_support.h"

namespace {

using views::Form6;
using viewtest::crlf;

// A DMND line: date, time, first and second value, alarm digit.
QString dmd(int yy, int mm, int dd, int slot, int v) {
    // Filled in two steps: the four-string arg() replaces %1 to %4 in one go, and the padded
    // number needs its own call for %5. Slot 21 of 5 March 2024 with 510 gives 24/03/05, the label
    // of 10:30 and 000510.
    return QStringLiteral("%1/%2/%3\t%4\t%5\t000000\t0")
        .arg(core::two(yy), core::two(mm), core::two(dd), download::halfHourLabel(slot))
        .arg(v, 6, 10, QLatin1Char('0'));
}

// Days first..last of a month, every half hour; the value 100 × day + hour.
QStringList days(int yy, int mm, int first, int last) {
    // Both halves of an hour carry the same number: slots 20 and 21 of day 5 hold 500 + 10 = 510,
    // shown as 51.0.
    QStringList lines;
    for (int d = first; d <= last; ++d)
        for (int s = 0; s < 48; ++s) lines << dmd(yy, mm, d, s, 100 * d + s / 2);
    return lines;
}

class DemandMonthTableTest : public testkit::AppTest {
protected:
    // The current month (May 2026) and the download month (March 2024) differ, so a test can tell
    // which of them a control shows. Years are kept as two digits.
    void SetUp() override {
        g().Now_YY = QStringLiteral("26");
        g().Now_MM = QStringLiteral("05");
        g().Dl_YY = QStringLiteral("24");
        g().Dl_MM = QStringLiteral("03");
    }
    void file(int yy, int mm, const QStringList& lines) {
        // The path comes from the program's own function; for 24 and 3 it is the DMD2403.TXT that
        // the save test reads.
        t.writeRaw(download::Dmnd_Month_Archive(yy, mm), crlf(lines));
    }
    Form6& open() { return app().forms.showModal<Form6>({}); }
};

TEST_F(DemandMonthTableTest, ShowsTheDownloadMonthWhileTheListsShowTheCurrentOne) {
    file(24, 3, days(24, 3, 1, 31));
    Form6& w = open();
    auto& grid = w.MSFlexGrid1;
    EXPECT_EQ(w.Caption(), QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞﾃﾞｰﾀの表示"));
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("2024年 03月"));
    EXPECT_EQ(w.List1.List(w.List1.ListIndex()), QStringLiteral("2026"));
    EXPECT_EQ(w.List2.List(w.List2.ListIndex()), QStringLiteral("05"));
    EXPECT_EQ(w.List1.ListCount(), 32);
    EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("時刻"));
    EXPECT_EQ(grid.TextMatrix(24, 0), QStringLiteral("23:00"));
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("01"));
    EXPECT_EQ(grid.TextMatrix(0, 31), QStringLiteral("31"));
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("10.0"));     // day 1, 00:30: 100
    EXPECT_EQ(grid.TextMatrix(24, 31), QStringLiteral("312.3"));  // day 31, 23:30: 3123
    // Row 14 is hour 13 and column 17 is day 17: 1700 + 13 = 1713 tenths.
    EXPECT_EQ(grid.TextMatrix(14, 17), QStringLiteral("171.3"));
    // Every sixth hour is marked across the row, the label column included; row 2 is an ordinary
    // one to compare with.
    for (int h : {0, 6, 12, 18})
        for (int c : {0, 1, 31}) EXPECT_EQ(grid.cellBackColorAt(h + 1, c), QColor(180, 255, 180)) << h << c;
    EXPECT_NE(grid.cellBackColorAt(2, 1), QColor(180, 255, 180));
    EXPECT_FALSE(grid.HighLight());
    EXPECT_EQ(grid.outOfRangeCount(), 0);
    EXPECT_TRUE(w.isModal());
    testkit::snap(w.widget(), QStringLiteral("form6_month"));
}

TEST_F(DemandMonthTableTest, ColumnsFollowTheFileOneForEachLastHalfHour) {
    // From the 5th; the 6th lacks 23:30, so the 7th shares its column; 65535 shows 0.0.
    QStringList lines = days(24, 3, 5, 6);
    // indexOf compares whole strings, so dmd() has to rebuild a line exactly as days() made it:
    // day 6 at slot 47 holds 600 + 23 = 623.
    lines.removeAt(lines.indexOf(dmd(24, 3, 6, 47, 623)));
    lines << days(24, 3, 7, 7);
    lines.replace(lines.indexOf(dmd(24, 3, 5, 21, 510)), dmd(24, 3, 5, 21, 65535));
    // A 0 in the 7th's 01:30 line makes the overwriting visible: the 6th alone would leave 60.1 in
    // that cell.
    lines.replace(lines.indexOf(dmd(24, 3, 7, 3, 701)), dmd(24, 3, 7, 3, 0));
    file(24, 3, lines);
    Form6& w = open();
    auto& grid = w.MSFlexGrid1;
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("05"));
    EXPECT_EQ(grid.TextMatrix(11, 1), QStringLiteral("0.0"));
    // The column moves on with a 23:30 line, not with the date, so column 2 takes the 6th and then
    // the 7th, whose day ends up in the header.
    EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("07"));
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("0.0"));    // the 7th wrote over the 6th
    EXPECT_EQ(grid.TextMatrix(24, 2), QStringLiteral("72.3"));  // the 7th's 23:30
    EXPECT_EQ(grid.TextMatrix(23, 2), QStringLiteral("72.2"));
    // Columns beyond the file keep the day numbers of the load.
    EXPECT_EQ(grid.TextMatrix(0, 3), QStringLiteral("3"));
    EXPECT_EQ(grid.TextMatrix(1, 3), QString());
}

TEST_F(DemandMonthTableTest, YearPickShowsJanuaryMonthPickKeepsTheYear) {
    file(30, 1, days(30, 1, 1, 2));
    file(30, 2, days(30, 2, 1, 1));
    Form6& w = open();
    // The month list goes to 07 first, to show that the year pick passes over it: January is
    // loaded while the list stays on 07.
    w.List2.setListIndex(6);   // 07
    w.List1.setListIndex(21);  // 2030
    EXPECT_EQ(g().Dmd_YY, QStringLiteral("30"));
    EXPECT_EQ(g().Dmd_MM, QStringLiteral("01"));
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("2030年 01月"));
    EXPECT_EQ(w.List2.List(w.List2.ListIndex()), QStringLiteral("07"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 2), QStringLiteral("20.0"));
    w.List2.setListIndex(1);
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("2030年 02月"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("10.0"));
    // February has one day here, so January's second column must have been cleared by the load.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 2), QString());
    // A month without a file: empty cells, the headers as they were, no message.
    w.List2.setListIndex(2);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QString());
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 1), QStringLiteral("01"));
    EXPECT_TRUE(t.dialogs().prompts.empty());
}

TEST_F(DemandMonthTableTest, SaveCopiesTheMonthOnDisplay) {
    file(24, 3, days(24, 3, 1, 1));
    const QByteArray bytes = t.readRaw(QStringLiteral("C:\\ZRDMLOG\\DMD2403.TXT"));
    Form6& w = open();
    // Queued as the answer to the file dialog, so it has to be there before the click.
    t.dialogs().files.push_back(QStringLiteral("C:\\ZRDMLOG\\COPY.TXT"));
    w.Command1.click();
    // The source is the month in the table, March 2024, though both lists still stand on May 2026.
    EXPECT_EQ(g().Log_File, QStringLiteral("C:\\ZRDMLOG\\DMD2403.TXT"));
    EXPECT_EQ(t.dialogs().filePrompts.back().initialFile, QStringLiteral("C:\\ZRDMLOG\\DMD2403.TXT"));
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDMLOG\\COPY.TXT")), bytes);
}

TEST_F(DemandMonthTableTest, DemandWindowsMonthButtonOpensIt) {
    file(24, 3, days(24, 3, 1, 1));
    t.setNow(QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
    auto& dl = app().forms.show<download::Form5>();
    dl.MonthView1.click(QDate(2024, 3, 10));
    dl.Toolbar1.click(3);
    Form6* w = app().forms.find<Form6>();
    // find() gives null when the window did not open, and the test must stop before w is used.
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isModal());
    EXPECT_EQ(w->Label2.Caption(), QStringLiteral("2024年 03月"));
    EXPECT_EQ(w->MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("10.0"));
}

}  // namespace
