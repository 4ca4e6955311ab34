// The daily received-power report: the table from TEMP\DMND.TXT and its print-out.
#include <QFile>
#include <QRegularExpression>

#include "support/test_app.h"
#include "views/daily_report_window.h"

namespace {

using testkit::AppTest;
using views::Form11;

// Writes half-hour records to this work file, lets Show_DMND_Day fill the grid of an open Form11
// from it, and reads the cells, the total and the maximum back as text. Values in the file are
// tenths, so 000500 shows as 50.0. The window has to be open before the fill, because a fill does
// not open it and the row helper reads through the loaded form. The print tests go on from a
// filled report: they click Command2 and compare the recorded printer lines, the PDF and the
// messages.
const QString kWork = QStringLiteral("C:\\ZRDAT\\TEMP\\DMND.TXT");

// One Dmnd_Record: date, label, first value, second value, alarm digit.
QString rec(const QString& time, const QString& v, const QString& alarm = QStringLiteral("1")) {
    // The second value stays 0 throughout, so the demands expected in these tests follow from the
    // first value alone.
    return QStringLiteral("24/05/12\t") + time + u'\t' + v + QStringLiteral("\t000000\t") + alarm;
}
// Pads to six digits as in the file, 80 becoming 000080. Text that is no plain number, such as a
// value with a trailing blank, goes through the other overload.
QString rec(const QString& time, int v, const QString& alarm = QStringLiteral("1")) {
    return rec(time, QString::number(v).rightJustified(6, u'0'), alarm);
}

class DailyReportTest : public AppTest {
protected:
    Form11& open() { return app().forms.show<Form11>(); }
    // Returns void because ASSERT_TRUE needs it; a failed write leaves this helper but not the
    // test that called it.
    void fill(const QStringList& lines) {
        ASSERT_TRUE(app().files.writeLines(kWork, lines));
        views::Show_DMND_Day(app());
    }
    // Row 0 is the heading and row n the nth line of the file. The form must be loaded, since the
    // result of find() is used unchecked.
    QStringList row(int r) {
        const ui::Grid& grid = app().forms.find<Form11>()->MSFlexGrid1;
        return {grid.TextMatrix(r, 0), grid.TextMatrix(r, 1), grid.TextMatrix(r, 2), grid.TextMatrix(r, 3)};
    }
};

TEST_F(DailyReportTest, LoadLaysOutTheTableAndUnloadRestoresTheMainPanel) {
    // The main window comes first because its status bar is read after the unload.
    app().forms.show<core::Form1>();
    Form11& w = *static_cast<Form11*>(app().forms.showByNumber(11));
    EXPECT_EQ(w.Caption(), QStringLiteral("当日受電電力量"));
    EXPECT_EQ(w.Left(), 70);
    EXPECT_EQ(w.Top(), 3000);
    ui::Grid& grid = w.MSFlexGrid1;
    // 48 half hours and the heading.
    EXPECT_EQ(grid.Rows(), 49);
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(row(0), (QStringList{"時刻", "受電電力値", "デマンド値", "動作"}));
    const int widths[] = {1200, 1700, 1700, 1100};
    // A width in twips is rounded to pixels; at 96 dots per inch one pixel is 15 twips, the leeway
    // given here.
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(grid.ColWidth(c), widths[c], 15) << c;  // whole pixels
    EXPECT_EQ(grid.TextMatrix(1, 0), QStringLiteral("00:00"));
    EXPECT_EQ(grid.TextMatrix(2, 0), QStringLiteral("00:30"));
    EXPECT_EQ(grid.TextMatrix(48, 0), QStringLiteral("23:30"));
    EXPECT_FALSE(grid.HighLight());
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("000000.0_kwh"));
    EXPECT_EQ(w.Command2.Caption(), QStringLiteral("印刷 "));

    // Puts another text in the panel, so that the unload is seen to set it back.
    app().setPanel2(QStringLiteral("日報"));
    const int code = g().Form_No;
    app().forms.unload(11);
    EXPECT_EQ(app().form1()->StatusBar1.Panel(2), QStringLiteral("Tolvane_Viewer"));
    EXPECT_EQ(g().Form_No, code);
}

// One file and what the report must show for it. Only the rows listed are compared, and without
// the time column, so a case names just the rows that matter to it.
struct FillCase {
    const char* name;
    QStringList lines;
    std::vector<std::pair<int, QStringList>> rows;  // row -> columns 1..3
    QString total, maximum;
};

TEST_F(DailyReportTest, FillsRowsTotalAndMaximumInTenths) {
    QStringList day;
    for (int s = 0; s < 48; ++s) {
        const QString time = QStringLiteral("%1:%2").arg(s / 2, 2, 10, QChar(u'0')).arg(s % 2 ? "30" : "00");
        // Full hours get 1000 + s and half hours 600 + s. Row 2 has V = 601 after P = 1000, so its
        // demand is 2 * 601 - 1000 = 202, shown as 20.2. The total adds the half hours only: 24 *
        // 600 + 576 = 14976, or 1497.6. The maximum is the last full hour, 1046.
        day << rec(time, s % 2 ? 600 + s : 1000 + s);
    }
    QStringList fifty = day;
    fifty << rec(QStringLiteral("00:30"), 999999) << rec(QStringLiteral("01:30"), 999999);
    QStringList alarms;
    // All nine lines carry the same time yet fill rows 1 to 9, since the row follows the line's
    // place in the file and not its time.
    for (const char* d : {"0", "1", "2", "3", "4", "5", "6", "7", "A"}) alarms << rec(QStringLiteral("00:00"), 10, d);

    // P is the full-hour value just before a half hour and counts once. With 500 and then 250,
    // both on half hours, the demands are 1000 and 500, not 1000 and 0. A negative result is shown
    // as it is: 2 * 190 - 500 = -120 gives -12.0. The mark 65535 counts as 0, also with a blank
    // behind it.
    const FillCase cases[] = {
        {"alternating day: the energy on the half hours, the demand 2V - P",
         day,
         {{1, {"", "100.0_kw", ""}}, {2, {"60.1_kwh", "20.2_kw", ""}}, {48, {"64.7_kwh", "24.8_kw", ""}}},
         " 1497.6_kwh",
         " 104.6_kw"},
        {"a half hour first, then another: the remembered P is 0",
         {rec("00:30", 500), rec("01:30", 250)},
         {{1, {"50.0_kwh", "100.0_kw", ""}}, {2, {"25.0_kwh", "50.0_kw", ""}}},
         " 75.0_kwh",
         " 100.0_kw"},
        {"a first half above every demand: the maximum takes it",
         {rec("00:00", 9000), rec("00:30", 4600)},
         {{1, {"", "900.0_kw", ""}}, {2, {"460.0_kwh", "20.0_kw", ""}}},
         " 460.0_kwh",
         " 900.0_kw"},
        {"2V below P: a negative demand that does not raise the maximum",
         {rec("00:00", 500), rec("00:30", 190)},
         {{2, {"19.0_kwh", "-12.0_kw", ""}}},
         " 19.0_kwh",
         " 50.0_kw"},
        {"65535 marks no data",
         {rec("00:00", 65535), rec("00:30", 65535), rec("01:00", "65535 ")},
         {{1, {"", "0.0_kw", ""}}, {2, {"0.0_kwh", "0.0_kw", ""}}, {3, {"", "0.0_kw", ""}}},
         " 0.0_kwh",
         " 0.0_kw"},
        {"each alarm digit",
         alarms,
         {{1, {"", "1.0_kw", "　　"}},
          {2, {"", "1.0_kw", ""}},
          {3, {"", "1.0_kw", "注意"}},
          {4, {"", "1.0_kw", "警戒"}},
          {5, {"", "1.0_kw", "限界"}},
          {6, {"", "1.0_kw", "　　"}},
          {7, {"", "1.0_kw", "電源"}},
          {8, {"", "1.0_kw", ""}},
          {9, {"", "1.0_kw", ""}}},
         " 0.0_kwh",
         " 1.0_kw"},
        {"lines after the 48th are not read",
         fifty,
         {{48, {"64.7_kwh", "24.8_kw", ""}}},
         " 1497.6_kwh",
         " 104.6_kw"},
        {"short and garbled lines read as empty and 0",
         {QStringLiteral("24/05/12\t00:30"), QString(), rec("01:00", "abcdef")},
         {{1, {"0.0_kwh", "0.0_kw", ""}}, {2, {"", "0.0_kw", ""}}, {3, {"", "0.0_kw", ""}}},
         " 0.0_kwh",
         " 0.0_kw"},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fill leaves cells it does not reach as they were, so each case needs a fresh window or
        // it would see the rows of the case before. On the first pass there is no report to
        // unload.
        app().forms.unload(11);
        Form11& w = open();
        fill(c.lines);
        for (const auto& [r, cols] : c.rows) EXPECT_EQ(row(r).mid(1), cols) << "row " << r;
        EXPECT_EQ(w.Label2.Caption(), c.total);
        EXPECT_EQ(w.Label3.Caption(), c.maximum);
        EXPECT_EQ(w.MSFlexGrid1.Row(), 1);
        EXPECT_EQ(w.MSFlexGrid1.Col(), 1);
    }
}

TEST_F(DailyReportTest, AShorterOrMissingFileKeepsWhatItDoesNotReach) {
    Form11& w = open();
    fill({rec("00:00", 100, "2"), rec("00:30", 80, "3"), rec("01:00", 70), rec("01:30", 50)});
    // One line after four: only row 1 is written anew. Row 2 keeps its demand from the first fill,
    // 2 * 80 - 100 = 60 or 6.0, and its alarm word.
    fill({rec("00:00", 300)});
    EXPECT_EQ(row(1).mid(1), (QStringList{"", "30.0_kw", ""}));
    // Column 1 is emptied everywhere; the demand and the alarm word stay.
    EXPECT_EQ(row(2).mid(1), (QStringList{"", "6.0_kw", "警戒"}));
    EXPECT_EQ(w.Label3.Caption(), QStringLiteral(" 30.0_kw"));

    fill({rec("00:30", 80)});
    // With the file gone the energy column is still emptied, but the demand of 2 * 80 = 160, shown
    // as 16.0, and the total of 8.0 stay from the fill before.
    app().files.remove(kWork);
    views::Show_DMND_Day(app());
    EXPECT_EQ(row(1).mid(1), (QStringList{"", "16.0_kw", ""}));
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral(" 8.0_kwh"));
}

TEST_F(DailyReportTest, AClosedReportIsNotOpenedByTheFill) {
    ASSERT_TRUE(app().files.writeLines(kWork, {rec("00:00", 100)}));
    // No window was opened before this call; it has to return without loading one.
    views::Show_DMND_Day(app());
    EXPECT_FALSE(app().forms.loaded<Form11>());
}

class DailyReportPrintTest : public DailyReportTest {
protected:
    // A day of equal values keeps the sums easy to follow: each half-hour demand is 2 * 1234 -
    // 1234 = 1234, or 123.4, and the total is 24 * 1234 = 29616, or 2961.6.
    Form11& filled() {
        Form11& w = open();
        QStringList day;
        for (int s = 0; s < 48; ++s)
            day << rec(QStringLiteral("%1:%2").arg(s / 2, 2, 10, QChar(u'0')).arg(s % 2 ? "30" : "00"), 1234, "5");
        fill(day);
        // The printed title takes its date from this panel, so a fixed text makes the print-out
        // independent of the day the test runs.
        w.StatusBar1.setPanel(3, QStringLiteral(" 2024年05月12日"));
        return w;
    }
    QString pdf() const { return app_pdf_; }
    // Set from t, which belongs to a base class and is therefore constructed before this member.
    QString app_pdf_ = t.root() + QStringLiteral("/printout.pdf");
};

TEST_F(DailyReportPrintTest, PrintsTitleTotalsAndTheTableOnOnePage) {
    Form11& w = filled();
    testkit::snap(w.widget(), QStringLiteral("form11"));
    // No answer was queued for the prompt, and the print goes ahead.
    w.Command2.click();
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("日報の印刷を開始します"));
    EXPECT_EQ(t.dialogs().prompts[0].title, QStringLiteral("日報印刷開始"));
    EXPECT_EQ(t.dialogs().prompts[0].buttons, core::Buttons::OKCancel);
    EXPECT_EQ(t.dialogs().prompts[0].icon, core::Icon::Warning);

    using Piece = ui::Printer::Piece;
    const auto& lines = app().printer.lines();
    // Four blank lines, the title and the totals each with a blank line after it, then the heading
    // and 48 rows.
    ASSERT_EQ(lines.size(), 4u + 2u + 2u + 49u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(lines[i].pieces.empty());
        EXPECT_EQ(lines[i].fontSize, 18);
    }
    const auto& title = lines[4];
    EXPECT_EQ(title.fontSize, 18);
    ASSERT_EQ(title.pieces.size(), 2u);
    // Tab stops lie 720 apart, so 1440 is the second one; the date goes to a later stop, past the
    // end of the title.
    EXPECT_EQ(title.pieces[0], (Piece{1440, QStringLiteral("受電電力日報")}));
    EXPECT_EQ(title.pieces[1].text, QStringLiteral(" 2024年05月12日"));
    EXPECT_EQ(title.pieces[1].x % 720, 0);
    EXPECT_GT(title.pieces[1].x, 1440 + ui::Printer::textWidth(QStringLiteral("受電電力日報"), 18) - 1);
    EXPECT_TRUE(lines[5].pieces.empty());

    const auto& totals = lines[6];
    EXPECT_EQ(totals.fontSize, 12);
    ASSERT_EQ(totals.pieces.size(), 2u);
    // The caption brings its own leading blank, hence two blanks after the colon.
    EXPECT_EQ(totals.pieces[0], (Piece{720, QStringLiteral("当日受電電力量 :  2961.6_kwh")}));
    EXPECT_EQ(totals.pieces[1].text, QStringLiteral("  最大デマンド値 :  123.4_kw"));
    EXPECT_EQ(totals.pieces[1].x % 720, 0);
    EXPECT_TRUE(lines[7].pieces.empty());

    EXPECT_EQ(lines[8].pieces, (std::vector<Piece>{{1200, QStringLiteral("時刻")},
                                                   {2400, QStringLiteral("受電電力値")},
                                                   {4100, QStringLiteral("デマンド値")},
                                                   {6000, QStringLiteral("動作")}}));
    // Three pieces instead of four: the empty energy cell of a full hour prints nothing, while the
    // alarm cell holds two wide blanks and so does print.
    EXPECT_EQ(lines[9].pieces, (std::vector<Piece>{{1200, QStringLiteral("00:00")},
                                                   {4100, QStringLiteral("123.4_kw")},
                                                   {6000, QStringLiteral("　　")}}));
    EXPECT_EQ(lines[56].pieces, (std::vector<Piece>{{1200, QStringLiteral("23:30")},
                                                    {2400, QStringLiteral("123.4_kwh")},
                                                    {4100, QStringLiteral("123.4_kw")},
                                                    {6000, QStringLiteral("　　")}}));
    for (std::size_t i = 8; i < lines.size(); ++i) EXPECT_EQ(lines[i].fontSize, 12);

    QFile f(pdf());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The pattern asks for a character other than s after /Page, which keeps the /Pages node of
    // the document from being counted as a page.
    EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 1);
    EXPECT_TRUE(w.MSFlexGrid1.HighLight());
    EXPECT_EQ(w.MSFlexGrid1.Row(), 1);
    EXPECT_EQ(w.MSFlexGrid1.Col(), 1);
}

TEST_F(DailyReportPrintTest, CancelPrintsNothingAndAFailureIsReported) {
    Form11& w = filled();
    // Queued before the click because the prompt is answered while the click is handled.
    t.dialogs().answers.push_back(core::Answer::Cancel);
    w.Command2.click();
    EXPECT_EQ(app().printer.documentsEnded(), 0);
    EXPECT_FALSE(QFile::exists(pdf()));
    // Still off as after loading; a cancelled print does not reach the step that turns it on.
    EXPECT_FALSE(w.MSFlexGrid1.HighLight());

    app().forms.show<core::Form1>();
    // The folder does not exist, so the PDF cannot be written and the print fails after the prompt
    // was accepted.
    app().printer.setPdfOutput(t.root() + QStringLiteral("/no/such/folder/r.pdf"));
    w.Command2.click();
    EXPECT_TRUE(w.StatusBar1.Panel(2).startsWith(QStringLiteral("日報を印刷できません")));
    // The same text has to reach the shared status message, this window's panel and the main
    // window's panel, which is why the main window was opened first.
    EXPECT_EQ(g().Status_Msg, w.StatusBar1.Panel(2));
    EXPECT_EQ(app().form1()->StatusBar1.Panel(2), w.StatusBar1.Panel(2));
    // The grid comes back as after a print.
    EXPECT_TRUE(w.MSFlexGrid1.HighLight());
}

}  // namespace
