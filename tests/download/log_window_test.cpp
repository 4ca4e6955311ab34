// The air-conditioner and power log download windows: what the load shows,
// the mode toggle, the range sides and their colours, the list and calendar
// per mode and side, the busy rule, the log tables they open and the erase of
// a year of archived logs.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QDir>

#include "log_window_support.h"
#include "support/small_fs.h"

namespace {

using logwin::kAircon;
using logwin::kOther;
using logwin::kPower;
using logwin::kSelected;
using logwin::kTemperature;
using logwin::LogWindow;
using logwin::Opener;

// What one window is expected to show, so that each parameterised test can run unchanged for both
// windows. Texts are compared whole, so the spaces and half-width letters in a row matter. An
// empty first caption marks a separator at button 1, which moves the month download to button 2.
struct Family {
    const Opener* opener;
    // A pointer to member, so the row itself says which global takes its channel count; openFamily
    // writes `count` through it.
    QString core::Globals::*max;
    const char* count;  // the configured channel count
    QString prefix, caption, windowPanel, groupPanel, startHeading, endHeading;
    // Not tied to `count`: the air-conditioner list is expected to hold 89 channels while only 40
    // are configured.
    int listCount;
    QStringList captions, keys;  // the toolbar, index 1 first
};

// The temperature item has no row: it opens the same form number 13 as the air-conditioner item,
// and its own texts are checked under LogWindowCommands.
const Family kFamilies[] = {
    {&kAircon,
     &core::Globals::Max_Ch_Aircon,
     "40",
     "CH_",
     "子機データ取得",
     "子機制御ﾃﾞｰﾀ のﾀﾞｳﾝﾛｰﾄﾞ",
     "ＧＲＰ ：01",
     "開始日：ＣＨ",
     "終了日：ＣＨ",
     89,
     {"月 ﾃﾞｰﾀ", "月 表示", "日 ﾃﾞｰﾀ", "日表示", "ﾃﾞｰﾀ消去", "範囲選択"},
     {"mnuMn_koki", "mnuMn_Dsp", "mnuDay_Data", "mnuDay_Dsp", "mnuErase", "mnuMk_Grp"}},
    {&kPower,
     &core::Globals::Max_Ch_Pwr,
     "12",
     "TR_",
     "電力計測データ取得",
     "電力計測ﾃﾞｰﾀ のﾀﾞｳﾝﾛｰﾄﾞ",
     "GRP：01",
     "開始日：TR",
     "終了日：TR",
     99,
     {"", "月別　取得", "日別  取得", "日別 表示", " データ消去", "範囲選択"},
     {"", "mnuMn_koki", "mnuDay_Data", "mnuDay_Dsp", "mnuErase", "mnuMk_Grp"}},
};

// gtest finds this by argument lookup when it prints a parameter. Without it a failure would show
// the struct as raw bytes instead of the window's name.
void PrintTo(const Family& f, std::ostream* os) { *os << f.opener->name; }

class LogWindowState : public logwin::LogWindowTest, public ::testing::WithParamInterface<Family> {
protected:
    // The count is written between opening the console and clicking the menu item, so it is
    // already in force when the window loads. The default clock is where the "13y_01m_05d" labels
    // in the tests come from.
    LogWindow& openFamily(const QDateTime& now = QDateTime(QDate(2013, 1, 5), QTime(9, 0))) {
        open(now);
        g().*GetParam().max = QString::fromLatin1(GetParam().count);
        return item(*GetParam().opener);
    }
    // The channel as labels and list write it: ch(7) is "CH_07" for air conditioners and "TR_07"
    // for power.
    QString ch(int n) const { return GetParam().prefix + core::two(n); }
    // Back colours of the start side's three labels, then the end side's.
    static QList<QColor> colours(const LogWindow& w) {
        return {w.Label2.BackColor(), w.Label4.BackColor(), w.Label6.BackColor(),
                w.Label3.BackColor(), w.Label5.BackColor(), w.Label7.BackColor()};
    }
    // In the order colours() returns. Comparing all six at once shows that a side's three labels
    // change together and that the other side gives up the selected colour.
    static QList<QColor> startSide() { return {kSelected, kSelected, kSelected, kOther, kOther, kOther}; }
    static QList<QColor> endSide() { return {kOther, kOther, kOther, kSelected, kSelected, kSelected}; }
};

// Both ends of the range start out alike, on the clock's day and channel 1, so a download without
// further picks has a complete selection.
TEST_P(LogWindowState, LoadShowsTodayOnTheStartSideForChannelOne) {
    const Family& f = GetParam();
    LogWindow& w = openFamily();
    EXPECT_EQ(w.Caption(), f.caption);
    EXPECT_EQ((QList<int>{w.Left(), w.Top()}), (QList<int>{6000, 2200}));
    EXPECT_EQ(w.StatusBar1.Panel(2), f.windowPanel);
    EXPECT_EQ(w.StatusBar1.Panel(3), f.groupPanel);
    EXPECT_EQ((QStringList{w.Label2.Caption(), w.Label4.Caption(), w.Label6.Caption()}),
              (QStringList{f.startHeading, "13y_01m_05d", ch(1)}));
    EXPECT_EQ((QStringList{w.Label3.Caption(), w.Label5.Caption(), w.Label7.Caption()}),
              (QStringList{f.endHeading, "13y_01m_05d", ch(1)}));
    EXPECT_EQ(colours(w), startSide());
    EXPECT_EQ(w.Command1.Caption(), QStringLiteral("個別子機"));
    EXPECT_EQ(w.Command1.BackColor(), kOther);
    EXPECT_EQ(w.MonthView1.Value(), QDate(2013, 1, 5));
    // Asserted, not just expected: the next line reads the last entry by this count.
    ASSERT_EQ(w.List1.ListCount(), f.listCount);
    EXPECT_EQ((QStringList{w.List1.List(0), w.List1.List(f.listCount - 1)}), (QStringList{ch(1), ch(f.listCount)}));
    EXPECT_EQ(w.List1.ListIndex(), 0);
    // The loop below indexes six captions and six keys with i - 1, as toolbar buttons count from
    // 1.
    ASSERT_EQ(w.Toolbar1.ButtonCount(), 6);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(w.Toolbar1.Caption(i), f.captions[i - 1]) << i;
        EXPECT_EQ(w.Toolbar1.Key(i), f.keys[i - 1]) << i;
    }
    EXPECT_EQ(w.Toolbar1.isSeparator(1), f.captions[0].isEmpty());
    testkit::snap(w.widget(), QString::fromLatin1(f.opener->name));
}

// Follows one window through individual, all-slave and again individual mode. The list position,
// the range and the last individual pick are separate values here, and the steps are chosen so
// that they differ when the mode changes back.
TEST_P(LogWindowState, ToggleTakesTheWholeCountAndBackNamesTheListsChannel) {
    LogWindow& w = openFamily();
    w.Command1.click();
    EXPECT_EQ(w.Command1.Caption(), QStringLiteral("全子機"));
    EXPECT_EQ(w.Command1.BackColor(), QColor(255, 192, 128));
    EXPECT_EQ(mainPanel(), QStringLiteral("全子機ﾃﾞｰﾀ"));
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral(" 全子機ﾃﾞｰﾀ"));
    // The range end jumps to the configured count, "CH_40" or "TR_12", and not to the last entry
    // of the list, 89 or 99.
    const QString last = GetParam().prefix + QString::fromLatin1(GetParam().count);
    EXPECT_EQ((QStringList{w.Label6.Caption(), w.Label7.Caption()}), (QStringList{ch(1), last}));

    // All slaves, end side: the list sets only the end of the range.
    logwin::LogWindowTest::side(w, 2);
    // 12 is also the power window's whole count, so for that row the label stays as it was; the
    // air-conditioner row shows it move from 40 to 12.
    pick(w, 12);
    EXPECT_EQ((QStringList{w.Label6.Caption(), w.Label7.Caption()}), (QStringList{ch(1), ch(12)}));
    EXPECT_EQ((std::pair{w.selection().startCh, w.selection().endCh}), (std::pair{1, 12}));
    logwin::LogWindowTest::side(w, 1);
    pick(w, 3);
    EXPECT_EQ((QStringList{w.Label6.Caption(), w.Label7.Caption()}), (QStringList{ch(3), ch(12)}));

    w.Command1.click();
    EXPECT_EQ(w.Command1.Caption(), QStringLiteral("個別子機"));
    EXPECT_EQ(w.Command1.BackColor(), kOther);
    EXPECT_EQ(mainPanel(), QStringLiteral("子機ﾃﾞｰﾀの取得"));
    // The channel of the last individual pick, not the list's.
    EXPECT_EQ(w.StatusBar1.Panel(2), ch(1) + QStringLiteral(" 子機ﾃﾞｰﾀの取得"));
    // Both range labels name the list's channel, the one a range now runs.
    EXPECT_EQ((QStringList{w.Label6.Caption(), w.Label7.Caption()}), (QStringList{ch(3), ch(3)}));

    // Individual mode: a pick sets both channel labels whatever the side.
    logwin::LogWindowTest::side(w, 2);
    pick(w, 7);
    EXPECT_EQ((QStringList{w.Label6.Caption(), w.Label7.Caption()}), (QStringList{ch(7), ch(7)}));
    EXPECT_EQ(w.selection().chosen, 7);
}

TEST_P(LogWindowState, CalendarOnTheEndSideSetsTheRangeEndAndTheCommandsDate) {
    LogWindow& w = openFamily();
    // Any value but 0, so that the check after the calendar click proves the bar was reset.
    w.ProgressBar1.setValue(7);
    // The channel label, and later the date label, is clicked instead of the heading: they switch
    // sides too.
    w.Label7.onClick();
    EXPECT_EQ(colours(w), endSide());
    w.MonthView1.click(QDate(2013, 2, 14));
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("13年02月14日"));
    EXPECT_EQ((QStringList{w.Label4.Caption(), w.Label5.Caption()}), (QStringList{"13y_01m_05d", "13y_02m_14d"}));
    EXPECT_EQ(w.ProgressBar1.Value(), 0);
    w.Label4.onClick();
    EXPECT_EQ(colours(w), startSide());

    // The month download asks for the month of the day clicked last.
    w.Toolbar1.click(GetParam().captions[0].isEmpty() ? 2 : 1);
    ASSERT_EQ(prompts().size(), 1u);
    // Channel 01, then February from day 01, with its 28 days and the year 13. The start side is
    // active again and still shows January, so the date comes from the last calendar click and not
    // from the active side.
    EXPECT_EQ(lastFrame().mid(8, 12), QByteArray("010201AA2813"));
}

TEST_P(LogWindowState, WhileATransferRunsOnlyTheToggleActs) {
    LogWindow& w = openFamily();
    // Set by hand: no transfer is really running, so the refusals below rest on this state alone.
    g().Dl_State = 2;
    // Takes the frames sent so far, so that the empty check below sees only what the refused
    // actions might send.
    frames();
    pick(w, 9);
    w.Label3.onClick();
    w.MonthView1.click(QDate(2013, 1, 20));
    for (int i = 1; i <= 6; ++i) w.Toolbar1.click(i);
    EXPECT_EQ((QStringList{w.Label6.Caption(), w.Label7.Caption(), w.Label4.Caption(), w.Label5.Caption()}),
              (QStringList{ch(1), ch(1), "13y_01m_05d", "13y_01m_05d"}));
    EXPECT_EQ(colours(w), startSide());
    EXPECT_TRUE(prompts().empty());
    EXPECT_TRUE(frames().isEmpty());
    w.Command1.click();
    EXPECT_EQ(w.Command1.Caption(), QStringLiteral("全子機"));
    // Neither a close nor a load touches the running transfer's state.
    const int n = GetParam().opener->number;
    app().forms.unload(n);
    app().forms.showByNumber(n);
    EXPECT_EQ(g().Dl_State, 2);
}

// The opener's name becomes the test's suffix, Form13 or Form42. gtest needs these unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, LogWindowState, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.opener->name); });

class LogWindowCommands : public logwin::LogWindowTest {
protected:
    // Puts recorders in place of the log tables. Each notes its entry, the form number and the
    // mode at the moment of the call, for example "Open_Month_Log:13:ON", so a test sees the
    // globals just as the table would find them.
    void SetUp() override {
        for (const char* name : {"Open_Month_Log", "Open_Day_Log", "Open_Pwr_Day_Log"})
            app().entries.set(name, [this, name] {
                opened << QString::fromLatin1(name) + u':' + QString::number(g().Form_No) + u':' + g().Temp_Mode;
            });
    }
    QStringList opened;
};

// The menu item sets the mode before the window loads: the load already
// shows temperature, and a later opening for the slaves does not.
TEST_F(LogWindowCommands, TemperatureItemLoadsInTemperatureModeAndTheCloseEndsIt) {
    LogWindow& w = openAt(kTemperature, QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
    EXPECT_EQ(w.Caption(), QStringLiteral("温度データの取得"));
    EXPECT_EQ(mainPanel(), QStringLiteral("温度データの取得"));
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("温度ﾃﾞｰﾀ のﾀﾞｳﾝﾛｰﾄﾞ"));
    testkit::snap(w.widget(), QStringLiteral("form13_temperature"));
    app().forms.unload(13);
    EXPECT_TRUE(g().Temp_Mode.isEmpty());
    EXPECT_EQ(mainPanel(), QStringLiteral("Tolvane_Viewer"));
    // The same form number as before. Had the close left the mode set, this load would show the
    // temperature caption again.
    LogWindow& again = item(kAircon);
    EXPECT_EQ(again.Caption(), QStringLiteral("子機データ取得"));
    EXPECT_EQ(mainPanel(), QStringLiteral("子機ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞ"));
}

// The tables keep the mode: after them the toggle still says what is in force.
TEST_F(LogWindowCommands, TablesOpenThroughTheirEntriesAndKeepTheMode) {
    LogWindow& w = openAt(kTemperature, QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
    // A second window with a progress value of its own: opening a table must clear that one as
    // well as the bar of the window clicked.
    auto& other = app().forms.show<logtest::ShownLog<30>>();
    other.progress = 9;
    w.Command1.click();
    w.ProgressBar1.setValue(5);
    w.Toolbar1.click(2);
    EXPECT_EQ((std::tuple{w.ProgressBar1.Value(), other.progress, w.StatusBar1.Panel(2)}),
              (std::tuple{0, 0, QString()}));
    w.Toolbar1.click(4);
    EXPECT_EQ(opened, (QStringList{"Open_Month_Log:13:ON", "Open_Day_Log:13:ON"}));
    EXPECT_EQ(w.Command1.Caption(), QStringLiteral("全子機"));
    EXPECT_TRUE(w.selection().allSlaves);

    LogWindow& p = item(kPower);
    p.Toolbar1.click(4);
    // Only the entry and the form number are compared; the mode after the last colon is left open.
    EXPECT_TRUE(opened.last().startsWith(QStringLiteral("Open_Pwr_Day_Log:42:"))) << opened.last().toStdString();
}

// ---- Erase of a year ------------------------------------------------------

class LogErase : public logwin::LogWindowTest {
protected:
    // Logs of channels 05 and 06 in 2013 and of channel 05 in 2012, and a
    // file of another kind, under `root` (C:\GRP01\ZRk).
    void tree(const QString& root) {
        // Eight files, of which an erase of channel 05 in 2013 takes the first four. The
        // lower-case ".txt" among them shows that the case of the extension does not matter. The
        // other four differ in extension, channel or year.
        for (const QString& f :
             {QStringLiteral("Y2013\\DAY\\CH05\\m01d05.TXT"), QStringLiteral("Y2013\\DAY\\CH05\\m02d01.txt"),
              QStringLiteral("Y2013\\M01\\CH05\\DAY05.TXT"), QStringLiteral("Y2013\\M12\\CH05\\MnLog.TXT"),
              QStringLiteral("Y2013\\M01\\CH05\\note.DAT"), QStringLiteral("Y2013\\DAY\\CH06\\m01d05.TXT"),
              QStringLiteral("Y2012\\DAY\\CH05\\m01d05.TXT"), QStringLiteral("Y2012\\M01\\CH05\\DAY05.TXT")})
            t.writeRaw(root + u'\\' + f, "x\r\n");
    }
    // Names the files still there, in the order tree() lists them. The two lists must stay the
    // same, or a file would go unnoticed.
    QStringList left(const QString& root) {
        QStringList out;
        for (const QString& f :
             {QStringLiteral("Y2013\\DAY\\CH05\\m01d05.TXT"), QStringLiteral("Y2013\\DAY\\CH05\\m02d01.txt"),
              QStringLiteral("Y2013\\M01\\CH05\\DAY05.TXT"), QStringLiteral("Y2013\\M12\\CH05\\MnLog.TXT"),
              QStringLiteral("Y2013\\M01\\CH05\\note.DAT"), QStringLiteral("Y2013\\DAY\\CH06\\m01d05.TXT"),
              QStringLiteral("Y2012\\DAY\\CH05\\m01d05.TXT"), QStringLiteral("Y2012\\M01\\CH05\\DAY05.TXT")})
            if (app().files.exists(root + u'\\' + f)) out << f;
        return out;
    }
    static const QStringList kKept;
};

// In the order of left(), since the lists are compared element by element.
const QStringList LogErase::kKept{"Y2013\\M01\\CH05\\note.DAT", "Y2013\\DAY\\CH06\\m01d05.TXT",
                                  "Y2012\\DAY\\CH05\\m01d05.TXT", "Y2012\\M01\\CH05\\DAY05.TXT"};

TEST_F(LogErase, OneChannelOfOneYearPerFamilyFoldersStay) {
    struct Case {
        const Opener* opener;
        QString root, panel, question;
    };
    const Case cases[] = {
        {&kAircon, "C:\\GRP01\\ZR1", "13年 GRP01　CH05のﾃﾞｰﾀ消去", "13年 GRP01_CH05の子機データを消去します"},
        {&kTemperature, "C:\\GRP01\\ZR3", "13年 GRP01　CH05のﾃﾞｰﾀ消去", "13年 GRP01_CH05の子機データを消去します"},
        {&kPower, "C:\\GRP01\\ZR2", "13年 GRP01　TR05のﾃﾞｰﾀ消去", "13年 GRP01_TR05のデータを消去します"},
    };
    // All three families are filled before the first erase, so each erase can also be shown to
    // leave the families after it alone.
    for (const Case& c : cases) tree(c.root);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.opener->name);
        LogWindow& w = openAt(*c.opener, QDateTime(QDate(2013, 3, 10), QTime(10, 5)));
        pick(w, 5);
        prompts().clear();
        // Cancel first: nothing goes, the panel empties.
        t.dialogs().answers = {core::Answer::Cancel};
        // The panel is checked while the question is open because it is empty again after the
        // cancel. The hook refers to locals of this pass and is taken out before the second click.
        t.dialogs().whileOpen = [&](const core::Prompt&) { EXPECT_EQ(w.StatusBar1.Panel(2), c.panel); };
        w.Toolbar1.click(5);
        t.dialogs().whileOpen = nullptr;
        EXPECT_EQ(left(c.root).size(), 8);
        EXPECT_EQ(w.StatusBar1.Panel(2), QString());
        w.Toolbar1.click(5);
        ASSERT_EQ(prompts().size(), 2u);
        EXPECT_EQ(prompts()[1].text, c.question);
        EXPECT_EQ(prompts()[1].title, QStringLiteral("ﾃﾞｰﾀの消去"));
        EXPECT_EQ(prompts()[1].buttons, core::Buttons::OKCancel);
        EXPECT_EQ(left(c.root), LogErase::kKept);
        // Only the later cases: the earlier ones have already been erased.
        for (size_t j = i + 1; j < std::size(cases); ++j) EXPECT_EQ(left(cases[j].root).size(), 8);
        // MnLog.TXT was the only file in this folder, so an emptied folder is kept too.
        EXPECT_TRUE(app().files.isDir(c.root + QStringLiteral("\\Y2013\\M12\\CH05")));
        EXPECT_EQ(mainPanel(), QStringLiteral("消去完了"));
        EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("　消去完了"));
        // The first two cases share form 13; closing it makes the next item load the window afresh
        // in its own mode.
        app().forms.unload(c.opener->number);
    }
}

TEST_F(LogErase, AllSlavesTakeTheConfiguredCountNotTheRange) {
    tree(QStringLiteral("C:\\GRP01\\ZR2"));
    open(QDateTime(QDate(2013, 3, 10), QTime(10, 5)));
    // No channels at all: the question and the closing texts still come, but no file goes.
    g().Max_Ch_Pwr = QStringLiteral("00");
    LogWindow& w = item(kPower);
    w.Command1.click();
    w.Toolbar1.click(5);
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0].text, QStringLiteral("13年 GRP01のすべての子機データを消去します"));
    EXPECT_EQ(left(QStringLiteral("C:\\GRP01\\ZR2")).size(), 8);
    EXPECT_EQ((QStringList{mainPanel(), w.StatusBar1.Panel(2)}), (QStringList{"消去完了", "　消去完了"}));

    tree(QStringLiteral("C:\\GRP01\\ZR1"));
    // Six channels take in both 05 and 06, so unlike the single-channel erase this one also
    // removes the file of CH06.
    g().Max_Ch_Aircon = QStringLiteral("06");
    LogWindow& a = item(kAircon);
    a.Command1.click();
    logwin::LogWindowTest::side(a, 2);
    // Were the range used, only channels 1 and 2 would be erased and all eight files would remain.
    pick(a, 2);  // a range end below the channels that are erased
    t.dialogs().whileOpen = [&](const core::Prompt&) {
        EXPECT_EQ(a.StatusBar1.Panel(2), QStringLiteral("13年 GRP01 全子機ﾃﾞｰﾀの消去"));
    };
    a.Toolbar1.click(5);
    EXPECT_EQ(prompts().back().text, QStringLiteral("13年 GRP01_全ＣＨ子機のデータを消去します"));
    EXPECT_EQ(prompts().back().title, QStringLiteral("  全CHﾃﾞｰﾀの消去"));
    EXPECT_EQ(
        left(QStringLiteral("C:\\GRP01\\ZR1")),
        (QStringList{"Y2013\\M01\\CH05\\note.DAT", "Y2012\\DAY\\CH05\\m01d05.TXT", "Y2012\\M01\\CH05\\DAY05.TXT"}));
    EXPECT_TRUE(a.selection().allSlaves);
}

// A file on a read-only disk stays and is named; the other files still go.
TEST_F(LogErase, AFileThatCannotBeDeletedIsNamedAndTheRestGo) {
    // M03 is not among the folders of tree(), so left() does not see this file and it is checked
    // by itself.
    const QString month = QStringLiteral("C:\\GRP01\\ZR1\\Y2013\\M03\\CH05");
    tree(QStringLiteral("C:\\GRP01\\ZR1"));
    QDir().mkpath(t.real(month));
    // A disk of its own is mounted on the folder, which must exist first. Read-only then stops a
    // delete even for root, which file permissions would not.
    testkit::SmallFs fs(t.real(month));
    if (!fs.mounted()) GTEST_SKIP() << fs.reason().toStdString();
    // Written before the remount, as nothing can be created there afterwards.
    t.writeRaw(month + QStringLiteral("\\DAY10.TXT"), "x\r\n");
    if (::mount(nullptr, t.real(month).toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        GTEST_SKIP() << "cannot make the small disk read-only";
    LogWindow& w = openAt(kAircon, QDateTime(QDate(2013, 3, 10), QTime(10, 5)));
    pick(w, 5);
    w.Toolbar1.click(5);
    // The question comes first, then the message naming the file.
    ASSERT_EQ(prompts().size(), 2u);
    EXPECT_EQ(prompts()[1].text,
              QStringLiteral("消去できないファイルがあります\n") + month + QStringLiteral("\\DAY10.TXT"));
    EXPECT_EQ(prompts()[1].buttons, core::Buttons::OK);
    EXPECT_TRUE(app().files.exists(month + QStringLiteral("\\DAY10.TXT")));
    EXPECT_EQ(left(QStringLiteral("C:\\GRP01\\ZR1")), LogErase::kKept);
    // The closing text is the same as after a full erase; only the message tells of the file that
    // stayed.
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("　消去完了"));
}

}  // namespace
