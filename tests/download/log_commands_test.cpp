// The month, one-day and range downloads of the air-conditioner (and
// temperature) and power log windows: the request on the wire, the work-file
// headers, the folders, the days and stop point of the transfer, the texts
// the operator reads; and what refuses them (a reversed range, a closed
// port, all-slaves mode, a busy console, a cancelled question).
#include <gtest/gtest.h>

#include "log_window_support.h"

namespace {

using download::LogCommand;
using logwin::kAircon;
using logwin::kPower;
using logwin::kTemperature;
using logwin::LogWindow;
using logwin::Opener;

// Runs the month, day and range commands of the air-conditioner, temperature and power windows and
// checks the request, files, transfer state and texts that follow. A table of cases feeds one
// parameterised test, which opens the console at the row's time, picks channel and dates, turns on
// all-slaves mode where asked, clicks the button and compares the outcome. The other tests cover
// refusals and the progress bars of other windows. The selection must be complete before the
// click, since the command works from it, and sent frames and prompts pile up, so tests that count
// them empty both first.
QDateTime at(int y, int m, int d, int hh = 10, int mn = 5) { return QDateTime(QDate(y, m, d), QTime(hh, mn)); }

// Inputs come first, up to allTo, and the expected outcome after them. A valid `to` makes the row
// a range and a nonzero allFrom adds all-slaves mode, so AllSlavesThreeToFive sets both. nowDD is
// an input too, but sits last with a default so that the other rows can leave it out.
struct Cmd {
    const char* name;
    const Opener* opener;
    QDateTime now;
    LogCommand command;
    int ch;              // picked in the list (individual mode)
    QDate day;           // calendar: the month's day, the day, or the range start
    QDate to;            // range end
    int allFrom, allTo;  // all-slaves channels (0: individual mode)
    // E101GL050301AA1013 reads channel 05, month 03, first day 01, then 10 days and year 13. In
    // these rows AA goes with a month of the clock's year and AC with one of an earlier year, as
    // in February 2012. A day or range request has BB and no day count: E101GL050310BB13 is 10
    // March 2013.
    const char* frame;   // between STX and ETX
    // The day file starts with the first day requested, so a month gives 13/03/01 even on the
    // tenth. An empty monHeader means that no month file may exist.
    QString dayHeader, monHeader, folder;
    // A range counts 1 day here because its first request covers just the start day. The stop slot
    // is a half hour of the clock's time, whatever day is asked for: 10:05 and 10:30 both give 20,
    // 10:31 gives 21, and 0:05 gives 0. A half hour thus counts from the minute after it ends.
    int days, stopSlot;
    QString question, title, windowPanel, mainPanel;
    int progressMax, progressValue;
    // Null leaves the master clock as the console set it. With "00" the current month still asks
    // for one day, AA01 on the wire and days 1, instead of none.
    const char* nowDD = nullptr;  // the master clock's day, when it differs
};

// The leading underscore joins the text to a channel prefix that the row supplies, CH05 for
// air-conditioners or TR05 for power meters.
const QString kMonthAsk = QStringLiteral("_子機月間ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞを開始ます");
const QString kDayAsk = QStringLiteral("_子機一日ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞを開始します");
const QString kMonthTitle = QStringLiteral("子機月間ﾃﾞｰﾀ取得開始");
const QString kDayTitle = QStringLiteral("子機一日ﾃﾞｰﾀ取得開始");
const QString kRangeAsk = QStringLiteral("指定範囲のﾀﾞｳﾝﾛｰﾄﾞを開始します");
const QString kRangeTitle = QStringLiteral("指定範囲 子機ﾃﾞｰﾀ取得開始");
const QString kAllAsk = QStringLiteral("全子機ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞを開始します");
const QString kAllTitle = QStringLiteral("全子機 ﾃﾞｰﾀ取得開始");
// Ends inside the year, so a row goes on with its two digits: "13\\M03\\CH05" completes Y2013.
const QString kZR1 = QStringLiteral("C:\\GRP01\\ZR1\\Y20");
const QString kZR2 = QStringLiteral("C:\\GRP01\\ZR2\\Y20");
const QString kAcMonth = QStringLiteral("子機一ヶ月ﾃﾞｰﾀの取得");
const QString kAcDay = QStringLiteral("子機一日ﾃﾞｰﾀの取得");

// One row a case: a table reads best one line a row.
// clang-format off
const Cmd kCmds[] = {
    // Air-conditioner slaves.
    {"MarchOnTheTenth", &kAircon, at(2013, 3, 10), LogCommand::Month, 5, {2013, 3, 10}, {}, 0, 0, "E101GL050301AA1013",
     "13/03/01", "13/03", kZR1 + "13\\M03\\CH05", 10, 20, "CH05" + kMonthAsk, kMonthTitle, "CH_05 " + kAcMonth, kAcMonth, 33, 1},
    {"LeapFebruary", &kAircon, at(2013, 3, 10), LogCommand::Month, 5, {2012, 2, 14}, {}, 0, 0, "E101GL050201AC2912",
     "12/02/01", "12/02", kZR1 + "12\\DAY\\CH05", 29, 20, "CH05" + kMonthAsk, kMonthTitle, "CH_05 " + kAcMonth, kAcMonth, 33, 1},
    {"CommonFebruary", &kAircon, at(2013, 3, 10), LogCommand::Month, 5, {2013, 2, 1}, {}, 0, 0, "E101GL050201AA2813",
     "13/02/01", "13/02", kZR1 + "13\\M02\\CH05", 28, 20, "CH05" + kMonthAsk, kMonthTitle, "CH_05 " + kAcMonth, kAcMonth, 33, 1},
    {"SameMonthOfLastYear", &kAircon, at(2013, 3, 10), LogCommand::Month, 5, {2012, 3, 10}, {}, 0, 0, "E101GL050301AC3112",
     "12/03/01", "12/03", kZR1 + "12\\M03\\CH05", 31, 20, "CH05" + kMonthAsk, kMonthTitle, "CH_05 " + kAcMonth, kAcMonth, 33, 1},
    {"MasterDayZero", &kAircon, at(2013, 3, 10), LogCommand::Month, 5, {2013, 3, 10}, {}, 0, 0, "E101GL050301AA0113",
     "13/03/01", "13/03", kZR1 + "13\\M03\\CH05", 1, 20, "CH05" + kMonthAsk, kMonthTitle, "CH_05 " + kAcMonth, kAcMonth, 33, 1, "00"},
    {"HalfPastTen", &kAircon, at(2013, 3, 10, 10, 30), LogCommand::Day, 5, {2013, 3, 10}, {}, 0, 0, "E101GL050310BB13",
     "13/03/10", "", kZR1 + "13\\DAY\\CH05", 1, 20, "CH05" + kDayAsk, kDayTitle, "CH_05 " + kAcDay, kAcDay, 50, 1},
    {"OneMinuteLater", &kAircon, at(2013, 3, 10, 10, 31), LogCommand::Day, 5, {2013, 3, 10}, {}, 0, 0, "E101GL050310BB13",
     "13/03/10", "", kZR1 + "13\\M03\\CH05", 1, 21, "CH05" + kDayAsk, kDayTitle, "CH_05 " + kAcDay, kAcDay, 50, 1},
    {"AfterMidnight", &kAircon, at(2013, 3, 10, 0, 5), LogCommand::Day, 5, {2013, 3, 10}, {}, 0, 0, "E101GL050310BB13",
     "13/03/10", "", kZR1 + "13\\M03\\CH05", 1, 0, "CH05" + kDayAsk, kDayTitle, "CH_05 " + kAcDay, kAcDay, 50, 1},
    {"FifthOfJanuary", &kAircon, at(2013, 3, 10), LogCommand::Day, 7, {2013, 1, 5}, {}, 0, 0, "E101GL070105BB13",
     "13/01/05", "", kZR1 + "13\\M01\\CH07", 1, 20, "CH07" + kDayAsk, kDayTitle, "CH_07 " + kAcDay, kAcDay, 50, 1},
    {"RangeOverNewYear", &kAircon, at(2013, 3, 10), LogCommand::Range, 5, {2012, 12, 28}, {2013, 1, 3}, 0, 0,
     "E101GL051228BB12", "12/12/28", "", kZR1 + "12\\M12\\CH05", 1, 20, "CH05" + kRangeAsk, kRangeTitle,
     "CH_05 選択範囲のﾀﾞｳﾝﾛｰﾄ", "選択範囲のﾀﾞｳﾝﾛｰﾄ", 33, 0},
    {"AllSlavesThreeToFive", &kAircon, at(2013, 3, 10), LogCommand::Range, 1, {2013, 3, 8}, {2013, 3, 9}, 3, 5,
     "E101GL030308BB13", "13/03/08", "", kZR1 + "13\\M03\\CH03", 1, 20, kAllAsk, kAllTitle, "CH_03 選択範囲のﾀﾞｳﾝﾛｰﾄ",
     "全子機データのﾀﾞｳﾝﾛｰﾄ", 33, 0},
    // Temperature sensors through the same window.
    {"TemperatureMonth", &kTemperature, at(2013, 3, 10), LogCommand::Month, 5, {2013, 3, 10}, {}, 0, 0,
     "E101TL050301AA1013", "13/03/01", "13/03", "C:\\GRP01\\ZR3\\Y2013\\M03\\CH05", 10, 20,
     "CH05_月間温度ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞを開始ます", "月間温度ﾃﾞｰﾀ取得開始", "CH_05 一ヶ月温度ﾃﾞｰﾀの取得", "一ヶ月温度ﾃﾞｰﾀの取得", 33, 1},
    {"TemperatureDay", &kTemperature, at(2013, 3, 10), LogCommand::Day, 7, {2013, 1, 5}, {}, 0, 0, "E101TL070105BB13",
     "13/01/05", "", "C:\\GRP01\\ZR3\\Y2013\\DAY\\CH07", 1, 20, "CH07_一日温度ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞを開始します",
     "一日温度ﾃﾞｰﾀ取得開始", "CH_07 一日温度ﾃﾞｰﾀの取得", "一日温度ﾃﾞｰﾀの取得", 50, 1},
    {"TemperatureAllSlaves", &kTemperature, at(2013, 3, 10), LogCommand::Range, 1, {2013, 3, 8}, {2013, 3, 9}, 3, 5,
     "E101TL030308BB13", "13/03/08", "", "C:\\GRP01\\ZR3\\Y2013\\DAY\\CH03", 1, 20, kAllAsk, "全子機温度 ﾃﾞｰﾀ取得開始",
     "CH_03 選択範囲のﾀﾞｳﾝﾛｰﾄﾞ", "全子機データのﾀﾞｳﾝﾛｰﾄ", 33, 0},
    // Power meters: the main panel stays as the menu left it for a month or a day.
    {"PowerMarchOnTheTenth", &kPower, at(2013, 3, 10), LogCommand::Month, 5, {2013, 3, 10}, {}, 0, 0,
     "E201GP050301AA1013", "13/03/01", "13/03", kZR2 + "13\\M03\\CH05", 10, 20, "TR05" + kMonthAsk, kMonthTitle, kAcMonth,
     "電力計測ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞ", 33, 0},
    {"PowerLeapFebruary", &kPower, at(2013, 3, 10), LogCommand::Month, 5, {2012, 2, 1}, {}, 0, 0, "E201GP050201AC2912",
     "12/02/01", "12/02", kZR2 + "12\\DAY\\CH05", 29, 20, "TR05" + kMonthAsk, kMonthTitle, kAcMonth,
     "電力計測ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞ", 33, 0},
    {"PowerFifthOfJanuary", &kPower, at(2013, 3, 10, 10, 31), LogCommand::Day, 7, {2013, 1, 5}, {}, 0, 0,
     "E201GP070105BB13", "13/01/05", "", kZR2 + "13\\M01\\CH07", 1, 21, "TR07" + kDayAsk, kDayTitle, kAcDay,
     "電力計測ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞ", 50, 1},
    {"PowerRangeOverNewYear", &kPower, at(2013, 3, 10), LogCommand::Range, 5, {2012, 12, 28}, {2013, 1, 3}, 0, 0,
     "E201GP051228BB12", "12/12/28", "", kZR2 + "12\\M12\\CH05", 1, 20, "CH05" + kRangeAsk, kRangeTitle,
     "TR_05 選択範囲のﾀﾞｳﾝﾛｰﾄ", "選択範囲のﾀﾞｳﾝﾛｰﾄ", 33, 1},
    {"PowerAllSlavesThreeToFive", &kPower, at(2013, 3, 10), LogCommand::Range, 1, {2013, 3, 8}, {2013, 3, 9}, 3, 5,
     "E201GP030308BB13", "13/03/08", "", kZR2 + "13\\DAY\\CH03", 1, 20, kAllAsk, kAllTitle, "TR_03 選択範囲のﾀﾞｳﾝﾛｰﾄ",
     "全子機データのﾀﾞｳﾝﾛｰﾄ", 33, 1},
};
// clang-format on

void PrintTo(const Cmd& c, std::ostream* os) { *os << c.name; }

class LogCommandTest : public logwin::LogWindowTest {
protected:
    // The console at `now` with 40 channels of each family and a record for channel 3.
    void prepare(const QDateTime& now) {
        open(now);
        // The upper limit for a channel range; the refused range from 3 to 41 depends on this 40.
        g().Max_Ch_Aircon = g().Max_Ch_Pwr = QStringLiteral("40");
        // The correction 1030 and the fan current 1_A come back as the numbers 1030 and 1 when an
        // all-slaves run starts at channel 3.
        channel(3, QStringLiteral("AC3"), QString(), QStringLiteral("1030"), QStringLiteral("1_A"));
    }
    LogWindow& openWith(const Opener& o, const QDateTime& now) {
        prepare(now);
        return item(o);
    }
    // The toolbar button of a command in this window.
    static int button(const LogWindow& w, LogCommand c) {
        // Looks the command up in the window's own button table, so the tests hold no fixed button
        // numbers. Toolbar buttons count from 1, hence the position plus one; a window without the
        // command gives 0.
        const auto& b = w.desc().buttons;
        for (size_t i = 0; i < b.size(); ++i)
            if (b[i].command == c) return static_cast<int>(i) + 1;
        return 0;
    }
    static void run(LogWindow& w, LogCommand c) { w.Toolbar1.click(button(w, c)); }
    // Command1 toggles the mode, so the window must be in individual mode on entry; a second click
    // would switch back. side() chooses which end of the range the next pick() fills, 1 for the
    // start and 2 for the end, so each side goes before its pick.
    void allSlaves(LogWindow& w, int from, int to) {
        w.Command1.click();
        side(w, 1);
        pick(w, from);
        side(w, 2);
        pick(w, to);
    }
    // Either work file is enough to show that a command went past its checks and began to prepare.
    bool seeded() { return app().files.exists(download::kKokiDayFile) || app().files.exists(download::kKokiMonFile); }
};

class LogCommandTable : public LogCommandTest, public ::testing::WithParamInterface<Cmd> {};

TEST_P(LogCommandTable, RequestFilesAndTextsOfTheCommand) {
    const Cmd& c = GetParam();
    LogWindow& w = openWith(*c.opener, c.now);
    // Set after the console has opened with its own clock and before the click, which is when the
    // day count is worked out.
    if (c.nowDD) g().Now_DD = QString::fromLatin1(c.nowDD);
    pick(w, c.ch);
    if (c.to.isValid())
        range(w, c.day, c.to);
    else
        w.MonthView1.click(c.day);
    if (c.allFrom) allSlaves(w, c.allFrom, c.allTo);
    // Drops what opening and selecting have sent or asked, so the counts below belong to this one
    // command.
    frames();
    prompts().clear();
    run(w, c.command);

    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0].text, c.question);
    EXPECT_EQ(prompts()[0].title, c.title);
    EXPECT_EQ(prompts()[0].buttons, core::Buttons::OKCancel);
    EXPECT_EQ(prompts()[0].icon, core::Icon::Warning);
    EXPECT_EQ(frames(), QList<QByteArray>{req(c.frame)});
    EXPECT_EQ(lines(download::kKokiDayFile), QStringList{c.dayHeader});
    if (c.monHeader.isEmpty()) {
        EXPECT_FALSE(app().files.exists(download::kKokiMonFile));
    } else {
        EXPECT_EQ(lines(download::kKokiMonFile), QStringList{c.monHeader});
    }
    // Rows of the same command name different folders: MarchOnTheTenth looks for M03 and
    // LeapFebruary for DAY. Together they show that a command makes both kinds.
    EXPECT_TRUE(app().files.isDir(c.folder)) << c.folder.toStdString();
    const core::Transfer& x = g().Xfer;
    EXPECT_EQ((std::pair{x.days, x.stopSlot}), (std::pair{c.days, c.stopSlot}));
    EXPECT_EQ(x.range, c.to.isValid());
    if (x.range) {
        EXPECT_EQ((std::pair{x.rangeFrom, x.rangeTo}), (std::pair{c.day, c.to}));
    }
    EXPECT_EQ(x.allSlaves, c.allFrom != 0);
    if (x.allSlaves) {
        EXPECT_EQ((std::pair{x.channel, x.chTo}), (std::pair{c.allFrom, c.allTo}));
    }
    // The correction of the first channel of the run comes from its own record.
    if (x.allSlaves && x.family == core::LogFamily::Aircon) {
        // Channel 5 was picked last, as the end of the run, and has no record here. Getting 1030
        // and 1 shows that the lookup used channel 3, where the run starts.
        EXPECT_EQ((std::pair{x.coef, x.fanCurrent}), (std::pair{1030, 1}));
    }
    EXPECT_EQ(g().Dl_State, 2);
    EXPECT_EQ(w.StatusBar1.Panel(2), c.windowPanel);
    EXPECT_EQ(mainPanel(), c.mainPanel);
    EXPECT_EQ((std::pair{w.ProgressBar1.Max(), w.ProgressBar1.Value()}), (std::pair{c.progressMax, c.progressValue}));
    // Polling stands still while the transfer has the line.
    EXPECT_FALSE(form1().Timer5.Enabled());
}

// The row's name becomes the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Commands, LogCommandTable, ::testing::ValuesIn(kCmds),
                         [](const auto& info) { return std::string(info.param.name); });

// A range that cannot end: refused before the question, nothing prepared.
TEST_F(LogCommandTest, ReversedRangesAreRefusedByOneCheck) {
    struct Case {
        const char* name;
        const Opener* opener;
        QDate from, to;
        int allFrom, allTo;  // 0: individual mode
    };
    // Each row breaks one rule. PowerChannelsReversed has equal dates, which are a valid range of
    // one day, so that the channels 12 to 11 alone cause the refusal; EndBeyondTheCount runs
    // forward but passes channel 40.
    const Case cases[] = {
        {"DatesReversed", &kAircon, {2013, 3, 9}, {2013, 3, 8}, 0, 0},
        {"ChannelsReversed", &kAircon, {2013, 3, 8}, {2013, 3, 9}, 5, 3},
        {"EndBeyondTheCount", &kAircon, {2013, 3, 8}, {2013, 3, 9}, 3, 41},
        {"PowerDatesReversed", &kPower, {2013, 1, 1}, {2012, 12, 31}, 0, 0},
        {"PowerChannelsReversed", &kPower, {2013, 3, 8}, {2013, 3, 8}, 12, 11},
    };
    prepare(at(2013, 3, 10));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogWindow& w = item(*c.opener);
        range(w, c.from, c.to);
        if (c.allFrom) allSlaves(w, c.allFrom, c.allTo);
        frames();
        prompts().clear();
        run(w, LogCommand::Range);
        ASSERT_EQ(prompts().size(), 1u);
        EXPECT_EQ(prompts()[0].text, QStringLiteral("範囲指定が正しくありません"));
        EXPECT_EQ(prompts()[0].title, QStringLiteral("範囲選択"));
        EXPECT_EQ(prompts()[0].buttons, core::Buttons::OK);
        EXPECT_EQ(prompts()[0].icon, core::Icon::Warning);
        EXPECT_TRUE(frames().isEmpty());
        EXPECT_EQ(g().Dl_State, 0);
        EXPECT_FALSE(seeded());
        // The next case needs a new window in individual mode, because allSlaves() toggles the
        // mode and would otherwise turn it off.
        app().forms.unload(c.opener->number);
    }
}

// A closed port is refused by the port rule after the question, before
// anything is prepared; polling goes on.
TEST_F(LogCommandTest, ClosedPortStartsNothing) {
    prepare(at(2013, 3, 10));
    for (const Opener* o : {&kAircon, &kPower}) {
        SCOPED_TRACE(o->name);
        LogWindow& w = item(*o);
        // Closed after the window is open, so that the command itself meets the closed port.
        app().port->setPortOpen(false);
        prompts().clear();
        run(w, LogCommand::Month);
        // The start question comes first and is accepted, then the failure text; the check below
        // reads the second entry.
        ASSERT_EQ(prompts().size(), 2u);
        EXPECT_EQ(prompts()[1].text, QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"));
        EXPECT_EQ(g().Dl_State, 0);
        EXPECT_FALSE(seeded());
        EXPECT_FALSE(app().files.exists(o->number == 13 ? QStringLiteral("C:\\GRP01\\ZR1\\Y2013")
                                                        : QStringLiteral("C:\\GRP01\\ZR2\\Y2013")));
        EXPECT_TRUE(form1().Timer5.Enabled());
        EXPECT_EQ(w.ProgressBar1.Value(), 0);
        // Opened again so that the next window starts from the same state as the first.
        app().port->setPortOpen(true);
        app().forms.unload(o->number);
    }
}

// A month or a day is of one picked channel; Cancel, and a job between two
// of its steps, leave everything as it was.
TEST_F(LogCommandTest, AllSlavesCancelAndABusyConsoleStartNothing) {
    prepare(at(2013, 3, 10));
    for (const Opener* o : {&kAircon, &kPower}) {
        SCOPED_TRACE(o->name);
        LogWindow& w = item(*o);
        frames();
        prompts().clear();
        // In all-slaves mode the month and day commands do nothing at all, not even ask. The
        // second click on Command1 returns to individual mode for the steps that follow.
        w.Command1.click();
        run(w, LogCommand::Month);
        run(w, LogCommand::Day);
        EXPECT_TRUE(prompts().empty());
        w.Command1.click();
        // Used up by the day command below; the month command after it is refused before its
        // question, so it needs no answer.
        t.dialogs().answers = {core::Answer::Cancel};
        run(w, LogCommand::Day);
        // A nonempty Auto_Seq marks a job under way although Dl_State is still 0, so a check of
        // Dl_State alone would let this command through.
        g().Auto_Seq = QStringLiteral("KLG3");
        run(w, LogCommand::Month);
        g().Auto_Seq.clear();
        // One entry is the cancelled question and the other the busy notice.
        ASSERT_EQ(prompts().size(), 2u);
        EXPECT_EQ(prompts()[1].text, QStringLiteral("ﾃﾞｰﾀ取得中"));
        EXPECT_TRUE(frames().isEmpty());
        EXPECT_EQ(g().Dl_State, 0);
        EXPECT_FALSE(seeded());
        app().forms.unload(o->number);
    }
}

// The download windows of the other families show no progress of this one:
// open ones go back to 0, closed ones are not created for it.
TEST_F(LogCommandTest, OtherWindowsBarsGoBackOnlyWhenOpen) {
    LogWindow& w = openWith(kAircon, at(2013, 3, 10));
    auto& loads = app().forms.show<logtest::ShownLog<49>>();
    loads.progress = 12;
    pick(w, 5);
    run(w, LogCommand::Month);
    EXPECT_EQ(loads.progress, 0);
    // Resetting the bars must not load a window as a side effect; number 30 was never opened here.
    EXPECT_FALSE(app().forms.loaded(30));
    // The request still goes out after the other bars are reset. Only the last frame is compared,
    // as earlier traffic was not emptied in this test.
    EXPECT_EQ(lastFrame(), req("E101GL050301AA1013"));
}

}  // namespace
