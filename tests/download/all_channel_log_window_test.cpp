// The all-channel day log window: the "OK" marks of the archive check, the
// one-channel fetch on the wire and in the archive, the erase, the marks
// when a transfer ends, and a running transfer that outlives the window.
#include "download/all_channel_log_window.h"

#include <gtest/gtest.h>

#include <QDir>

#include "slave_log_support.h"

namespace {

using download::Form30;
using logtest::Form13View;

const QString kBody = QStringLiteral("M0150004806001200");  // fan 3, correction 1000
// How kBody is filed for channel 7: with its fan and correction values the first two numbers drop
// by 30 (0150 to 0120, 0048 to 0018), and the last two stay as received.
const QString kLine = QStringLiteral("0120\t0018\t0600\t1200");
const QDate kDay(2026, 4, 3);
const QString kDayDir = QStringLiteral("C:\\GRP01\\ZR1\\Y2026\\DAY\\");

// The default name belongs to kDay, so dayFile(7) ends in CH07\m04d03.TXT; a test on another date
// must pass its own name.
QString dayFile(int ch, const QString& name = QStringLiteral("m04d03.TXT")) {
    return kDayDir + QStringLiteral("CH") + core::two(ch) + u'\\' + name;
}

// Fixture for driving the window through its controls. A test first stores window() in win, then
// clicks a date, picks a cell and presses a button, and checks the grid, the prompts, the frames
// sent and the files left in the archive.
class AllChannelLog : public logtest::LogTest {
protected:
    void SetUp() override {
        open(QDateTime(QDate(2026, 4, 10), QTime(14, 45)));
        // The fetch tests compare filed lines with kLine, which holds only for these correction
        // and fan values.
        channel(7, QStringLiteral("AC7"), QString(), QStringLiteral("1000"), QStringLiteral("3_A"));
        g().Max_Ch_Aircon = QStringLiteral("25");
        // Lets the closing test show form 13 beside this window and see both unloaded together.
        app().forms.registerFactory(13, [](core::App& a) { return std::make_unique<Form13View>(a); });
    }
    Form30& window() { return app().forms.show<Form30>(); }
    // The default content is just a date line, which is enough where a test only needs the file to
    // exist.
    void file(const QString& path, const QByteArray& bytes = "26/04/03\r\n") { t.writeRaw(path, bytes); }
    // Row 0 and column 0 hold the headings, and each row holds ten channels. Channel 20 is
    // therefore row 19 / 10 + 1 = 2, column 19 % 10 + 1 = 10.
    QString cell(int ch) { return win->MSFlexGrid1.TextMatrix((ch - 1) / 10 + 1, (ch - 1) % 10 + 1); }
    // The cell is set before the handler runs, because the window takes its channel from the
    // current row and column.
    void pick(int row, int col) {
        win->MSFlexGrid1.setRow(row);
        win->MSFlexGrid1.setCol(col);
        win->MSFlexGrid1.onClick();
    }
    std::vector<core::Prompt>& prompts() { return t.dialogs().prompts; }
    // The fetch of channel 7 on the chosen date, answered OK.
    void fetch7(const QDate& d = kDay) {
        win->MonthView1.click(d);
        pick(1, 7);
        // The answer must be queued before the click, since the question is asked and answered
        // inside it.
        t.dialogs().answers.push_back(core::Answer::OK);
        win->Command1.click();
    }
    // Null until a test assigns it, and cell, pick and fetch7 use it unchecked. After unloading
    // the form, assign it again before the next use.
    Form30* win = nullptr;
};

TEST_F(AllChannelLog, LayoutAndArchiveCheckUpToTheChannelLimit) {
    // Channels 26 and 80 have files too, so their empty cells below prove the limit of 25 and not
    // a missing file.
    for (int ch : {1, 20, 25, 26, 80}) file(dayFile(ch));
    file(dayFile(2, QStringLiteral("m04d04.TXT")));  // another day
    win = &window();
    auto& grid = win->MSFlexGrid1;
    EXPECT_EQ(win->Caption(), QStringLiteral("昨日の子機ﾛｸﾞ取得"));
    EXPECT_EQ(grid.Rows(), 9);
    EXPECT_EQ(grid.Cols(), 11);
    EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("番号"));
    EXPECT_EQ(grid.TextMatrix(0, 10), QStringLiteral("C_10"));
    EXPECT_EQ(grid.TextMatrix(1, 0), QStringLiteral("CH_01--10"));
    EXPECT_EQ(grid.TextMatrix(8, 0), QStringLiteral("CH_71--80"));
    EXPECT_NEAR(grid.ColWidth(0), 1300, 15);  // a pixel is 15 twips
    EXPECT_NEAR(grid.ColWidth(5), 600, 15);
    // Empty until a date is clicked.
    EXPECT_TRUE(cell(1).isEmpty());

    win->MonthView1.click(kDay);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("26年04月03日 のﾃﾞｰﾀ 取得状況の検証"));
    for (int ch = 1; ch <= 80; ++ch) {
        SCOPED_TRACE(ch);
        // Channels above the configured 25 are not checked.
        EXPECT_EQ(cell(ch), ch == 1 || ch == 20 || ch == 25 ? QStringLiteral("OK") : QString());
    }
    // A date without files empties every mark.
    win->MonthView1.click(QDate(2026, 4, 5));
    for (int ch : {1, 20, 25}) EXPECT_TRUE(cell(ch).isEmpty());
    // The panel follows the status text at the next tick.
    t.advance(200);
    EXPECT_EQ(win->StatusBar1.Panel(1), QStringLiteral("26年04月05日 のﾃﾞｰﾀ 取得状況の検証"));
    testkit::snap(win->widget(), QStringLiteral("form30_check"));
}

TEST_F(AllChannelLog, CellPickedAndErasedIsChannel20DayFolderOnly) {
    file(dayFile(20));
    // A second copy of the same day in the month folder, which the erase must leave alone.
    const QString monthCopy = QStringLiteral("C:\\GRP01\\ZR1\\Y2026\\M04\\CH20\\DAY03.TXT");
    file(monthCopy);
    win = &window();
    win->MonthView1.click(kDay);
    pick(2, 10);
    EXPECT_EQ(win->selectedChannel(), 20);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  CH20: 26年04月03日 のﾃﾞｰﾀ 取得状況の検証"));
    // Cancel keeps everything.
    t.dialogs().answers = {core::Answer::Cancel};
    win->Command4.click();
    EXPECT_EQ(cell(20), QStringLiteral("OK"));
    EXPECT_TRUE(app().files.exists(dayFile(20)));

    t.dialogs().answers = {core::Answer::OK};
    win->Command4.click();
    // The prompt list keeps growing: the first entry is the cancelled question, the second the one
    // answered OK.
    ASSERT_EQ(prompts().size(), 2u);
    EXPECT_EQ(prompts().back().text, QStringLiteral("CH20_ 26年04月03日　の子機ﾛｸﾞﾃﾞｰﾀを消去します"));
    EXPECT_EQ(prompts().back().title, QStringLiteral("子機ﾛｸﾞﾃﾞｰﾀ消去開始"));
    EXPECT_EQ(prompts().back().buttons, core::Buttons::OKCancel);
    EXPECT_FALSE(app().files.exists(dayFile(20)));
    EXPECT_TRUE(app().files.exists(monthCopy));
    EXPECT_TRUE(cell(20).isEmpty());
    EXPECT_EQ(win->StatusBar1.Panel(1), QStringLiteral("子機一日ﾃﾞｰﾀの消去"));
}

TEST_F(AllChannelLog, EraseThatCannotDeleteIsReportedAndTheMarkStays) {
    // A folder in the file's place cannot be deleted as a file.
    QDir().mkpath(t.real(dayFile(20)));
    win = &window();
    win->MonthView1.click(kDay);
    pick(2, 10);
    ASSERT_EQ(cell(20), QStringLiteral("OK"));
    t.dialogs().answers = {core::Answer::OK};
    win->Command4.click();
    // The question comes first, then the failure message. The mark stays because something still
    // exists at that path.
    ASSERT_EQ(prompts().size(), 2u);
    EXPECT_EQ(prompts().back().text, QStringLiteral("ファイルを削除できません: ") + dayFile(20));
    EXPECT_EQ(cell(20), QStringLiteral("OK"));
}

TEST_F(AllChannelLog, FetchSendsTheYearlessRequestAndMarksTheFiledDay) {
    win = &window();
    fetch7();
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0].text, QStringLiteral("CH07_ 26年04月03日　の子機ﾛｸﾞﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞを開始します"));
    EXPECT_EQ(prompts()[0].title, QStringLiteral("子機ﾛｸﾞﾃﾞｰﾀ取得開始"));
    // The request carries channel 07, month 04 and day 03 but no year, so the year has to come
    // from the date the console notes itself. Reading the frames also empties the list, which is
    // why later checks see only newer ones.
    EXPECT_EQ(frames(), QList<QByteArray>{req("E101GL070403BB")});
    // One more than the 48 records of a full day; the bar already stands at 1 once the request is
    // out.
    EXPECT_EQ(win->ProgressBar1.Max(), 49);
    EXPECT_EQ(win->ProgressBar1.Value(), 1);
    EXPECT_EQ(win->StatusBar1.Panel(1), QStringLiteral("子機一日ﾃﾞｰﾀの取得"));
    // The work file gets its date line at the start of the fetch, before a single record has
    // arrived.
    EXPECT_EQ(lines(download::kKokiDayFile), QStringList{"26/04/03"});
    // A busy console takes no second fetch, and asks nothing.
    win->Command1.click();
    EXPECT_EQ(prompts().size(), 1u);
    // The first wait is 9 seconds, then the same frame again.
    t.advance(8999);
    EXPECT_TRUE(frames().isEmpty());
    t.advance(1);
    EXPECT_EQ(frames(), QList<QByteArray>{req("E101GL070403BB")});

    sendDay(3, 48, kBody);
    receive(QStringLiteral("OK"));
    // The transfer counts as over only after the closing "OK", not after the 48th record.
    EXPECT_EQ(g().Dl_State, 0);
    EXPECT_EQ(lines(dayFile(7)), QStringList{"26/04/03"} + recordLines(3, 48, kLine));
    // The mark comes from the file that is now there, before any tick.
    EXPECT_EQ(cell(7), QStringLiteral("OK"));
}

TEST_F(AllChannelLog, TodaysFetchStopsAtTheHoursFirstHalf) {
    // 14:45: this window stops at slot 28, not 29.
    win = &window();
    fetch7(QDate(2026, 4, 10));
    frames();
    // 14 full hours make 28 half-hour records. The next one is answered with the fn() frame and is
    // not filed, so the day file ends at 28 records.
    sendDay(10, 28, kBody);
    EXPECT_TRUE(frames().isEmpty());
    receive(kBody);
    EXPECT_EQ(frames(), QList<QByteArray>{fn()});
    receive(QStringLiteral("OK"));
    EXPECT_EQ(lines(dayFile(7, QStringLiteral("m04d10.TXT"))), QStringList{"26/04/10"} + recordLines(10, 28, kLine));
}

TEST_F(AllChannelLog, ClosedPortAfterTheQuestionChangesNothing) {
    win = &window();
    port().setPortOpen(false);
    // The port is checked only after the question is answered, hence two prompts. A refused start
    // must leave no work file, no archive folder and no progress behind.
    fetch7();
    ASSERT_EQ(prompts().size(), 2u);
    EXPECT_EQ(prompts()[1].text, QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"));
    EXPECT_EQ(g().Dl_State, 0);
    EXPECT_FALSE(app().files.exists(download::kKokiDayFile));
    EXPECT_FALSE(app().files.exists(kDayDir));
    EXPECT_EQ(win->ProgressBar1.Value(), 0);
    EXPECT_TRUE(form1().Timer5.Enabled());
}

TEST_F(AllChannelLog, OkStatusMarksTheSelectedCellOnlyWhenItsFileExists) {
    win = &window();
    win->MonthView1.click(kDay);
    pick(1, 4);
    // The pass without a file has to come first, because the file written in the second pass
    // stays.
    for (bool filed : {false, true}) {
        SCOPED_TRACE(filed);
        if (filed) file(dayFile(4));
        // The status text "OK" is what tells the window that a transfer ended. The tick replaces
        // it with the closing message, so each pass sets it again. That message appears in both
        // passes; only the mark depends on the file.
        g().Status_Msg = QStringLiteral("OK");
        t.advance(200);
        EXPECT_EQ(cell(4), filed ? QStringLiteral("OK") : QString());
        EXPECT_EQ(g().Status_Msg, QStringLiteral("　CH04: 04月03日_の子機ﾃﾞｰﾀ取得 終了"));
        EXPECT_EQ(win->StatusBar1.Panel(1), g().Status_Msg);
    }
}

TEST_F(AllChannelLog, ClosingMidTransferLeavesTheTransferAndRecreatesNoWindow) {
    win = &window();
    app().forms.show<Form13View>();
    fetch7();
    frames();
    sendDay(3, 10, kBody);
    app().forms.unload(Form30::Number);
    EXPECT_FALSE(app().forms.loaded(13));  // the other download window goes with it
    // The transfer's state is kept in g(), not in the window, so it goes on after the unload. The
    // 10 records already sent and the 38 below make the full 48.
    EXPECT_EQ(g().Dl_State, 2);
    for (int i = 0; i < 38; ++i) receive(kBody);
    receive(QStringLiteral("OK"));
    EXPECT_EQ(lines(dayFile(7)), QStringList{"26/04/03"} + recordLines(3, 48, kLine));
    // The end of a transfer must cope with closed windows and must not load them again just to
    // show a mark.
    EXPECT_FALSE(app().forms.loaded(30));
    EXPECT_FALSE(app().forms.loaded(13));

    // Opening it again during a transfer changes nothing of the transfer.
    win = &window();
    fetch7();
    app().forms.unload(Form30::Number);
    win = &window();
    EXPECT_EQ(g().Dl_State, 2);
    // The second fetch was started before the unload, so its channel must survive both the closing
    // and the reopening.
    EXPECT_EQ(g().Xfer.channel, 7);
    sendDay(3, 48, kBody);
    receive(QStringLiteral("OK"));
    EXPECT_EQ(g().Dl_State, 0);
}

TEST_F(AllChannelLog, ViewButtonOpensTheDayLogsByName) {
    int opened = 0;
    // The button reaches the day log window through this named entry, so a counter can take its
    // place here.
    app().entries.set("Open_Day_Log", [&] { ++opened; });
    win = &window();
    // A value other than 0, so that the reset by the button can be seen.
    win->ProgressBar1.setValue(5);
    win->Command2.click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(win->ProgressBar1.Value(), 0);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("　子機ﾃﾞｰﾀの表示"));
}

}  // namespace
