// The daily job owes two months (LOGDAY.TXT of 5 October, today 17
// December) and meets what a real day brings: a start just before a period
// end, a kill in the middle and a restart just before the next one, a master
// that falls silent in the morning. Whatever happened, the job that
// completes fetches every owed month: the archive of October and November is
// byte for byte that of a job on a quiet day, and LOGDAY.TXT leaves
// December's days to the next night.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <algorithm>

#include "job_site.h"

namespace {

using jobsite::Site;

const QDate kToday(2026, 12, 17);
const QByteArray kOwed = "2026/10/05\r\n";

using Tree = QMap<QString, QByteArray>;

Tree archive(const QString& root) { return jobsite::owedArchive(root); }

bool jobEnded(Site& s) { return !core::downloadBusy(s.t.g()) && s.t.readRaw(download::kLogDay) != kOwed; }

constexpr int kJobMs = 20 * 60 * 1000;

// The job on a quiet morning: what every other run must leave.
const Tree& cleanArchive() {
    static const Tree tree = [] {
        Site s;
        s.start(QDateTime(kToday, QTime(10, 5)));
        EXPECT_TRUE(s.runUntil([&] { return jobEnded(s); }, kJobMs));
        EXPECT_EQ(s.t.readRaw(download::kLogDay), QByteArray("2026/12/01\r\n"));
        return archive(s.t.root());
    }();
    return tree;
}

TEST(DailyJobFaults, QuietRunFetchesBothOwedMonths) {
    const Tree& clean = cleanArchive();
    for (const char* f :
         {"ZRDMLOG/DMD2610.TXT", "ZRDMLOG/DMD2611.TXT", "ZRDMDAY/Y2026/M10/DMDAY01.TXT",
          "ZRDMDAY/Y2026/M11/DMDAY30.TXT", "GRP01/ZR1/Y2026/M10/CH01/DAY05.TXT", "GRP01/ZR1/Y2026/M11/CH01/DAY30.TXT"})
        EXPECT_TRUE(clean.contains(QString::fromLatin1(f))) << f;
}

// Started a minute before the half-hour period end: the check waits until
// minute 32, and the period end between must not mark the owed months done.
TEST(DailyJobFaults, StartAtMinute29) {
    const Tree& clean = cleanArchive();
    Site s;
    s.start(QDateTime(kToday, QTime(10, 29)));
    ASSERT_TRUE(s.runUntil([&] { return jobEnded(s); }, kJobMs));
    EXPECT_EQ(archive(s.t.root()), clean);
    EXPECT_EQ(s.t.readRaw(download::kLogDay), QByteArray("2026/12/01\r\n"));
}

// October's answer has reached day 12 (its days are filed when it ends).
bool midOctober(Site& s) {
    const auto& g = s.t.g();
    return g.Xfer.demand() && g.Xfer.mm == 10 && g.Dmnd_DD > 12;
}

// The two owed months on a line losing 0.2 % of the records, demand and
// slave-log records alike: the night ends with every file as a quiet one.
TEST(DailyJobFaults, LossyLineNightFilesEveryMonthAsAQuietOne) {
    const Tree& clean = cleanArchive();
    for (const char* seed : {"1", "2", "3"}) {
        SCOPED_TRACE(seed);
        Site s;
        s.master.command(QStringLiteral("random-lose 20 ") + QLatin1String(seed));
        s.start(QDateTime(kToday, QTime(10, 5)));
        ASSERT_TRUE(s.runUntil([&] { return jobEnded(s); }, kJobMs));
        EXPECT_EQ(s.t.readRaw(download::kLogDay), QByteArray("2026/12/01\r\n"));
        EXPECT_EQ(archive(s.t.root()), clean);
    }
}

// Killed while October comes in, started again a minute before the hour:
// the period end at 11:00 must not mark the owed months done either.
TEST(DailyJobFaults, KilledMidJobAndRestartedAtMinute59) {
    const Tree& clean = cleanArchive();
    Site s;
    s.start(QDateTime(kToday, QTime(10, 5)));
    ASSERT_TRUE(s.runUntil([&] { return midOctober(s); }, kJobMs));
    ASSERT_EQ(s.t.g().Auto_Seq, QStringLiteral("DM3"));
    s.kill();
    s.start(QDateTime(kToday, QTime(10, 59)));
    ASSERT_TRUE(s.runUntil([&] { return jobEnded(s); }, kJobMs));
    EXPECT_EQ(archive(s.t.root()), clean);
    EXPECT_EQ(s.t.readRaw(download::kLogDay), QByteArray("2026/12/01\r\n"));
}

// The master falls silent during the job of 02:05 and the job gives up; the
// day's period ends pass; the next night's job fetches what is still owed.
TEST(DailyJobFaults, GivenUpInTheMorningFetchedByTheNextJob) {
    const Tree& clean = cleanArchive();
    Site s;
    s.start(QDateTime(kToday, QTime(2, 5)));
    ASSERT_TRUE(s.runUntil([&] { return midOctober(s); }, kJobMs));
    s.master.command(QStringLiteral("silence on"));
    ASSERT_TRUE(s.runUntil([&] { return s.t.g().Auto_Seq.isEmpty() && !download::Is_Busy(s.t.app()); }, 60000));
    EXPECT_EQ(s.t.app().form1()->StatusBar1.Panel(2), QStringLiteral("DM3  ﾀﾞｳﾝﾛｰﾄﾞ 不良"));
    s.master.command(QStringLiteral("silence off"));
    // The day: the period ends about 10:00 and 21:30.
    for (const QTime at : {QTime(9, 55), QTime(21, 25)}) {
        s.clock(QDateTime(kToday, at));
        s.run(5 * 60 * 1000);
    }
    EXPECT_EQ(s.t.readRaw(download::kLogDay), kOwed);
    // The night: the end of the 02:00 period starts the daily check.
    s.clock(QDateTime(kToday.addDays(1), QTime(2, 20)));
    ASSERT_TRUE(s.runUntil([&] { return jobEnded(s); }, kJobMs));
    EXPECT_EQ(archive(s.t.root()), clean);
    EXPECT_EQ(s.t.readRaw(download::kLogDay), QByteArray("2026/12/01\r\n"));
}

// LOGDAY.TXT cannot be replaced at the job's end (a folder in its way): the
// job ends as failed and names the file, rather than as a success.
TEST(DailyJobFaults, LogDayThatCannotBeWrittenEndsTheJobAsFailed) {
    Site s;
    s.t.app().files.beforeReplace = [&s](const QString& logical) {
        if (logical != download::kLogDay) return;
        const QString path = s.t.real(logical);
        QFile::remove(path);
        QDir().mkpath(path + QStringLiteral("/in-the-way"));
    };
    s.start(QDateTime(kToday, QTime(10, 5)));
    ASSERT_TRUE(s.runUntil([&] { return !s.t.dialogs().prompts.empty(); }, kJobMs));
    const core::Prompt& box = s.t.dialogs().prompts.front();
    const QString told = QStringLiteral("書き込みできません: C:\\ZRDAT\\LOGDAY.TXT");
    EXPECT_EQ(box.text, told);
    EXPECT_EQ(box.title, QStringLiteral("ダウンロード不良"));
    EXPECT_EQ(s.t.app().form1()->StatusBar1.Panel(2), told);
    EXPECT_FALSE(download::Is_Busy(s.t.app()));
    // The months were fetched all the same.
    EXPECT_EQ(archive(s.t.root()), cleanArchive());
    s.port->clearWritten();
    s.run(10000);
    const auto& w = s.port->written();
    EXPECT_TRUE(std::any_of(w.begin(), w.end(), [](const QByteArray& f) {
        return f.startsWith(
            "\x02"
            "E101RS");
    }));
}

}  // namespace
