// Answers as the master unit holds them, against the simulated master on
// virtual time: a day it keeps short or empty in every answer, results and
// records with bytes the layouts do not read, and a master that goes on
// after "FN" on a slow line.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "download_support.h"
#include "sim/services.h"
#include "sim_model.h"
#include "slave_log_support.h"
#include "support/slave_log_model.h"

namespace {

using download::LogStart;

const QDateTime kNow(QDate(2024, 5, 15), QTime(10, 5));

class HeldAnswers : public logtest::LogTest {
protected:
    void SetUp() override {
        open(kNow);
        sim::installAll(sim);
        sim.setClock(kNow);
        sim::attach(port(), sim);
        channel(1, QStringLiteral("AC1"), QString(), QStringLiteral("1100"), QStringLiteral("2_A"));
        g().Max_Ch_Aircon = QStringLiteral("01");
    }
    // Both sides' time on until the transfer is over (or `maxMs` passed).
    void run(int maxMs = 60000) {
        for (int ms = 0; ms < maxMs && (g().Dl_State != 0 || g().Xfer.running() || !g().Slave_Log.rcvState.isEmpty());
             ms += 20) {
            sim.advance(20);
            t.advance(20);
        }
    }
    bool demandMonth(int yy, int mm) {
        g().Dl_YY = core::two(yy);
        g().Dl_MM = core::two(mm);
        g().Dl_DD = QStringLiteral("01");
        return download::Start_Dmnd_Month_Get(app());
    }
    // The day files and the month file of a demand month, by path.
    std::map<QString, QByteArray> demandArchive(int yy, int mm, int days) {
        std::map<QString, QByteArray> out;
        for (int d = 1; d <= days; ++d) out[download::Dmday_Archive(yy, mm, d)] = t.readRaw(download::Dmday_Archive(yy, mm, d));
        out[download::Dmnd_Month_Archive(yy, mm)] = t.readRaw(download::Dmnd_Month_Archive(yy, mm));
        return out;
    }
    // Each file byte for byte as in `clean`, named when it differs.
    void expectArchive(const std::map<QString, QByteArray>& got, const std::map<QString, QByteArray>& clean) {
        for (const auto& [path, bytes] : clean) EXPECT_EQ(got.at(path), bytes) << path.toStdString();
    }
    void removeAll(const std::map<QString, QByteArray>& files) {
        for (const auto& [path, bytes] : files) QFile::remove(t.real(path));
    }
    // A clean run's April archive, removed again for the run under test.
    std::map<QString, QByteArray> cleanApril() {
        EXPECT_TRUE(demandMonth(24, 4));
        run();
        const auto clean = demandArchive(24, 4, 30);
        removeAll(clean);
        sim.clearRequests();
        return clean;
    }
    // April asked for `asked` times, then filed byte for byte as the clean run, without a box.
    void expectAprilAsClean(const std::map<QString, QByteArray>& clean, int asked) {
        ASSERT_TRUE(demandMonth(24, 4));
        run(200000);
        EXPECT_EQ(requests("DMM0240401"), asked);
        expectArchive(demandArchive(24, 4, 30), clean);
        EXPECT_TRUE(t.dialogs().prompts.empty());
    }
    int requests(const QByteArray& body) {
        int n = 0;
        for (const auto& r : sim.requests()) n += r.body == body;
        return n;
    }
    // Every file that exists holds its own day's records as a clean line
    // files them (the transfer may have given up). Returns the files found.
    int expectNoDayUnderAnotherDate(const std::map<QString, QByteArray>& clean) {
        int filed = 0;
        for (const auto& [path, bytes] : clean) {
            if (!QFile::exists(t.real(path))) continue;
            ++filed;
            EXPECT_TRUE(t.readRaw(path) == bytes) << path.toStdString() << " holds another day's records";
        }
        return filed;
    }
    // The transfer under way to its end (done or given up): no day under
    // another date; then its files and boxes gone and both sides quiet.
    void runToTheEndAndForget(const std::map<QString, QByteArray>& clean) {
        run(600000);
        ASSERT_FALSE(download::Is_Busy(app()));
        expectNoDayUnderAnotherDate(clean);
        removeAll(clean);
        t.advance(20000);
        sim.advance(20000);
        t.dialogs().prompts.clear();
    }
    // A clean run's maxima of a month of 2024.
    QByteArray cleanMaxima(int mm) {
        EXPECT_TRUE(dltest::startMaxima(app(), 24, mm));
        run();
        EXPECT_FALSE(download::Is_Busy(app()));
        return t.readRaw(download::MaxDmnd_Archive(24, mm));
    }
    QByteArray targets() { return sim.store["MPW"]; }
    LogStart logMonth(int mm) {
        LogStart s;
        s.channel = 1;
        s.date = QDate(2024, mm, 1);
        s.month = true;
        return s;
    }
    sim::MasterSim sim;
};

// Lines of `bytes` (CR LF) but those for which `drop` holds.
template <class Drop>
QByteArray without(const QByteArray& bytes, Drop drop) {
    QByteArray out;
    for (const QByteArray& line : bytes.split('\n'))
        if (!line.isEmpty() && !drop(line)) out += line + '\n';
    return out;
}

TEST_F(HeldAnswers, DemandDayHeldShortOrEmptyIsFiledAsHeldAndTheMonthGoesOn) {
    ASSERT_TRUE(demandMonth(24, 4));
    run();
    const auto clean = demandArchive(24, 4, 30);
    ASSERT_EQ(clean.at(download::Dmday_Archive(24, 4, 30)), simmodel::demandDayFile(QDate(2024, 4, 30), 48, targets()));
    const struct {
        int missing;
        const char* why;
    } cases[] = {{48, "no records"}, {8, "short by eight"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        removeAll(clean);
        sim.clearRequests();
        sim.command(QStringLiteral("dl-short 10 %1").arg(c.missing));
        ASSERT_TRUE(demandMonth(24, 4));
        run(120000);
        // A day without records is the master's once two readings agree;
        // one with records once three do.
        EXPECT_EQ(requests("DMM0240401"), c.missing == 48 ? 2 : 3);
        EXPECT_FALSE(download::Is_Busy(app()));
        const auto got = demandArchive(24, 4, 30);
        for (int d = 1; d <= 30; ++d) {
            const QString path = download::Dmday_Archive(24, 4, d);
            if (d != 10) {
                EXPECT_EQ(got.at(path), clean.at(path)) << d;
            }
        }
        const int held = 48 - c.missing;
        const QString day10 = download::Dmday_Archive(24, 4, 10);
        // A day without records leaves no day file.
        EXPECT_EQ(QFile::exists(t.real(day10)), held > 0);
        EXPECT_EQ(got.at(day10), without(clean.at(day10), [&](const QByteArray& line) { return line.left(2).toInt() >= held; }));
        EXPECT_EQ(got.at(download::Dmnd_Month_Archive(24, 4)),
                  without(clean.at(download::Dmnd_Month_Archive(24, 4)), [&](const QByteArray& line) {
                      return line.startsWith("24/04/10\t") && line.mid(9, 2).toInt() * 2 + (line.mid(12, 2) == "30") >= held;
                  }));
        sim.command(QStringLiteral("dl-short 10 0"));
    }
    EXPECT_TRUE(t.dialogs().prompts.empty());
}

// Records carry no half hour: two readings that each lose a different record
// of a run of equal records are byte-equal, and neither is the master's day.
TEST_F(HeldAnswers, RunOfEqualRecordsLosingDifferentRecordsTwiceIsFiledWholeFromTheThirdReading) {
    sim.command(QStringLiteral("dl-idle 2 16"));  // no demand 00:00-07:30
    ASSERT_TRUE(demandMonth(24, 4));
    run();
    const auto clean = demandArchive(24, 4, 30);
    const QByteArray idle = clean.at(download::Dmday_Archive(24, 4, 2));
    ASSERT_EQ(idle.count('\n'), 48);
    ASSERT_TRUE(idle.startsWith("00\t000000\t000000\t0\r\n01\t000000\t000000\t0\r\n"));
    removeAll(clean);
    sim.clearRequests();
    sim.command(QStringLiteral("dl-lose 1 2 5"));
    sim.command(QStringLiteral("dl-lose 2 2 9"));
    expectAprilAsClean(clean, 3);
}

// A whole reading of a day is the master's record: once every day came
// whole in some answer the month is done, the short copies of either
// answer costing nothing.
TEST_F(HeldAnswers, DayFiledWholeIsNotReplacedByAShortReadingLikeAnEarlierOne) {
    const auto clean = cleanApril();
    sim.command(QStringLiteral("dl-lose 1 2 12"));
    sim.command(QStringLiteral("dl-lose 2 3 20"));  // day 2 whole, day 3 short
    sim.command(QStringLiteral("dl-lose 3 2 12"));
    expectAprilAsClean(clean, 2);
}

// Day 2 came whole in the first answer, day 20 in the second, which lost a
// record of day 2: the month is whole after two answers, day 2 as it first came.
TEST_F(HeldAnswers, DayThatCameWholeStaysWholeThroughThreeEqualShortReadings) {
    const auto clean = cleanApril();
    sim.command(QStringLiteral("dl-lose 1 20 10"));
    for (int answer = 2; answer <= 4; ++answer) sim.command(QStringLiteral("dl-lose %1 2 12").arg(answer));
    expectAprilAsClean(clean, 2);
}

// A line losing records all over: three answers each lose another record
// of day 2's idle night, the first two one of a later day as well. Alike on
// day 2, they differ on the month, so none is taken as what the master holds.
TEST_F(HeldAnswers, RunOfEqualRecordsLostInAnswersThatDifferElsewhereIsFiledWholeFromACleanOne) {
    sim.command(QStringLiteral("dl-idle 2 40"));
    const auto clean = cleanApril();
    for (int answer = 1; answer <= 3; ++answer) sim.command(QStringLiteral("dl-lose %1 2 %2").arg(answer).arg(3 + 4 * answer));
    sim.command(QStringLiteral("dl-lose 1 20 11"));
    sim.command(QStringLiteral("dl-lose 2 21 12"));
    expectAprilAsClean(clean, 4);
}

// Day 10 holds no records and its "DK" is lost: the first answer files day
// 11's records under day 10, and the transfer then gives up. The next
// transfer that settles day 10 as empty leaves no file for it.
TEST_F(HeldAnswers, EmptyDayFiledWithTheNextDaysRecordsByAGivenUpTransferIsGoneAfterTheNextOne) {
    const auto clean = cleanApril();
    const QString day10 = download::Dmday_Archive(24, 4, 10);
    sim.command(QStringLiteral("dl-short 10 48"));
    sim.command(QStringLiteral("dl-lose 1 10 DK"));
    // Every later answer of that transfer loses day 1's "DK": it breaks.
    for (int answer = 2; answer <= 4; ++answer) sim.command(QStringLiteral("dl-lose %1 1 DK").arg(answer));
    ASSERT_TRUE(demandMonth(24, 4));
    run(200000);
    ASSERT_FALSE(download::Is_Busy(app()));
    ASSERT_EQ(requests("DMM0240401"), 4);
    // A reading that lost a "DK" never adds up: nothing of it is filed.
    ASSERT_FALSE(QFile::exists(t.real(day10)));
    // What a transfer before staged readings could leave behind.
    t.writeRaw(day10, clean.at(download::Dmday_Archive(24, 4, 11)));
    t.advance(100);
    t.dialogs().prompts.clear();

    sim.clearRequests();
    ASSERT_TRUE(demandMonth(24, 4));
    run(200000);
    EXPECT_EQ(requests("DMM0240401"), 2);
    EXPECT_FALSE(QFile::exists(t.real(day10)));
    for (int d = 1; d <= 30; ++d)
        if (d != 10) {
            EXPECT_EQ(t.readRaw(download::Dmday_Archive(24, 4, d)), clean.at(download::Dmday_Archive(24, 4, d))) << d;
        }
    EXPECT_TRUE(t.dialogs().prompts.empty());
}

// A line losing records at random: a loss in a day that came whole in an
// earlier answer costs that day nothing, so every transfer ends with each
// file as a clean line leaves it, and without a box.
TEST_F(HeldAnswers, MonthsOnALightlyLossyLineEndWholeAsOnACleanOne) {
    const auto clean = cleanApril();
    for (uint seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        sim.command(QStringLiteral("random-lose 20 %1").arg(seed));  // 0.2 %
        ASSERT_TRUE(demandMonth(24, 4));
        run(400000);
        ASSERT_FALSE(download::Is_Busy(app()));
        expectArchive(demandArchive(24, 4, 30), clean);
        EXPECT_TRUE(t.dialogs().prompts.empty());
        removeAll(clean);
    }
}

// Days the master truly holds short or empty are filed as it holds them on
// a line losing 0.1 % of the records too.
TEST_F(HeldAnswers, ShortAndEmptyDaysOnALightlyLossyLineAreFiledAsTheMasterHoldsThem) {
    sim.command(QStringLiteral("dl-short 10 48"));
    sim.command(QStringLiteral("dl-short 20 10"));
    const auto clean = cleanApril();
    int givenUp = 0;
    for (uint seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        sim.command(QStringLiteral("random-lose 10 %1").arg(seed));
        ASSERT_TRUE(demandMonth(24, 4));
        run(400000);
        ASSERT_FALSE(download::Is_Busy(app()));
        const auto got = demandArchive(24, 4, 30);
        givenUp += got.at(download::Dmnd_Month_Archive(24, 4)).isEmpty() ? 1 : 0;
        expectArchive(got, clean);
        removeAll(clean);
        t.advance(100);
        t.dialogs().prompts.clear();
    }
    EXPECT_EQ(givenUp, 0);
}

// Day 10 holds no records and its "DK" is lost in the first answer, on a
// line losing 1 % of the records: whether the transfer ends or gives up, no
// day file holds another day's records.
TEST_F(HeldAnswers, EmptyDaysLostEndOnALossyLineLeavesNoDayUnderAnotherDate) {
    const auto clean = cleanApril();
    sim.command(QStringLiteral("dl-short 10 48"));
    for (uint seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        sim.command(QStringLiteral("dl-lose 1 10 DK"));
        sim.command(QStringLiteral("random-lose 100 %1").arg(seed));
        ASSERT_TRUE(demandMonth(24, 4));
        run(400000);
        ASSERT_FALSE(download::Is_Busy(app()));
        EXPECT_FALSE(QFile::exists(t.real(download::Dmday_Archive(24, 4, 10))));
        for (int d = 1; d <= 30; ++d) {
            const QString day = download::Dmday_Archive(24, 4, d);
            if (d != 10 && QFile::exists(t.real(day))) {
                EXPECT_EQ(t.readRaw(day), clean.at(day)) << d;
            }
        }
        removeAll(clean);
        t.advance(100);
        t.dialogs().prompts.clear();
        sim.clearRequests();
    }
}

// The master pauses longer than the reply wait and the quiet wait after a
// day's "DK", deaf meanwhile, and then goes on with its old answer: that
// rest is never filed as the new answer's days.
TEST_F(HeldAnswers, AnAnswerThatPausedLongAfterADayEndNeverShiftsTheMonth) {
    const auto clean = cleanApril();
    for (const char* pause : {"dl-pause 1 3500", "dl-pause 1 6000", "dl-pause 15 6000", "dl-pause 15 11000"}) {
        SCOPED_TRACE(pause);
        sim.command(QString::fromLatin1(pause));
        ASSERT_TRUE(demandMonth(24, 4));
        run(400000);
        ASSERT_FALSE(download::Is_Busy(app()));
        for (int d = 1; d <= 30; ++d) {
            const QString day = download::Dmday_Archive(24, 4, d);
            if (QFile::exists(t.real(day))) {
                EXPECT_EQ(t.readRaw(day), clean.at(day)) << d;
            }
        }
        removeAll(clean);
        t.advance(20000);
        sim.advance(20000);
        t.dialogs().prompts.clear();
        sim.clearRequests();
    }
}

// The line delays the master's answer past the first reply wait: the plain
// resend goes at +2 s, the master starts its answer again, and the console
// reads the head of the first answer and then the second. When the switch
// falls on a day's end (or the frame there is lost) the reading adds up; it
// is two answers overlapped and never filed. A past month and this one
// (which the console stops with "FN" at the half hour in progress).
TEST_F(HeldAnswers, AReplyTheLineDelaysPastTheFirstWaitIsNeverFiledShifted) {
    const auto april = cleanApril();
    ASSERT_TRUE(demandMonth(24, 5));
    run();
    const auto may = demandArchive(24, 5, 15);
    removeAll(may);
    int done = 0, runs = 0;
    for (const int mm : {4, 5}) {
        const auto& clean = mm == 4 ? april : may;
        for (const int delay : {2100, 2500, 3000}) {
            for (const int pace : {38, 40}) {
                for (const bool switchLost : {false, true}) {
                    SCOPED_TRACE(testing::Message() << "month " << mm << " delay " << delay << " pace " << pace
                                                    << " lost " << switchLost);
                    // Today as the clean run read it, half hour in progress and all.
                    t.setNow(kNow);
                    sim.setClock(kNow);
                    sim.command(QStringLiteral("normal"));
                    sim.command(QStringLiteral("delay %1").arg(delay));
                    sim.command(QStringLiteral("dl-pace %1").arg(pace));
                    // The first answer's frames before the master hears the
                    // resend: day 1 and the start of day 2, whose first
                    // record is lost so that the head ends at a day's end.
                    if (switchLost) sim.command(QStringLiteral("dl-lose 1 2 1"));
                    ASSERT_TRUE(demandMonth(24, mm));
                    run(600000);
                    ASSERT_FALSE(download::Is_Busy(app()));
                    t.advance(100);
                    ++runs;
                    const bool whole = expectNoDayUnderAnotherDate(clean) == static_cast<int>(clean.size());
                    done += whole;
                    EXPECT_EQ(whole, t.dialogs().prompts.empty());
                    removeAll(clean);
                    t.dialogs().prompts.clear();
                    t.advance(20000);
                    sim.advance(20000);
                    sim.clearRequests();
                }
            }
        }
    }
    // A reply 3 s late meets the plain resend at every try: given up.
    std::printf("delayed replies: %d of %d transfers done\n", done, runs);
    EXPECT_EQ(done, 16);
}

// The same for the maxima at a slow pace: the head of the first answer and
// the second answer's days add up to the month.
TEST_F(HeldAnswers, MaximaTheLineDelaysAtASlowPaceAreNeverFiledShifted) {
    const QString file = download::MaxDmnd_Archive(24, 4);
    const QByteArray clean = cleanMaxima(4);
    ASSERT_EQ(clean, simmodel::maximaFile(2024, 4, 30, targets()));
    for (const int delay : {2100, 2500, 3000}) {
        SCOPED_TRACE(delay);
        QFile::remove(t.real(file));
        t.dialogs().prompts.clear();
        sim.command(QStringLiteral("delay %1").arg(delay));
        sim.command(QStringLiteral("dl-pace 100"));
        ASSERT_TRUE(dltest::startMaxima(app(), 24, 4));
        run(200000);
        ASSERT_FALSE(download::Is_Busy(app()));
        t.advance(100);
        const QByteArray got = t.readRaw(file);
        if (!got.isEmpty()) {
            EXPECT_EQ(got, clean);
        }
        EXPECT_EQ(got.isEmpty(), !t.dialogs().prompts.empty());
        t.advance(20000);
        sim.advance(20000);
    }
}

// A master that pauses 6 s after day 1's "DK", deaf meanwhile, next to days
// that are not whole: no whole day of the first answer shows the next
// reading (the old answer's rest and the new answer's start) out of step.
TEST_F(HeldAnswers, APauseAfterADayEndNextToDaysNotWholeNeverShiftsTheMonth) {
    const struct {
        const char* name;
        std::vector<const char*> master;
    } cases[] = {
        {"first ten days empty", {"dl-short 1 48", "dl-short 2 48", "dl-short 3 48", "dl-short 4 48", "dl-short 5 48",
                                  "dl-short 6 48", "dl-short 7 48", "dl-short 8 48", "dl-short 9 48", "dl-short 10 48"}},
        {"day 1 empty, day 2 from 10:00", {"dl-short 1 48", "dl-late 2 20"}},
        {"an outage from noon to noon", {"dl-short 1 24", "dl-late 2 24"}},
        {"whole days, a record of day 1 and day 2 lost", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim.command(QStringLiteral("normal"));
        for (int d = 1; d <= 10; ++d) sim.command(QStringLiteral("dl-short %1 0").arg(d));
        sim.command(QStringLiteral("dl-late 2 0"));
        for (const char* m : c.master) sim.command(QString::fromLatin1(m));
        const auto clean = cleanApril();
        if (c.master.empty()) {
            sim.command(QStringLiteral("dl-lose 1 1 10"));
            sim.command(QStringLiteral("dl-lose 1 2 10"));
        }
        sim.command(QStringLiteral("dl-pause 1 6000"));
        ASSERT_TRUE(demandMonth(24, 4));
        runToTheEndAndForget(clean);
    }
}

// A master that pauses 6 or 11 s inside day 2, deaf, between idle days (a
// shutdown: records of zeros): the rest of day 2, the days after it and the
// resend's day 1 add up to a month; it is never filed.
TEST_F(HeldAnswers, APauseInsideADayBetweenIdleDaysNeverShiftsTheMonth) {
    sim.command(QStringLiteral("dl-idle 1 48"));
    sim.command(QStringLiteral("dl-idle 2 48"));
    ASSERT_TRUE(demandMonth(23, 10));
    run();
    const auto clean = demandArchive(23, 10, 31);
    removeAll(clean);
    for (const int ms : {6000, 11000}) {
        for (const int record : {12, 44, 47}) {
            SCOPED_TRACE(testing::Message() << ms << " ms after record " << record);
            sim.command(QStringLiteral("dl-pause 2 %1 %2").arg(ms).arg(record));
            ASSERT_TRUE(demandMonth(23, 10));
            runToTheEndAndForget(clean);
        }
    }
}

// One digit of a record of day 5 turned on the line in the first answer,
// which also lost a record of day 20: day 5 came whole and was taken as the
// master's. The two clean answers after it agree with each other against
// it, and their copy replaces it: the night ends well.
TEST_F(HeldAnswers, ADayTakenWholeWithADigitTurnedIsOutvotedByTwoCleanAnswers) {
    const auto clean = cleanApril();
    sim.command(QStringLiteral("dl-garble 1 5 10"));
    sim.command(QStringLiteral("dl-lose 1 20 7"));
    expectAprilAsClean(clean, 3);
}

// An outage from noon to noon: the master holds the first half of day 10
// and the second half of day 11, and day 10's "DK" is lost once. The two
// halves make 48 records, a day that looks whole; the readings after it
// show that reading out of step, and the days are filed as the master holds
// them.
TEST_F(HeldAnswers, AnOutageFromNoonToNoonWithItsDayEndLostIsFiledAsTheMasterHoldsIt) {
    sim.command(QStringLiteral("dl-short 10 24"));
    sim.command(QStringLiteral("dl-late 11 24"));
    const auto clean = cleanApril();
    ASSERT_EQ(clean.at(download::Dmday_Archive(24, 4, 10)).count('\n'), 24);
    ASSERT_EQ(clean.at(download::Dmday_Archive(24, 4, 11)).count('\n'), 24);
    sim.command(QStringLiteral("dl-lose 1 10 DK"));
    ASSERT_TRUE(demandMonth(24, 4));
    run(400000);
    ASSERT_FALSE(download::Is_Busy(app()));
    expectArchive(demandArchive(24, 4, 30), clean);
    EXPECT_TRUE(t.dialogs().prompts.empty());
}

// Yesterday holds no records and its "DK" is lost, read at 23:45: today's
// records, read as yesterday's, are never filed under yesterday.
TEST_F(HeldAnswers, AnEmptyYesterdayWithItsDayEndLostLateInTheEveningLeavesNoFile) {
    const QDateTime late(QDate(2024, 5, 15), QTime(23, 45));
    t.setNow(late);
    masterClock(late);
    sim.setClock(late);
    sim.command(QStringLiteral("dl-short 14 48"));
    ASSERT_TRUE(demandMonth(24, 5));
    run(200000);
    const auto clean = demandArchive(24, 5, 15);
    ASSERT_FALSE(QFile::exists(t.real(download::Dmday_Archive(24, 5, 14))));
    ASSERT_EQ(clean.at(download::Dmday_Archive(24, 5, 15)).count('\n'), 47);
    removeAll(clean);
    sim.clearRequests();

    sim.command(QStringLiteral("dl-lose 1 14 DK"));
    ASSERT_TRUE(demandMonth(24, 5));
    run(200000);
    ASSERT_FALSE(download::Is_Busy(app()));
    EXPECT_FALSE(QFile::exists(t.real(download::Dmday_Archive(24, 5, 14))));
    expectArchive(demandArchive(24, 5, 15), clean);
    EXPECT_TRUE(t.dialogs().prompts.empty());
}

// A reading that broke (here a lost "DK" gives a day a 49th record) is no
// witness for a day the master holds short, and the readings before it do
// not count with those after: three in a row after the break file it.
TEST_F(HeldAnswers, AReadingBrokenBetweenWitnessesStartsTheirCountAgain) {
    sim.command(QStringLiteral("dl-short 5 10"));
    const auto clean = cleanApril();
    sim.command(QStringLiteral("dl-lose 2 20 DK"));
    expectAprilAsClean(clean, 5);
}

// What the lossy line costs, measured over forty March transfers a rate:
// at 0.1 % none gives up, at 0.3 % at most two do; none files a day other
// than as a clean line does.
TEST_F(HeldAnswers, FortyMarchTransfersOnALossyLine) {
    ASSERT_TRUE(demandMonth(24, 3));
    run();
    const auto clean = demandArchive(24, 3, 31);
    for (const int per10k : {10, 30}) {
        int givenUp = 0, requests = 0;
        for (uint seed = 1; seed <= 40; ++seed) {
            removeAll(clean);
            sim.clearRequests();
            t.dialogs().prompts.clear();
            sim.command(QStringLiteral("random-lose %1 %2").arg(per10k).arg(seed));
            ASSERT_TRUE(demandMonth(24, 3));
            run(400000);
            ASSERT_FALSE(download::Is_Busy(app()));
            t.advance(100);
            const bool done = QFile::exists(t.real(download::Dmnd_Month_Archive(24, 3)));
            givenUp += done ? 0 : 1;
            requests += this->requests("DMM0240301");
            const auto got = demandArchive(24, 3, 31);
            for (const auto& [path, bytes] : got) {
                if (!bytes.isEmpty()) {
                    EXPECT_EQ(bytes, clean.at(path)) << per10k << " " << seed << " " << path.toStdString();
                }
            }
            EXPECT_EQ(t.dialogs().prompts.empty(), done) << per10k << " " << seed;
        }
        std::printf("random loss %d in 10000: %d of 40 given up, %.2f requests a transfer\n", per10k, givenUp,
                    requests / 40.0);
        EXPECT_LE(givenUp, per10k == 10 ? 0 : 2) << per10k;
    }
    sim.command(QStringLiteral("random-lose 0 1"));
}

// This month's maxima: the master sends every day up to today. One lost on
// the line is found by the count, never taken for the next day's, also when
// answers in a row lose the same day or one of the last two alike.
TEST_F(HeldAnswers, ThisMonthsMaximaWithOneLostAreNeverFiledUnderAnotherDay) {
    const QString file = download::MaxDmnd_Archive(24, 5);
    const QByteArray clean = cleanMaxima(5);
    ASSERT_EQ(clean, simmodel::maximaFile(2024, 5, 14, targets()));
    const struct {
        const char* lost;  // "MX" frames counted from the next answer on (15 an answer)
        bool filed;
        int asked;
        const char* why;
    } cases[] = {{"lose 5", true, 2, "day 5 lost in the first answer: asked again"},
                 {"lose 6 21 36", true, 4, "day 6 lost in three answers: filed from the fourth, whole"},
                 {"lose 14 30 44", true, 4, "days 14, 15, 14 lost: filed from the fourth, whole"},
                 {"lose 6 21 36 51", false, 4, "day 6 lost in every answer: given up"},
                 {"lose 5 22 39 56 73 90", false, 4, "another day lost in every answer: given up"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QFile::remove(t.real(file));
        sim.clearRequests();
        t.dialogs().prompts.clear();
        sim.command(QStringLiteral("normal"));
        sim.command(QString::fromLatin1(c.lost));
        g().Dl_Win_Msg.clear();
        ASSERT_TRUE(dltest::startMaxima(app(), 24, 5));
        run(200000);
        t.advance(100);
        EXPECT_FALSE(download::Is_Busy(app()));
        EXPECT_EQ(t.readRaw(file), c.filed ? clean : QByteArray());
        EXPECT_EQ(requests("MXD12405"), c.asked);
        if (c.filed) {
            EXPECT_EQ(g().Dl_Win_Msg, QStringLiteral("ダウンロード終了"));
            EXPECT_TRUE(t.dialogs().prompts.empty());
        } else {
            EXPECT_NE(g().Dl_Win_Msg, QStringLiteral("ダウンロード終了"));
            ASSERT_EQ(t.dialogs().prompts.size(), 1u);
            EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"));
        }
    }
}

TEST_F(HeldAnswers, SlaveLogDayShortByEightInEveryAnswerIsFiledAsHeld) {
    ASSERT_TRUE(download::startLogByHand(app(), logMonth(4)));
    run();
    const auto expected = testkit::expectedLogMonth("E101GL", QStringLiteral("C:\\GRP01\\ZR1"), 1, 2024, 4, 30, 48, 1100, 2);
    frames();
    sim.command(QStringLiteral("slavelog short 10 8"));
    ASSERT_TRUE(download::startLogByHand(app(), logMonth(4)));
    run(120000);
    // Asked for again twice: the day came the same three times.
    EXPECT_EQ(frames().count(req("E101GL010401AC3024")), 3);
    EXPECT_EQ(g().Dl_State, 0);
    auto day10Late = [](const QByteArray& line) { return line.startsWith("10\t2") && line.mid(3, 2).toInt() >= 20; };
    for (const auto& f : expected) {
        const bool day10 = f.path.endsWith(QLatin1String("m04d10.TXT")) || f.path.endsWith(QLatin1String("DAY10.TXT"));
        const bool monthLog = f.path.endsWith(QLatin1String("MnLog.TXT"));
        EXPECT_EQ(t.readRaw(f.path), day10 || monthLog ? without(f.bytes, day10Late) : f.bytes) << f.path.toStdString();
    }
    EXPECT_TRUE(t.dialogs().prompts.empty());
}

// Results and ends are two characters: what follows them is not read.
TEST_F(HeldAnswers, OkWithATrailingBlankEndsTheMonth) {
    sim.command(QStringLiteral("patch OK 3 20"));
    ASSERT_TRUE(download::startLogByHand(app(), logMonth(4)));
    run();
    EXPECT_EQ(frames(), QList<QByteArray>{req("E101GL010401AC3024")});
    for (const auto& f : testkit::expectedLogMonth("E101GL", QStringLiteral("C:\\GRP01\\ZR1"), 1, 2024, 4, 30, 48, 1100, 2))
        EXPECT_EQ(t.readRaw(f.path), f.bytes) << f.path.toStdString();
    EXPECT_TRUE(t.dialogs().prompts.empty());
}

// 10:05: the half hour from 10:00 is in progress and is dropped unread.
TEST_F(HeldAnswers, HalfHourInProgressWithBlanksStopsTodayAsAnyOther) {
    sim.command(QStringLiteral("dl-running-blanks on"));
    g().Dl_YY = QStringLiteral("24");
    g().Dl_MM = QStringLiteral("05");
    g().Dl_DD = QStringLiteral("15");
    ASSERT_TRUE(download::Start_Dmnd_Day_Get(app()));
    run();
    EXPECT_EQ(t.readRaw(download::Dmday_Archive(24, 5, 15)), simmodel::demandDayFile(QDate(2024, 5, 15), 20, targets()));
    EXPECT_EQ(requests("DMD0240515"), 1);
    EXPECT_EQ(requests("FN"), 1);
    EXPECT_TRUE(t.dialogs().prompts.empty());
}

// Positions 14-15 of "MX" are not used: a Shift_JIS pair there is no damage.
TEST_F(HeldAnswers, MaximumWithATwoByteCharacterAtItsUnusedEndIsFiled) {
    sim.command(QStringLiteral("patch MX 14 82A0"));
    ASSERT_TRUE(dltest::startMaxima(app(), 24, 4));
    run();
    EXPECT_EQ(t.readRaw(download::MaxDmnd_Archive(24, 4)), simmodel::maximaFile(2024, 4, 30, targets()));
    EXPECT_EQ(requests("MXD12404"), 1);
    EXPECT_TRUE(t.dialogs().prompts.empty());
}

// At 4800 baud a 31-day month takes over a minute on the wire. A master that
// does not stop at "FN" has its answer run out, and then the month is asked
// for again, rather than the download given up halfway.
TEST_F(HeldAnswers, MasterIgnoringFnAtTheSlowestSpeedIsAskedAgainOnceItEnds) {
    port().setSettings(QStringLiteral("4800,n,8,2"));
    sim.command(QStringLiteral("ignore-fn on"));
    sim.command(QStringLiteral("dl-pace 42"));  // one "MD" frame, 18 bytes of 11 bits
    sim.command(QStringLiteral("lose 5"));      // day 1 comes short once: "FN", then the drain
    ASSERT_TRUE(demandMonth(24, 3));
    run(200000);
    EXPECT_EQ(requests("DMM0240301"), 2);
    for (int d = 1; d <= 31; ++d)
        ASSERT_EQ(t.readRaw(download::Dmday_Archive(24, 3, d)), simmodel::demandDayFile(QDate(2024, 3, d), 48, targets())) << d;
    EXPECT_TRUE(t.dialogs().prompts.empty());
    EXPECT_FALSE(download::Is_Busy(app()));
}

}  // namespace
