// The saved slave logs: the open dialogs by window code, the month and day
// tables they lead to, and the save dialog that copies the file on display.
#include <gtest/gtest.h>

#include "core/services.h"
#include "download/services.h"
#include "log_tables_support.h"
#include "views/day_log_table.h"
#include "views/month_log_table.h"
#include "views_support.h"

namespace {

using logtest::kDayLog;
using logtest::kMonthLog;
using logtest::rec;
using views::Form14;
using views::Form15;
using viewtest::crlf;

// These tests start from the named entries the windows call. Form_No decides whether an opening
// asks for a file, and the dialogs take their answers from a queue. With the queue empty, a dialog
// counts as cancelled.
class LogTablesTest : public testkit::AppTest {
protected:
    void SetUp() override {
        g().Dl_YY = QStringLiteral("24");
        g().Form_No = 13;
    }
    // Returns a copy, so a prompt kept by a test stays the same when later dialogs are recorded.
    core::FilePrompt lastPrompt() { return t.dialogs().filePrompts.back(); }
    template <class T>
    T& table() {
        T* w = app().forms.find<T>();
        // A function that returns a reference cannot use ASSERT, so a missing table is thrown.
        // That fails the test instead of dereferencing null.
        if (!w) throw std::runtime_error("table not open");
        return *w;
    }
};

TEST_F(LogTablesTest, OpenDialogsStartInTheTreeOfTheWindowCodeAndYear) {
    // With code 13 the folder follows the group and the mode: group 03 with "ON" starts in
    // GRP03\ZR3, without it in ZR1. Code 49 starts in GRP01\ZR4 even though group 07 is set. The
    // working year is filled up to four digits, so "9" becomes Y2009.
    const struct {
        int code;
        const char* temp;
        const char* grp;
        const char* yy;
        QString month, day;
    } cases[] = {
        {13, "", "01", "24", "C:\\GRP01\\ZR1\\Y2024\\M*.TXT", "C:\\GRP01\\ZR1\\Y2024\\DAY\\*.TXT"},
        {13, "ON", "03", "24", "C:\\GRP03\\ZR3\\Y2024\\M*.TXT", "C:\\GRP03\\ZR3\\Y2024\\DAY\\*.TXT"},
        // Only "ON" exactly means temperatures.
        {13, "on", "01", "24", "C:\\GRP01\\ZR1\\Y2024\\M*.TXT", "C:\\GRP01\\ZR1\\Y2024\\DAY\\*.TXT"},
        // The working year, not today's; the load tree whatever the group.
        {13, "", "01", "9", "C:\\GRP01\\ZR1\\Y2009\\M*.TXT", "C:\\GRP01\\ZR1\\Y2009\\DAY\\*.TXT"},
        {49, "ON", "07", "23", "C:\\GRP01\\ZR4\\Y2023\\M*.TXT", "C:\\GRP01\\ZR4\\Y2023\\DAY\\*.TXT"},
    };
    for (const auto& c : cases) {
        g().Form_No = c.code;
        g().Temp_Mode = QString::fromLatin1(c.temp);
        g().Grp_No = QString::fromLatin1(c.grp);
        g().Dl_YY = QString::fromLatin1(c.yy);
        app().entries.call("Open_Month_Log");
        const core::FilePrompt m = lastPrompt();
        EXPECT_EQ(m.initialFile, c.month) << c.code << c.temp;
        EXPECT_FALSE(m.save);
        EXPECT_EQ(m.title, QStringLiteral("保存しているログファイルを開く"));
        EXPECT_EQ(m.filter, QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(*.TXT)"));
        app().entries.call("Open_Day_Log");
        EXPECT_EQ(lastPrompt().initialFile, c.day) << c.code << c.temp;
    }
    // Each case opens one month and one day dialog. No file was queued, so all of them were
    // cancelled and neither table may be open.
    EXPECT_EQ(t.dialogs().filePrompts.size(), 2 * std::size(cases));
    EXPECT_FALSE(app().forms.loaded<Form14>());
    EXPECT_FALSE(app().forms.loaded<Form15>());
}

TEST_F(LogTablesTest, CancelEmptiesLogFileForDaysOnlyAndShowsNoTable) {
    g().Log_File = kMonthLog;
    app().entries.call("Open_Month_Log");
    // A cancelled month dialog keeps the earlier path, whereas the day dialog below empties it.
    EXPECT_EQ(g().Log_File, kMonthLog);
    app().entries.call("Open_Day_Log");
    EXPECT_TRUE(g().Log_File.isEmpty());
    EXPECT_EQ(t.dialogs().filePrompts.size(), 2u);
    EXPECT_FALSE(app().forms.loaded<Form14>());
    EXPECT_FALSE(app().forms.loaded<Form15>());
    // A group that makes no path opens no dialog; it counts as a cancel.
    g().Grp_No = QStringLiteral("1\\..");
    // Set again because the cancel above had emptied it; otherwise the last check would hold
    // without the call doing anything.
    g().Log_File = kDayLog;
    app().entries.call("Open_Day_Log");
    EXPECT_EQ(t.dialogs().filePrompts.size(), 2u);
    EXPECT_TRUE(g().Log_File.isEmpty());
}

TEST_F(LogTablesTest, ChosenMonthLogShowsModallyAndEachOpeningReadsAfresh) {
    t.writeRaw(kMonthLog, crlf({"24/03", rec(1, 0, "0123", "0100", "0600", "1200")}));
    // The choice is queued before the entry is called, because the dialog is answered within that
    // call.
    t.dialogs().files.push_back(kMonthLog);
    app().entries.call("Open_Month_Log");
    EXPECT_EQ(g().Log_File, kMonthLog);
    Form14& w = table<Form14>();
    EXPECT_TRUE(w.isModal());
    EXPECT_EQ(w.Caption(), QStringLiteral("月間子機ﾃﾞｰﾀの表示"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("012.3_A"));

    const QString other = QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\M04\\CH06\\MnLog.TXT");
    // Written while the first table is still open. Month, channel and value all differ from the
    // first log, so anything left over from it would show.
    t.writeRaw(other, crlf({"24/04", rec(1, 0, "0456")}));
    t.dialogs().files.push_back(other);
    app().entries.call("Open_Month_Log");
    // Looked up again instead of using w, because the second opening may have replaced the window.
    Form14& again = table<Form14>();
    EXPECT_EQ(again.Label2.Caption(), QStringLiteral("24年04月"));
    EXPECT_EQ(again.Label3.Caption(), QStringLiteral("機械番号： CH_06"));
    EXPECT_EQ(again.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("045.6_A"));
}

TEST_F(LogTablesTest, OtherWindowCodeShowsTheDayTableOfTheLastChoiceWithoutADialog) {
    t.writeRaw(kDayLog, crlf({"24/05/17", rec(17, 0, "1253")}));
    g().Log_File = kDayLog;
    // This code skips the dialog and goes straight to the table, which reads the path already in
    // Log_File.
    g().Form_No = 30;
    g().Temp_Mode = QStringLiteral("ON");
    app().entries.call("Open_Day_Log");
    EXPECT_TRUE(t.dialogs().filePrompts.empty());
    Form15& w = table<Form15>();
    EXPECT_TRUE(w.isModal());
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("25.3_℃"));
    EXPECT_TRUE(t.dialogs().prompts.empty());
    // Closed so that the table found further down can only come from the next call.
    app().forms.unload<Form15>();

    // After a cancelled day dialog the path is empty: a box, and an empty table.
    g().Log_File.clear();
    app().entries.call("Open_Day_Log");
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("ﾃﾞｰﾀがありません"));
    EXPECT_EQ(t.dialogs().prompts[0].title, QStringLiteral("設定ﾃﾞｰﾀ不在"));
    // The table opens in spite of the box, with its fixed times in place and its value cells
    // empty.
    Form15& empty = table<Form15>();
    EXPECT_EQ(empty.MSFlexGrid1.TextMatrix(1, 1), QString());
    EXPECT_EQ(empty.MSFlexGrid1.TextMatrix(48, 0), QStringLiteral("23:30"));
    EXPECT_TRUE(empty.MSFlexGrid1.Visible());
}

TEST_F(LogTablesTest, SaveCopiesTheFileOnDisplayByteForByte) {
    const QByteArray bytes = crlf({"24/05/17", rec(17, 0, "1253"), rec(17, 1, "1254")});
    t.writeRaw(kDayLog, bytes);
    // Puts the target folder in place, since the copy itself does not create one.
    t.writeRaw(QStringLiteral("C:\\ZRDMLOG\\RIREKI\\KEEP.TXT"), "x");
    g().Log_File = kDayLog;
    // Code 27 makes the dialog start in the history folder.
    g().Form_No = 27;
    const QString target = QStringLiteral("C:\\ZRDMLOG\\RIREKI\\COPY.TXT");
    t.dialogs().files.push_back(target);
    app().entries.call("Save_Log_File");
    const core::FilePrompt p = lastPrompt();
    EXPECT_TRUE(p.save);
    EXPECT_EQ(p.title, QStringLiteral("表示展開しているログファイルを保存"));
    EXPECT_EQ(p.initialDir, QStringLiteral("C:\\ZRDMLOG\\RIREKI"));
    // The dialog is prefilled with the full path of the source, so accepting it unchanged asks for
    // a copy of the file onto itself.
    EXPECT_EQ(p.initialFile, kDayLog);
    EXPECT_EQ(p.filter, QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(*.txt)"));
    EXPECT_EQ(g().Save_File, target);
    EXPECT_EQ(t.readRaw(target), bytes);

    // Any other code starts in the demand log folder; a cancel copies nothing.
    g().Form_No = 13;
    app().entries.call("Save_Log_File");
    EXPECT_EQ(lastPrompt().initialDir, QStringLiteral("C:\\ZRDMLOG"));
    // No file is queued for this second dialog, so it is cancelled. Save_File keeps the earlier
    // target and no message is set.
    EXPECT_EQ(g().Save_File, target);
    EXPECT_TRUE(g().Status_Msg.isEmpty());
}

TEST_F(LogTablesTest, SaveOntoItselfLeavesTheFileAndAFailedCopyIsReported) {
    const QByteArray bytes = crlf({"24/03", rec(1, 0, "0123")});
    t.writeRaw(kMonthLog, bytes);
    g().Log_File = kMonthLog;
    // The prefilled name, spelt with a doubled separator: still the same file.
    t.dialogs().files.push_back(QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\M03\\\\CH05\\MnLog.TXT"));
    app().entries.call("Save_Log_File");
    // Opening the target for writing would empty the source before it was read, so the two
    // spellings have to be recognised as one file.
    EXPECT_EQ(t.readRaw(kMonthLog), bytes);
    EXPECT_TRUE(g().Status_Msg.isEmpty());

    t.dialogs().files.push_back(QStringLiteral("C:\\NOSUCH\\COPY.TXT"));
    app().entries.call("Save_Log_File");
    // The folder does not exist, so the copy fails. The message has to name the target, and the
    // source must stay as it was.
    EXPECT_TRUE(g().Status_Msg.contains(QStringLiteral("C:\\NOSUCH\\COPY.TXT"))) << g().Status_Msg.toStdString();
    EXPECT_FALSE(app().files.exists(QStringLiteral("C:\\NOSUCH\\COPY.TXT")));
    EXPECT_EQ(t.readRaw(kMonthLog), bytes);
}

TEST_F(LogTablesTest, SaveButtonsOfBothTablesCopyLogFile) {
    const QByteArray bytes = crlf({"24/05/17", rec(17, 0, "1253")});
    t.writeRaw(kDayLog, bytes);
    t.writeRaw(QStringLiteral("C:\\ZRDMLOG\\KEEP.TXT"), "x");
    g().Log_File = kDayLog;
    g().Form_No = 30;
    // The main window has to be open, because closing a table writes to its status bar, which is
    // checked below.
    auto& main = app().forms.show<core::Form1>();
    app().entries.call("Open_Day_Log");
    t.dialogs().files.push_back(QStringLiteral("C:\\ZRDMLOG\\DAY.TXT"));
    table<Form15>().Command1.click();
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDMLOG\\DAY.TXT")), bytes);
    // A marker text, so that the check after the unload proves the closing table wrote the panel.
    main.StatusBar1.setPanel(2, QStringLiteral("x"));
    app().forms.unload<Form15>();
    EXPECT_EQ(main.StatusBar1.Panel(2), QStringLiteral("Tolvane_Viewer"));

    // The month table gets a day log's bytes here, which is enough because only the copy is
    // compared.
    t.writeRaw(kMonthLog, bytes);
    g().Log_File = kMonthLog;
    // Opened directly, without the entry and its dialog, so the queued file name goes to the save
    // button.
    app().forms.showModal<Form14>({});
    t.dialogs().files.push_back(QStringLiteral("C:\\ZRDMLOG\\MONTH.TXT"));
    table<Form14>().Command1.click();
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDMLOG\\MONTH.TXT")), bytes);
}

}  // namespace
