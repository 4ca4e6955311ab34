// The daily job over several nights: a month the master never delivers
// whole, and more months owed than one job fetches.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include "job_site.h"
#include "sim/demand.h"
#include "sim_model.h"

namespace {

using jobsite::Site;

const QDate kToday(2026, 12, 17);
constexpr int kJobMs = 40 * 60 * 1000;
// The failed jobs in a row, kept beside LOGDAY.TXT.
const QString kLogMiss = QStringLiteral("C:\\ZRDAT\\LOGMISS.TXT");

int requestsOf(const Site& s, const QByteArray& body) {
    int n = 0;
    for (const auto& r : s.master.requests()) n += r.body == body;
    return n;
}

int dayRequests(const Site& s) {
    int n = 0;
    for (const auto& r : s.master.requests()) n += r.body.startsWith("DMD");
    return n;
}

// The night's job asks for a month (October unless said), the master falls
// silent in the middle of its answer and the job gives up; the line then
// comes back.
void failOctober(Site& s, const QByteArray& request = "DMM1261001") {
    const int before = requestsOf(s, request);
    // The night's check runs a minute after the period end labelled 02:00.
    ASSERT_TRUE(s.runUntil([&] { return requestsOf(s, request) > before; }, 20 * 60 * 1000));
    s.run(300);
    s.master.command(QStringLiteral("silence on"));
    ASSERT_TRUE(s.runUntil([&] { return !download::Is_Busy(s.t.app()); }, 60000));
    s.master.command(QStringLiteral("silence off"));
}

QString givenUp(const char* from, const char* to, const char* what = "ﾃﾞｰﾀ") {
    return QStringLiteral("自動ﾀﾞｳﾝﾛｰﾄﾞが3回続けて完了しませんでした。\n%1 から %2 までの%3は取得できていません。\n"
                          "手動でﾀﾞｳﾝﾛｰﾄﾞしてください。")
        .arg(QLatin1String(from), QLatin1String(to), QString::fromUtf8(what));
}

QString panel2(Site& s) { return s.t.app().form1()->StatusBar1.Panel(2); }

// Clicks panel 2 of the main window's status bar as the operator would.
void clickPanel2(Site& s) {
    const QString text = panel2(s);
    for (QLabel* l : s.t.app().form1()->StatusBar1.widget()->findChildren<QLabel*>())
        if (l->text() == text) return QTest::mouseClick(l, Qt::LeftButton);
    ADD_FAILURE() << "no panel shows " << qPrintable(text);
}

TEST(DailyJobNights, AMonthThatNeverCompletesIsGivenUpOnTheThirdNight) {
    Site s;
    const QString failed = QStringLiteral("DM3  ﾀﾞｳﾝﾛｰﾄﾞ 不良");
    s.start(QDateTime(kToday, QTime(2, 5)));
    failOctober(s);
    EXPECT_EQ(panel2(s), failed);
    EXPECT_EQ(s.t.readRaw(kLogMiss), QByteArray("2026/10/05,1\r\n"));

    // The day's downloads fetch today and leave the failure on show until
    // the operator clicks it away.
    s.clock(QDateTime(kToday, QTime(9, 55)));
    const int days = dayRequests(s);
    s.run(5 * 60 * 1000);
    EXPECT_GT(dayRequests(s), days);
    EXPECT_FALSE(download::Is_Busy(s.t.app()));
    EXPECT_EQ(panel2(s), failed);
    testkit::snap(s.t.app().form1()->widget(), QStringLiteral("job_failed_panel"));
    clickPanel2(s);
    EXPECT_EQ(panel2(s), QStringLiteral("Tolvane_Viewer"));
    s.clock(QDateTime(kToday, QTime(21, 25)));
    s.run(5 * 60 * 1000);
    EXPECT_EQ(s.t.readRaw(download::kLogDay), QByteArray("2026/10/05\r\n"));

    // The second night, in the same run.
    s.clock(QDateTime(kToday.addDays(1), QTime(2, 20)));
    failOctober(s);
    EXPECT_EQ(s.t.readRaw(kLogMiss), QByteArray("2026/10/05,2\r\n"));
    EXPECT_TRUE(s.t.dialogs().prompts.empty());

    // The console restarted before the third, which gives October up, and
    // October only.
    s.kill();
    s.start(QDateTime(kToday.addDays(2), QTime(2, 20)));
    failOctober(s);
    s.run(100);
    ASSERT_EQ(s.t.dialogs().prompts.size(), 1u);
    const core::Prompt& box = s.t.dialogs().prompts.front();
    EXPECT_EQ(box.text, QStringLiteral("自動ﾀﾞｳﾝﾛｰﾄﾞが3回続けて完了しませんでした。\n"
                                       "2026/10/05 から 2026/10/31 までのﾃﾞｰﾀは取得できていません。\n"
                                       "手動でﾀﾞｳﾝﾛｰﾄﾞしてください。"));
    EXPECT_EQ(box.title, QStringLiteral("ダウンロード不良"));
    EXPECT_EQ(box.icon, core::Icon::Warning);
    EXPECT_EQ(s.t.readRaw(download::kLogDay), QByteArray("2026/11/01\r\n"));
    EXPECT_FALSE(s.t.app().files.exists(kLogMiss));
    EXPECT_FALSE(download::Is_Busy(s.t.app()));

    // From now on the job goes by the new day: the next night asks for
    // November, and the box is not shown again.
    s.clock(QDateTime(kToday.addDays(3), QTime(2, 20)));
    ASSERT_TRUE(s.runUntil([&] { return requestsOf(s, "DMM1261101") > 0; }, 20 * 60 * 1000));
    EXPECT_EQ(s.t.dialogs().prompts.size(), 1u);
}

// October 10 holds no records and its "DK" is lost in the first answer of
// every night, on a line losing 1 % of the records; each night the master
// falls silent once that answer is well past day 10. No night, nor the move
// on after the third, leaves a day file holding another day's records.
TEST(DailyJobNights, AnEmptyDaysLostEndOverThreeFailingNightsLeavesNoDayUnderAnotherDate) {
    Site s;
    s.master.command(QStringLiteral("dl-short 10 48"));
    auto expectNoDayElsewhere = [&](int night) {
        EXPECT_FALSE(s.t.app().files.exists(download::Dmday_Archive(26, 10, 10))) << night;
        for (int d = 1; d <= 31; ++d) {
            const QString day = download::Dmday_Archive(26, 10, d);
            if (d != 10 && s.filed(day)) {
                EXPECT_EQ(s.t.readRaw(day), simmodel::demandDayFile(QDate(2026, 10, d), 48, sim::kDefaultTargets))
                    << night << " day " << d;
            }
        }
    };
    for (int night = 0; night < 3; ++night) {
        s.master.command(QStringLiteral("dl-lose 1 10 DK"));
        s.master.command(QStringLiteral("random-lose 100 %1").arg(night + 1));
        if (night == 0)
            s.start(QDateTime(kToday, QTime(2, 5)));
        else
            s.clock(QDateTime(kToday.addDays(night), QTime(2, 20)));
        ASSERT_TRUE(s.runUntil(
            [&] {
                const auto& g = s.t.g();
                return g.Xfer.demand() && g.Xfer.mm == 10 && g.Dmnd_DD > 20;
            },
            20 * 60 * 1000));
        s.master.command(QStringLiteral("silence on"));
        ASSERT_TRUE(s.runUntil([&] { return !download::Is_Busy(s.t.app()); }, 60000));
        s.master.command(QStringLiteral("silence off"));
        s.master.command(QStringLiteral("random-lose 0 1"));
        expectNoDayElsewhere(night + 1);
    }
    s.run(100);
    EXPECT_EQ(s.t.readRaw(download::kLogDay), QByteArray("2026/11/01\r\n"));
    ASSERT_EQ(s.t.dialogs().prompts.size(), 1u);
    expectNoDayElsewhere(4);
}

QList<QByteArray> monthsAsked(const Site& s) {
    QList<QByteArray> months;
    for (const auto& r : s.master.requests())
        if (r.body.startsWith("DMM")) months << r.body;
    return months;
}

// The air-conditioner month logs of channel 1 asked for, as "mm".
QList<QByteArray> logMonthsAsked(const Site& s) {
    QList<QByteArray> months;
    for (const auto& r : s.master.requests()) {
        const qsizetype at = r.body.indexOf("GL01");
        if (at >= 0 && r.body.mid(at + 6, 3) == "01A") months << r.body.mid(at + 4, 2);
    }
    return months;
}

// Runs until the job is over and LOGDAY.TXT says `after`.
bool jobLeaves(Site& s, const QByteArray& after) {
    return s.runUntil([&] { return !download::Is_Busy(s.t.app()) && s.t.readRaw(download::kLogDay) == after; }, kJobMs);
}

// The night from 02:20 on, until its job has left LOGDAY.TXT at `after`.
void night(Site& s, const QDate& day, const QByteArray& after) {
    s.clock(QDateTime(day, QTime(2, 20)));
    ASSERT_TRUE(jobLeaves(s, after)) << s.t.readRaw(download::kLogDay).toStdString();
}

// Four months owed: two a night, each with its slave logs, the next night
// going on from the first day not fetched; the current month follows.
TEST(DailyJobNights, TwoMonthsANightAndTheNextNightGoesOn) {
    Site s("2026/08/20\r\n");
    s.start(QDateTime(kToday, QTime(10, 5)));
    ASSERT_TRUE(jobLeaves(s, "2026/10/01\r\n"));
    // Nothing more that night, nor at the period ends: the day stays owed.
    s.run(35 * 60 * 1000);
    EXPECT_EQ(monthsAsked(s), (QList<QByteArray>{"DMM1260801", "DMM1260901"}));
    EXPECT_EQ(logMonthsAsked(s), (QList<QByteArray>{"08", "09"}));
    EXPECT_EQ(s.t.readRaw(download::kLogDay), QByteArray("2026/10/01\r\n"));
    for (int mm : {8, 9}) EXPECT_TRUE(s.filed(download::Dmday_Archive(26, mm, 30))) << mm;
    EXPECT_FALSE(s.filed(download::Dmday_Archive(26, 10, 1)));

    s.master.clearRequests();
    night(s, kToday.addDays(1), "2026/12/01\r\n");
    EXPECT_EQ(monthsAsked(s), (QList<QByteArray>{"DMM1261001", "DMM1261101"}));
    EXPECT_EQ(logMonthsAsked(s), (QList<QByteArray>{"10", "11"}));
    EXPECT_TRUE(s.filed(QStringLiteral("C:\\GRP01\\ZR1\\Y2026\\M11\\CH01\\DAY30.TXT")));

    // The current month's days, from its first.
    s.master.clearRequests();
    s.clock(QDateTime(kToday.addDays(2), QTime(2, 20)));
    ASSERT_TRUE(s.runUntil([&] { return requestsOf(s, "DMM1261201") > 0; }, 20 * 60 * 1000));
    ASSERT_TRUE(s.runUntil([&] { return !download::Is_Busy(s.t.app()); }, kJobMs));
    EXPECT_TRUE(s.filed(download::Dmday_Archive(26, 12, 18)));
    EXPECT_FALSE(s.t.app().files.exists(kLogMiss));
}

// Every owed month's slave logs, when the job runs on the 1st of a month too.
TEST(DailyJobNights, OwedMonthsBringTheirSlaveLogsOnTheFirstOfAMonth) {
    const QDate first(2026, 12, 1);
    {
        // One month owed: November, then December's first day.
        Site s("2026/11/05\r\n");
        s.start(QDateTime(first, QTime(10, 5)));
        ASSERT_TRUE(jobLeaves(s, "2026/12/01\r\n"));
        EXPECT_EQ(monthsAsked(s), (QList<QByteArray>{"DMM1261101", "DMM1261201"}));
        EXPECT_EQ(logMonthsAsked(s), (QList<QByteArray>{"11", "12"}));
    }
    // Three months owed: September and October on the 1st, November and
    // December the night after.
    Site s("2026/09/05\r\n");
    s.start(QDateTime(first, QTime(10, 5)));
    ASSERT_TRUE(jobLeaves(s, "2026/11/01\r\n"));
    s.run(35 * 60 * 1000);
    EXPECT_EQ(logMonthsAsked(s), (QList<QByteArray>{"09", "10"}));
    s.master.clearRequests();
    night(s, first.addDays(1), "2026/12/02\r\n");
    EXPECT_EQ(monthsAsked(s), (QList<QByteArray>{"DMM1261101", "DMM1261201"}));
    EXPECT_EQ(logMonthsAsked(s), (QList<QByteArray>{"11", "12"}));
}

// The first month in whole, demand and slave logs: a failure in the second
// leaves LOGDAY.TXT past the first, for the next night to go on from.
TEST(DailyJobNights, AMonthInWholeIsPassedWhenTheSecondFails) {
    Site s;
    s.start(QDateTime(kToday, QTime(10, 5)));
    ASSERT_TRUE(s.runUntil([&] { return logMonthsAsked(s).contains("11"); }, kJobMs));
    s.master.command(QStringLiteral("silence on"));
    ASSERT_TRUE(s.runUntil([&] { return !download::Is_Busy(s.t.app()); }, 60000));
    EXPECT_EQ(panel2(s), QStringLiteral("KLG3ADD  ﾀﾞｳﾝﾛｰﾄﾞ 不良"));
    EXPECT_EQ(s.t.readRaw(download::kLogDay), QByteArray("2026/11/01\r\n"));
    EXPECT_EQ(s.t.readRaw(kLogMiss), QByteArray("2026/11/01,1\r\n"));

    // The next night's job completes: the failure text gives way.
    s.master.command(QStringLiteral("silence off"));
    night(s, kToday.addDays(1), "2026/12/18\r\n");
    EXPECT_EQ(panel2(s), QStringLiteral("Tolvane_Viewer"));
    EXPECT_FALSE(s.t.app().files.exists(kLogMiss));
}

// The third failed night fails at this month's air-conditioner logs, after
// November came whole: those are what is given up, not November.
TEST(DailyJobNights, ThisMonthsAirConditionerLogsFailingTheThirdNightAreWhatIsGivenUp) {
    Site s("2026/11/20\r\n");
    s.t.writeRaw(kLogMiss, "2026/11/20,2\r\n");
    s.start(QDateTime(kToday, QTime(2, 5)));
    ASSERT_TRUE(s.runUntil([&] { return logMonthsAsked(s).contains("12"); }, kJobMs));
    s.master.command(QStringLiteral("silence on"));
    ASSERT_TRUE(s.runUntil([&] { return !download::Is_Busy(s.t.app()); }, 60000));
    s.master.command(QStringLiteral("silence off"));
    s.run(100);
    EXPECT_TRUE(s.filed(QStringLiteral("C:\\GRP01\\ZR1\\Y2026\\M11\\CH01\\DAY30.TXT")));
    ASSERT_EQ(s.t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(s.t.dialogs().prompts[0].text, givenUp("2026/12/01", "2026/12/16", "空調子機ﾃﾞｰﾀ"));
    EXPECT_EQ(s.t.readRaw(download::kLogDay), QByteArray("2026/12/17\r\n"));
    EXPECT_FALSE(s.t.app().files.exists(kLogMiss));
}

// The routine night on the 1st (LOGDAY.TXT yesterday) fetches the month
// before's demand data and ends; a catch-up on the 1st fetches what it owes,
// the air-conditioner logs of both months too.
TEST(DailyJobNights, TheRoutineFirstEndsWithTheMonthBeforeACatchUpFetchesItsLogs) {
    const QDate first(2026, 12, 1);
    {
        Site s("2026/11/30\r\n");
        s.start(QDateTime(first, QTime(2, 5)));
        ASSERT_TRUE(s.runUntil([&] { return requestsOf(s, "DMM1261101") > 0; }, kJobMs));
        ASSERT_TRUE(s.runUntil([&] { return !download::Is_Busy(s.t.app()); }, kJobMs));
        s.run(10 * 60 * 1000);
        EXPECT_TRUE(s.filed(download::Dmday_Archive(26, 11, 30)));
        EXPECT_EQ(monthsAsked(s), (QList<QByteArray>{"DMM1261101"}));
        for (const auto& r : s.master.requests()) EXPECT_FALSE(r.body.contains("GL")) << r.body.toStdString();
    }
    Site s("2026/11/29\r\n");
    s.start(QDateTime(first, QTime(2, 5)));
    ASSERT_TRUE(jobLeaves(s, "2026/12/01\r\n"));
    EXPECT_EQ(monthsAsked(s), (QList<QByteArray>{"DMM1261101", "DMM1261201"}));
    EXPECT_EQ(logMonthsAsked(s), (QList<QByteArray>{"11", "12"}));
}

// LOGMISS.TXT and LOGDAY.TXT that cannot be written (a folder of that name):
// the box and the status name the file, every night.
TEST(DailyJobNights, JobFilesThatCannotBeWrittenAreTold) {
    const auto told = [](Site& s, const char* file) {
        s.run(100);
        const auto& prompts = s.t.dialogs().prompts;
        ASSERT_EQ(prompts.size(), 1u) << file;
        EXPECT_EQ(prompts[0].title, QStringLiteral("ダウンロード不良"));
        EXPECT_TRUE(prompts[0].text.endsWith(QStringLiteral("C:\\ZRDAT\\") + QLatin1String(file))) << file;
        EXPECT_EQ(s.t.g().Status_Msg, prompts[0].text);
        s.t.dialogs().prompts.clear();
    };
    {
        Site s;
        ASSERT_TRUE(QDir().mkpath(s.t.real(kLogMiss)));
        s.start(QDateTime(kToday, QTime(2, 5)));
        failOctober(s);
        told(s, "LOGMISS.TXT");
        s.clock(QDateTime(kToday.addDays(1), QTime(2, 20)));
        failOctober(s);
        told(s, "LOGMISS.TXT");
    }
    Site s;
    QFile::remove(s.t.real(download::kLogDay));
    ASSERT_TRUE(QDir().mkpath(s.t.real(download::kLogDay)));
    s.start(QDateTime(kToday, QTime(10, 5)));
    s.run(3000);
    told(s, "LOGDAY.TXT");
}

// The console stopped between the move-on and its box: the box comes at the
// next start, and once.
TEST(DailyJobNights, AMoveOnsBoxSurvivesAStop) {
    Site s;
    s.t.writeRaw(kLogMiss, "2026/10/05,2\r\n");
    s.start(QDateTime(kToday, QTime(2, 5)));
    ASSERT_TRUE(s.runUntil([&] { return requestsOf(s, "DMM1261001") > 0; }, 20 * 60 * 1000));
    s.run(300);
    s.master.command(QStringLiteral("silence on"));
    // Millisecond steps: the stop comes right after the give-up.
    for (int ms = 0; ms < 60000 && s.t.readRaw(download::kLogDay) != "2026/11/01\r\n"; ++ms) {
        s.t.advance(1);
        s.master.advance(1);
    }
    ASSERT_EQ(s.t.readRaw(download::kLogDay), QByteArray("2026/11/01\r\n"));
    EXPECT_TRUE(s.t.dialogs().prompts.empty());
    s.kill();

    s.start(QDateTime(kToday, QTime(9, 0)));
    s.run(100);
    ASSERT_EQ(s.t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(s.t.dialogs().prompts[0].text,
              QStringLiteral("自動ﾀﾞｳﾝﾛｰﾄﾞが3回続けて完了しませんでした。\n"
                             "2026/10/05 から 2026/10/31 までのﾃﾞｰﾀは取得できていません。\n"
                             "手動でﾀﾞｳﾝﾛｰﾄﾞしてください。"));
    s.run(5000);
    EXPECT_EQ(s.t.dialogs().prompts.size(), 1u);
    s.kill();
    s.start(QDateTime(kToday, QTime(9, 10)));
    s.run(5000);
    EXPECT_TRUE(s.t.dialogs().prompts.empty());
}

}  // namespace

namespace {

// A second move-on while nobody has answered the first: both boxes come, one
// after the other, and a console stopped while the first stands shows both
// at its next start.
TEST(DailyJobNights, EveryMoveOnsBoxIsShownAlsoWhileOneStandsAndAfterAStop) {
    Site s;
    s.t.writeRaw(kLogMiss, "2026/10/05,2\r\n");
    s.start(QDateTime(kToday, QTime(2, 5)));
    // ZRDAT's files as a stop while the first box stands would leave them.
    std::map<QString, QByteArray> stopped;
    s.t.dialogs().whileOpen = [&](const core::Prompt&) {
        if (s.t.dialogs().prompts.size() != 1) return;
        // November has failed twice already, and fails the next night too.
        s.t.writeRaw(kLogMiss, "2026/11/01,2\r\n");
        s.clock(QDateTime(kToday.addDays(1), QTime(2, 20)));
        failOctober(s, "DMM1261101");
        ASSERT_EQ(s.t.readRaw(download::kLogDay), QByteArray("2026/12/01\r\n"));
        for (const QString& name : QDir(s.t.real(QStringLiteral("C:\\ZRDAT"))).entryList(QDir::Files))
            stopped[name] = s.t.readRaw(QStringLiteral("C:\\ZRDAT\\") + name);
    };
    failOctober(s);
    s.run(100);
    s.t.dialogs().whileOpen = nullptr;
    const QStringList both{givenUp("2026/10/05", "2026/10/31"), givenUp("2026/11/01", "2026/11/30")};
    QStringList shown;
    for (const auto& p : s.t.dialogs().prompts) shown << p.text;
    EXPECT_EQ(shown, both);
    ASSERT_FALSE(stopped.empty());

    Site again;
    for (const auto& [name, bytes] : stopped) again.t.writeRaw(QStringLiteral("C:\\ZRDAT\\") + name, bytes);
    again.start(QDateTime(kToday.addDays(1), QTime(9, 0)));
    again.run(5000);
    shown.clear();
    for (const auto& p : again.t.dialogs().prompts) shown << p.text;
    EXPECT_EQ(shown, both);
}

}  // namespace

namespace {

// Kept notes at start-up are read as picked files are: a pipe or a huge file
// in a note's place neither holds the start-up nor shows; a good note does.
TEST(DailyJobNights, KeptNotesThatAreNoSmallPlainFilesAreLeftAlone) {
    testkit::TestApp t;
    const QString notes = QStringLiteral("C:\\ZRDAT\\LOGNOTE");
    QByteArray huge;
    while (huge.size() < 20 * 1024 * 1024) huge += "0123456789012345678901234567890123456789\r\n";
    t.writeRaw(notes + QStringLiteral(".TXT"), huge);
    ASSERT_EQ(::mkfifo(QFile::encodeName(t.real(notes + QStringLiteral("1.TXT"))).constData(), 0600), 0);
    t.writeRaw(notes + QStringLiteral("2.TXT"), core::toSjis(QStringLiteral("一行目\r\n二行目\r\n")));
    download::Show_Move_On_Box(t.app());
    t.advance(1);
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("一行目\n二行目"));
    EXPECT_FALSE(t.app().files.exists(notes + QStringLiteral("2.TXT")));
}

}  // namespace

namespace {

// A note of one 15 MB line without an end, as a broken disk or a stray copy
// may leave it: its box shows only the head a box can show, cut between
// characters; the start-up reads no more of it and polls on time. A note
// as the console writes it, kept after it, shows whole.
TEST(DailyJobNights, AKeptNoteOfOneHugeLineIsShownOnlyAsFarAsABoxShows) {
    Site s;
    // A temperature sensor: the cycle's first tick asks it.
    s.t.writeRaw(core::kMaxChFile, "\"0101000000\"\r\n");
    const QString notes = QStringLiteral("C:\\ZRDAT\\LOGNOTE");
    // One byte, then two-byte characters: the bound falls inside one of them.
    s.t.writeRaw(notes + QStringLiteral("1.TXT"),
                 "x" + core::toSjis(QStringLiteral("あいうえお")).repeated(15 * 1024 * 1024 / 10));
    const QString normal = QStringLiteral(
        "自動ﾀﾞｳﾝﾛｰﾄﾞが3回続けて完了しませんでした。\n"
        "2026/11/01 から 2026/11/30 までの空調子機ﾃﾞｰﾀは取得できていません。\n"
        "手動でﾀﾞｳﾝﾛｰﾄﾞしてください。");
    s.t.writeRaw(notes + QStringLiteral("2.TXT"), core::toSjis(QString(normal).replace(u'\n', "\r\n") + "\r\n"));

    QElapsedTimer wall;
    wall.start();
    s.start(QDateTime(kToday, QTime(9, 0)));
    const qint64 startMs = wall.elapsed();
    s.port->clearWritten();
    s.t.advance(999);
    EXPECT_TRUE(s.port->written().isEmpty());
    s.t.advance(1);
    // The first poll one second after the start, as without any note.
    ASSERT_EQ(s.port->written().size(), 1);
    EXPECT_EQ(s.port->written()[0], mlink::Master_Frame(QStringLiteral("E101RT01")));
    EXPECT_LT(startMs, 1000) << "the start-up read the note";

    ASSERT_EQ(s.t.dialogs().prompts.size(), 2u);
    // 4 KB: the byte and 2047 whole characters.
    QString head = QStringLiteral("x");
    while (head.size() < 2048) head += QStringLiteral("あいうえお");
    head.truncate(2048);
    ASSERT_LE(s.t.dialogs().prompts[0].text.size(), head.size());
    EXPECT_EQ(s.t.dialogs().prompts[0].text, head);
    EXPECT_EQ(s.t.dialogs().prompts[1].text, normal);
    EXPECT_FALSE(s.t.app().files.exists(notes + QStringLiteral("1.TXT")));
    EXPECT_FALSE(s.t.app().files.exists(notes + QStringLiteral("2.TXT")));
}

}  // namespace
