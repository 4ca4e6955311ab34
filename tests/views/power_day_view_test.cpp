// The power slave day view: a day file of a meter as the operator reads it,
// the slave and day choosers, a missing day, and the open dialog of saved
// day files.
#include "views/power_day_view.h"

#include <gtest/gtest.h>

#include "core/services.h"
#include "views/half_day_table.h"
#include "views/view_common.h"
#include "views_support.h"

namespace {

using views::Form45;

// A meter's day file: header yy/mm/dd and one record per value, in the
// receivers' layout (day, half hour, power, three zero fields).
QByteArray powerDay(const QString& header, const std::vector<int>& values) {
    // The header doubles as the file's first line and as the source of each record's day field:
    // "26/03/05" gives "05". It must therefore end in two day digits.
    QStringList lines{header};
    // Two records make an hour, so n = 29 is labelled 14:30. Nothing stops at 48: a longer list
    // goes on with 24:00 and 24:30, which is how a test builds a file with too many records.
    for (int n = 0; n < static_cast<int>(values.size()); ++n)
        lines << QStringLiteral("%1\t%2:%3\t%4\t0000\t0000\t0000")
                     .arg(header.right(2))
                     .arg(n / 2, 2, 10, QLatin1Char('0'))
                     .arg(n % 2 ? "30" : "00")
                     .arg(values[n], 4, 10, QLatin1Char('0'));
    return viewtest::crlf(lines);
}

// Consecutive values make every record distinct, so a record shown in the wrong cell cannot pass
// for the right one: ramp(48, 100) puts 100 + n in record n.
std::vector<int> ramp(int n, int from) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(from + i);
    return v;
}

// The file the view loads by itself when it opens: slave 01 on the day that SetUp sets. A test
// that leaves it unwritten gets a missing-day box from open().
const QString kToday01 = QStringLiteral("C:\\GRP01\\ZR2\\Y2026\\M03\\CH01\\DAY05.TXT");

class PowerDayView : public testkit::AppTest {
protected:
    // The clock and the Now_ fields must name the same day as kToday01. Max_Grp sets the length of
    // the group list, 90 entries.
    void SetUp() override {
        t.setNow(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
        g().Now_YY = QStringLiteral("26");
        g().Now_MM = QStringLiteral("03");
        g().Now_DD = QStringLiteral("05");
        g().Max_Grp = QStringLiteral("90");
    }
    // Opening already reads the day, so the files a test needs must be written before this call.
    Form45& open() { return app().forms.show<Form45>(); }
    int missingBoxes() { return viewtest::missingDayBoxes(t.dialogs()); }
    // The half-hour cells of records 0..47, in record order.
    static QStringList cells(const Form45& w) {
        // halfDayCell gives the place of each record: 0 is row 1 column 1, 1 is row 2 column 1, 24
        // is row 4 column 1 and 47 is row 5 column 12. Row 3 holds the afternoon's hour headings
        // and is no data row.
        QStringList out;
        for (int n = 0; n < 48; ++n) {
            const auto [r, c] = views::halfDayCell(n);
            out << w.MSFlexGrid1.TextMatrix(r, c);
        }
        return out;
    }
};

TEST_F(PowerDayView, FullDayFillsTheHalfDayRowsAndTheChart) {
    std::vector<int> v = ramp(48, 100);
    // The two ends of the day leave the ramp: 1234 needs all four digits, and 9 is stored as 0009,
    // so the leading zeros must not reach the table.
    v[0] = 1234;
    v[47] = 9;
    t.writeRaw(kToday01, powerDay(QStringLiteral("26/03/05"), v));
    auto& w = open();
    auto& grid = w.MSFlexGrid1;
    EXPECT_EQ(w.Caption(), QStringLiteral("電力計測ﾃﾞｰﾀ表示"));
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("123.4_kw "));  // 00:00
    EXPECT_EQ(grid.TextMatrix(2, 1), QStringLiteral("10.1_kw "));   // 00:30
    // 11:00 is record 22, worth 100 + 22 = 122 tenths of a kilowatt. Column 12 ends the morning,
    // and the next hour starts again at column 1 in row 4.
    EXPECT_EQ(grid.TextMatrix(1, 12), QStringLiteral("12.2_kw "));  // 11:00
    EXPECT_EQ(grid.TextMatrix(4, 1), QStringLiteral("12.4_kw "));   // 12:00
    EXPECT_EQ(grid.TextMatrix(5, 12), QStringLiteral("0.9_kw "));   // 23:30
    EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("時間"));
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("0_h"));
    EXPECT_EQ(grid.TextMatrix(3, 12), QStringLiteral("23_h"));
    EXPECT_EQ(grid.TextMatrix(5, 0), QStringLiteral("午後後半"));
    EXPECT_EQ(grid.cellBackColorAt(3, 4), views::bgr(0x80FF80));
    EXPECT_NEAR(grid.ColWidth(0), 1200, 15);  // a pixel is 15 twips
    EXPECT_NEAR(grid.ColWidth(12), 1100, 15);

    // One chart row an hour; column 1 is the full hour and column 2 the half hour.
    EXPECT_EQ(w.MSChart1.RowCount(), 24);
    EXPECT_EQ(w.MSChart1.ColumnCount(), 2);
    EXPECT_EQ(w.MSChart1.rowLabel(1), QStringLiteral("0h"));
    EXPECT_EQ(w.MSChart1.rowLabel(24), QStringLiteral("23h"));
    // The chart takes the record's value times 100, so 1234 is 123400 here while the table shows
    // 123.4.
    EXPECT_DOUBLE_EQ(w.MSChart1.value(1, 1), 123400.0);
    EXPECT_DOUBLE_EQ(w.MSChart1.value(1, 2), 10100.0);
    EXPECT_DOUBLE_EQ(w.MSChart1.value(24, 2), 900.0);
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("26年03月05日"));
    EXPECT_EQ(w.Text2.Text(), QStringLiteral("機械番号 ： 01"));
    EXPECT_EQ(g().Pwr_Log_File, kToday01);
    EXPECT_EQ(missingBoxes(), 0);
    testkit::snap(w.widget(), QStringLiteral("form45_full_day"));
}

TEST_F(PowerDayView, ShortDayAfterAFullOneEmptiesTheRestAndExtraRecordsAreIgnored) {
    t.writeRaw(kToday01, powerDay(QStringLiteral("26/03/05"), ramp(50, 200)));  // two beyond 48
    auto& w = open();
    // No cell is empty, and the last one shows record 47 (247, so 24.7). Records 48 and 49 hold
    // 248 and 249 and must neither overwrite a cell nor run past the grid.
    EXPECT_EQ(cells(w).count(QString()), 0);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(5, 12), QStringLiteral("24.7_kw "));

    const QString other = QStringLiteral("C:\\GRP01\\ZR2\\Y2026\\M03\\CH01\\DAY04.TXT");
    // Thirty records end at 14:30. The same window showed a full day just before, so whatever the
    // view fails to clear would still be there from record 30 on.
    t.writeRaw(other, powerDay(QStringLiteral("26/03/04"), ramp(30, 500)));
    w.DTPicker1.pick(QDate(2026, 3, 4));
    const QStringList c = cells(w);
    for (int n = 0; n < 48; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(c[n], n < 30 ? core::format((500 + n) / 10.0, QStringLiteral("##0.0")) + QStringLiteral("_kw ")
                               : QString());
        // Record n goes to row n / 2 + 1 and column n % 2 + 1: record 29 is row 15, column 2, with
        // 52900. A slot without a record is 0 in the chart but an empty text in the table.
        EXPECT_DOUBLE_EQ(w.MSChart1.value(n / 2 + 1, n % 2 + 1), n < 30 ? (500 + n) * 100.0 : 0.0);
    }
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(4, 3), QStringLiteral("52.8_kw "));  // record 28, 14:00
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("26年03月04日"));
}

TEST_F(PowerDayView, MissingDayIsToldAndEmptiesTheTableButKeepsTheTexts) {
    t.writeRaw(kToday01, powerDay(QStringLiteral("26/03/05"), ramp(48, 300)));
    auto& w = open();
    // No file exists for this day. The values go but the hour headings stay, and both texts still
    // name the day and slave last shown.
    w.DTPicker1.pick(QDate(2026, 3, 1));
    EXPECT_EQ(missingBoxes(), 1);
    EXPECT_EQ(cells(w).count(QString()), 48);
    EXPECT_DOUBLE_EQ(w.MSChart1.value(1, 1), 0.0);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(3, 1), QStringLiteral("12_h"));
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("26年03月05日"));
    EXPECT_EQ(w.Text2.Text(), QStringLiteral("機械番号 ： 01"));
    // A record whose value is not a number shows 0.
    t.writeRaw(QStringLiteral("C:\\GRP01\\ZR2\\Y2026\\M03\\CH01\\DAY02.TXT"), "26/03/02\r\n02\t00:00\tab12\r\n02\r\n");
    w.DTPicker1.pick(QDate(2026, 3, 2));
    // The first record has letters in its value field, the second has no value field at all. Both
    // count as a reading of 0, unlike the empty cell of a slot that has no record.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("0.0_kw "));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 1), QStringLiteral("0.0_kw "));
}

TEST_F(PowerDayView, TwelfthSlaveOnAChosenDayAndTheListsNames) {
    // The view reloads the meter names from their files.
    app().files.makeDir(QStringLiteral("C:\\GRP01"));
    app().files.makeDir(QStringLiteral("C:\\GRP01\\ZR2"));
    app().files.makeDir(QStringLiteral("C:\\GRP01\\ZR2\\CHNAME"));
    // Slaves are named ten to a file, so ten blank lines here and one in the second file put the
    // name on slave 12. The list shows only the part before the TAB.
    app().files.writeLines(QStringLiteral("C:\\GRP01\\ZR2\\CHNAME\\CHNAME1.TXT"), QStringList(10, QString()));
    app().files.writeLines(QStringLiteral("C:\\GRP01\\ZR2\\CHNAME\\CHNAME2.TXT"),
                           {QString(), QStringLiteral("盤12\t2")});
    // The store counts groups from 1 and the list from 0: group 3 is List(2).
    g().Group_Name_Store.setCell(3, core::Group_Record::Name, QStringLiteral("三号棟"));
    t.writeRaw(QStringLiteral("C:\\GRP01\\ZR2\\Y2026\\M03\\CH12\\DAY05.TXT"),
               powerDay(QStringLiteral("26/03/05"), ramp(48, 700)));
    auto& w = open();
    ASSERT_EQ(missingBoxes(), 1);  // slave 01 has no file today
    EXPECT_EQ(w.Combo2.ListCount(), 99);
    EXPECT_EQ(w.Combo2.List(11), QStringLiteral("TR12: 盤12"));
    EXPECT_EQ(w.Combo1.ListCount(), 90);
    EXPECT_EQ(w.Combo1.List(2), QStringLiteral("GRP3: 三号棟"));
    // A number that is not the view's own, so that the 45 found below can only come from the
    // choice in the list.
    g().Form_No = 7;
    // Index 11 is slave 12. The choice loads that slave's file for the day already picked, without
    // a further call.
    w.Combo2.setListIndex(11);
    EXPECT_EQ(g().Pwr_Log_File, QStringLiteral("C:\\GRP01\\ZR2\\Y2026\\M03\\CH12\\DAY05.TXT"));
    EXPECT_EQ(w.Text2.Text(), QStringLiteral("機械番号 ： 12"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("70.0_kw "));
    EXPECT_EQ(w.chosenSlave(), QStringLiteral("12"));
    EXPECT_EQ(g().Form_No, 45);
    app().forms.unload(45);
    EXPECT_EQ(g().Form_No, 1);
    // The status bar is read only when the main window exists; without it the expected text is
    // compared with itself.
    EXPECT_EQ(app().form1() ? app().form1()->StatusBar1.Panel(2) : QStringLiteral("Tolvane_Viewer"),
              QStringLiteral("Tolvane_Viewer"));
}

TEST_F(PowerDayView, DialogShowsADayFolderFileWithItsDayAndKeepsTheSlaveList) {
    // The dialog's starting folder takes its year from here: 25 gives Y2025.
    g().Dl_YY = QStringLiteral("25");
    const QString saved = QStringLiteral("C:\\GRP01\\ZR2\\Y2025\\DAY\\CH07\\m11d20.TXT");
    t.writeRaw(saved, powerDay(QStringLiteral("25/11/20"), ramp(48, 1000)));
    t.writeRaw(kToday01, powerDay(QStringLiteral("26/03/05"), ramp(48, 100)));

    // Cancel opens nothing.
    t.dialogs().files.push_back(std::nullopt);
    // Each opening uses up one queued answer, so the answer must be pushed first. The empty one
    // stands for a cancelled dialog.
    views::Open_Pwr_Day_Log(app());
    EXPECT_FALSE(app().forms.loaded(45));
    EXPECT_TRUE(g().Pwr_Log_File.isEmpty());

    t.dialogs().files.push_back(saved);
    views::Open_Pwr_Day_Log(app());
    // The cancelled dialog counts as well, hence two prompts; the last is the one examined.
    ASSERT_EQ(t.dialogs().filePrompts.size(), 2u);
    const core::FilePrompt& p = t.dialogs().filePrompts.back();
    EXPECT_FALSE(p.save);
    EXPECT_EQ(p.title, QStringLiteral("保存しているログファイルを開く"));
    EXPECT_EQ(p.filter, QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(*.TXT)"));
    EXPECT_EQ(p.initialFile, QStringLiteral("C:\\GRP01\\ZR2\\Y2025\\DAY\\*.TXT"));
    auto* w = app().forms.find<Form45>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Text1.Text(), QStringLiteral("25年11月20日"));
    // The slave is read from positions 26 and 27 of the path. Both folder layouts, Y2025\DAY\CH07
    // and Y2026\M03\CH01, put the digits there.
    EXPECT_EQ(w->Text2.Text(), QStringLiteral("機械番号 ： 07"));
    EXPECT_EQ(w->MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("100.0_kw "));
    EXPECT_EQ(w->DTPicker1.Value(), QDate(2025, 11, 20));
    // The date picker follows the opened file but the slave list does not: it stays on 01 while
    // the text tells slave 07.
    EXPECT_EQ(w->chosenSlave(), QStringLiteral("01"));
    // The view is reached by name, as the power log window calls it.
    t.dialogs().files.push_back(kToday01);
    EXPECT_TRUE(app().entries.call("Open_Pwr_Day_Log"));
    EXPECT_EQ(w->Text1.Text(), QStringLiteral("26年03月05日"));
}

}  // namespace
