// The month and day log tables: one record a row in file order, headings and
// cell texts by the kind of slave, labels from the header line and the path.
#include <gtest/gtest.h>

#include <QTableWidget>

#include "core/services.h"
#include "download/services.h"
#include "log_tables_support.h"
#include "views/day_log_table.h"
#include "views/log_table_window.h"
#include "views/month_log_table.h"
#include "views_support.h"

namespace {

using logtest::kDayLog;
using logtest::kMonthLog;
using logtest::rec;
using views::Form14;
using views::Form15;
using viewtest::crlf;

// `days` whole days from the 1st, field 1 of each record its number in the file.
QStringList month(int days, int extra = 0) {
    // The header line comes first, then 48 half hours a day. The counter runs on across the days,
    // so the last record of day 31 holds 31 * 48 = 1488 and a cell's value tells which record
    // filled it.
    QStringList lines{QStringLiteral("24/03")};
    int n = 0;
    for (int d = 1; d <= days; ++d)
        for (int s = 0; s < 48; ++s) lines << rec(d, s, core::format(++n, "0000"), "0000", "0000", "1800");
    // The surplus records have a day 32 and the value 9999, which the whole days never reach, so
    // one that landed in the grid would stand out.
    for (int i = 0; i < extra; ++i) lines << rec(32, i, "9999");
    return lines;
}

class LogTableWindowsTest : public testkit::AppTest {
protected:
    // Writes the log, points the globals at it and opens the table, in that order, because the
    // window reads the path and the mode while it loads. A temperature table needs the mode "ON";
    // the default empty mode gives the currents and seconds of an aircon slave.
    template <class T>
    T& open(const QString& path, const QStringList& lines, const char* tempMode = "") {
        t.writeRaw(path, crlf(lines));
        g().Log_File = path;
        g().Temp_Mode = QString::fromLatin1(tempMode);
        // One test opens the same table twice. Unloading first makes the second opening start from
        // a new window.
        app().forms.unload<T>();
        return app().forms.showModal<T>({});
    }
};

TEST(LogCellTextTest, TemperaturesAndCurrents) {
    // The same four digits are read in two ways. A current is a count of tenths: 1253 is 125.3 A.
    // A temperature is tenths with 1000 added: 1253 - 1000 = 253 is 25.3 degrees, and 0950 gives
    // -50, or -05.0. Only 0200 to 1800, that is -80.0 to 80.0, counts as a temperature; anything
    // else shows 00.0. A field that is no number reads as 0 for the current.
    const struct {
        const char* field;
        QString temperature, ampere;
    } cases[] = {
        {"1253", "25.3_℃", "125.3_A"},  {"0950", "-05.0_℃", "095.0_A"}, {"1800", "80.0_℃", "180.0_A"},
        {"0200", "-80.0_℃", "020.0_A"}, {"1801", "00.0_℃", "180.1_A"},  {"0199", "00.0_℃", "019.9_A"},
        {"0000", "00.0_℃", "000.0_A"},  {"9999", "00.0_℃", "999.9_A"},  {"ab12", "00.0_℃", "000.0_A"},
        {"", "00.0_℃", "000.0_A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(views::temperatureText(QString::fromLatin1(c.field)), c.temperature) << c.field;
        EXPECT_EQ(views::ampereText(QString::fromLatin1(c.field)), c.ampere) << c.field;
    }
}

TEST_F(LogTableWindowsTest, AirconMonthShowsCurrentsSecondsAndEachRecordsOwnDayAndTime) {
    Form14& w =
        open<Form14>(kMonthLog, {"24/03", rec(5, 27, "0123", "0018", "0600", "1200"),
                                 rec(5, 28, "9999", "0000", "0000", "1800"), "05\t14:30\tab12\t 12 \t 12 \tx1"});
    auto& grid = w.MSFlexGrid1;
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("24年03月"));
    // The month comes from the header line, but the channel comes from the CH05 folder in the
    // path, as the records do not carry it.
    EXPECT_EQ(w.Label3.Caption(), QStringLiteral("機械番号： CH_05"));
    const QStringList heads{"日 時刻", "平均電流値", "制御時電流値", "制御秒", "休止秒"};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(grid.TextMatrix(0, c), heads[c]);
    // Slot 27 is 27 half hours after midnight, 13:30. The record still lands in row 1, because
    // rows follow the order of the file and the label is taken from the record.
    EXPECT_EQ(grid.TextMatrix(1, 0), QStringLiteral("05\t日: 13:30\t"));
    const QStringList row1{"012.3_A", "001.8_A", "0600_sec", "1200_sec"};
    const QStringList row2{"999.9_A", "000.0_A", "0000_sec", "1800_sec"};
    // Fields without a number: currents read 0, seconds show the text as read.
    const QStringList row3{"000.0_A", "001.2_A", "0012_sec", "x1_sec"};
    // The third record was written by hand with blanks around its numbers: " 12 " becomes 001.2_A
    // as a current and 0012_sec as seconds, padded to four digits.
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(grid.TextMatrix(1, c), row1[c - 1]);
        EXPECT_EQ(grid.TextMatrix(2, c), row2[c - 1]);
        EXPECT_EQ(grid.TextMatrix(3, c), row3[c - 1]);
    }
    // Rows the file does not reach keep the fixed labels and no values.
    EXPECT_EQ(grid.TextMatrix(4, 0), QStringLiteral("01:30"));
    EXPECT_EQ(grid.TextMatrix(4, 1), QString());
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_FALSE(grid.HighLight());
    // Headings and times centred, values in the grid's general alignment.
    auto align = [&](int r, int c) { return grid.widget()->item(r, c)->data(Qt::TextAlignmentRole); };
    EXPECT_EQ(align(0, 3).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(align(2, 0).toInt(), int(Qt::AlignCenter));
    // An item without alignment data falls back to the view's default, so a value cell must hold
    // none.
    EXPECT_FALSE(align(2, 3).isValid());
    testkit::snap(w.widget(), QStringLiteral("form14_aircon"));
}

TEST_F(LogTableWindowsTest, TemperatureMonthHeadingsAndClampedValues) {
    Form14& w = open<Form14>(
        kMonthLog, {"24/03", rec(1, 0, "1800", "0200", "1801", "0199"), rec(1, 1, "0000", "1253", "0950", "1000")},
        "ON");
    // In temperature mode the four fields are readings within one half hour, so the headings are
    // minutes.
    const QStringList heads{"00_分", "07_分", "15_分", "22_分"};
    // The first record probes both limits and one step beyond each. A value beyond a limit shows
    // 00.0, not the nearest limit.
    const QStringList row1{"80.0_℃", "-80.0_℃", "00.0_℃", "00.0_℃"};
    const QStringList row2{"00.0_℃", "25.3_℃", "-05.0_℃", "00.0_℃"};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, c), heads[c - 1]);
        EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, c), row1[c - 1]);
        EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, c), row2[c - 1]);
    }
    testkit::snap(w.widget(), QStringLiteral("form14_temperature"));
}

TEST_F(LogTableWindowsTest, FullMonthFillsEveryRowAndIgnoresRecordsBeyondIt) {
    Form14& w = open<Form14>(kMonthLog, month(31, 3));
    auto& grid = w.MSFlexGrid1;
    // One heading row and 31 * 48 = 1488 record rows, whatever the length of the month.
    ASSERT_EQ(grid.Rows(), 1489);
    EXPECT_EQ(grid.TextMatrix(1488, 0), QStringLiteral("31\t日: 23:30\t"));
    EXPECT_EQ(grid.TextMatrix(1488, 1), QStringLiteral("148.8_A"));
    // Day 31 starts after 30 * 48 = 1440 rows, so its midnight record is in row 1441.
    EXPECT_EQ(grid.TextMatrix(1441, 0), QStringLiteral("31\t日: 00:00\t"));
    // The three surplus records must be left out before they reach the grid, not merely be refused
    // by it.
    EXPECT_EQ(grid.outOfRangeCount(), 0);
}

TEST_F(LogTableWindowsTest, ThirtyDayMonthKeepsTheLastDaysLabelsAndColour) {
    Form14& w = open<Form14>(kMonthLog, month(30));
    auto& grid = w.MSFlexGrid1;
    const QColor band(180, 255, 180), plain(192, 255, 192);
    EXPECT_EQ(grid.TextMatrix(1440, 0), QStringLiteral("30\t日: 23:30\t"));
    // Thirty days end at row 1440. Row 1460 is 19 half hours after row 1441, so its fixed label is
    // 09:30.
    for (auto [r, label] : {std::pair{1441, "00:00"}, {1460, "09:30"}, {1488, "23:30"}}) {
        EXPECT_EQ(grid.TextMatrix(r, 0), QString::fromLatin1(label)) << r;
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(grid.TextMatrix(r, c), QString()) << r;
    }
    // The midnight row of a day is (day - 1) * 48 + 1: rows 1, 49 and 1441. The band covers the
    // time column too, and it is there on day 31 although the file has no record for it.
    for (int day : {1, 2, 31})
        for (int c = 0; c <= 4; ++c) EXPECT_EQ(grid.cellBackColorAt((day - 1) * 48 + 1, c), band) << day << c;
    EXPECT_EQ(grid.cellBackColorAt(2, 1), plain);
    EXPECT_EQ(grid.cellBackColorAt(2, 0), QColor(128, 255, 128));
}

TEST_F(LogTableWindowsTest, HeaderOnlyFileSetsTheLabelsAndNothingElse) {
    Form14& w = open<Form14>(kMonthLog, {"24/05"});
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("24年05月"));
    EXPECT_EQ(w.Label3.Caption(), QStringLiteral("機械番号： CH_05"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 0), QStringLiteral("00:00"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(49, 0), QStringLiteral("00:00"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QString());
    // A log without records is not an error, so no box appears.
    EXPECT_TRUE(t.dialogs().prompts.empty());
}

TEST_F(LogTableWindowsTest, DayTableByKindWithSecondsAsStored) {
    QStringList lines{"24/05/17"};
    // The times start at slot 5, 02:30, so that a table placing records by their time would differ
    // from one placing them by their order.
    for (int s = 0; s < 30; ++s) lines << rec(17, s + 5, "1253", "0950", " 12 ", "1800");
    Form15& temp = open<Form15>(kDayLog, lines, "ON");
    auto& grid = temp.MSFlexGrid1;
    EXPECT_EQ(temp.Caption(), QStringLiteral("一日子機ﾃﾞｰﾀの表示"));
    EXPECT_EQ(temp.Label2.Caption(), QStringLiteral("24年05月17日"));
    EXPECT_EQ(temp.Label3.Caption(), QStringLiteral("温度子機番号： CH_07"));
    EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("時刻"));
    EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("07_分"));
    // Row r beside the label of half hour r - 1, whatever the record's time says.
    EXPECT_EQ(grid.TextMatrix(1, 0), QStringLiteral("00:00"));
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("25.3_℃"));
    EXPECT_EQ(grid.TextMatrix(30, 2), QStringLiteral("-05.0_℃"));
    EXPECT_EQ(grid.TextMatrix(31, 1), QString());
    EXPECT_EQ(grid.TextMatrix(48, 0), QStringLiteral("23:30"));
    EXPECT_EQ(grid.cellBackColorAt(1, 1), QColor(192, 255, 192));
    testkit::snap(temp.widget(), QStringLiteral("form15_temperature"));

    // Brings the file to 50 records, two more than the table has rows. Those two carry LAST, so
    // row 48 showing 1200 proves that they did not overwrite it.
    for (int s = 30; s < 50; ++s) lines << rec(17, s % 48, "0123", "0045", "0600", s >= 48 ? "LAST" : "1200");
    Form15& ac = open<Form15>(kDayLog, lines);
    EXPECT_EQ(ac.Label3.Caption(), QStringLiteral("空調子機番号： CH_07"));
    EXPECT_EQ(ac.MSFlexGrid1.TextMatrix(0, 1), QStringLiteral("平均電流値"));
    // The same file opened without the mode: the digits that read 25.3 degrees before are now
    // 125.3 A.
    EXPECT_EQ(ac.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("125.3_A"));
    // The day table leaves the blanks in the seconds, where the month table would show 0012_sec.
    EXPECT_EQ(ac.MSFlexGrid1.TextMatrix(1, 3), QStringLiteral(" 12 _sec"));
    EXPECT_EQ(ac.MSFlexGrid1.TextMatrix(48, 4), QStringLiteral("1200_sec"));
    EXPECT_EQ(ac.MSFlexGrid1.outOfRangeCount(), 0);
    testkit::snap(ac.widget(), QStringLiteral("form15_aircon"));
}

}  // namespace
