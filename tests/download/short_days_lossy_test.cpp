// Days the master truly holds short or empty, on a line that loses records
// at random: how many transfers give up, and that none files a day other
// than as a clean line does. Idle half hours (records of zeros side by side)
// are where a lossy line can pass a lost record for the master's: readings
// that lose different records of a run are byte-equal.
#include <gtest/gtest.h>

#include <QFile>
#include <cstdio>
#include <map>
#include <string>

#include "download_support.h"
#include "job_site.h"
#include "sim/services.h"
#include "slave_log_support.h"

namespace {

using Files = std::map<QString, QByteArray>;

class ShortDaysLossy : public logtest::LogTest {
protected:
    void SetUp() override {
        open(QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
        sim::installAll(sim);
        sim.setClock(QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
        sim::attach(port(), sim);
    }
    // April asked for and run to its end or its give-up.
    void april() {
        g().Dl_YY = QStringLiteral("24");
        g().Dl_MM = QStringLiteral("04");
        g().Dl_DD = QStringLiteral("01");
        ASSERT_TRUE(download::Start_Dmnd_Month_Get(app()));
        for (int ms = 0; ms < 400000 && download::Is_Busy(app()); ms += 20) {
            sim.advance(20);
            t.advance(20);
        }
        ASSERT_FALSE(download::Is_Busy(app()));
        t.advance(100);
    }
    // April's day files and month file as they are on disk, then removed.
    Files takeApril() {
        Files out;
        QStringList paths{download::Dmnd_Month_Archive(24, 4)};
        for (int d = 1; d <= 30; ++d) paths << download::Dmday_Archive(24, 4, d);
        for (const QString& p : paths) {
            out[p] = t.readRaw(p);
            QFile::remove(t.real(p));
        }
        return out;
    }
    // Transfers of April on a line losing `per10k` records in 10000, one a
    // seed: how many gave up. Every file written is the clean line's.
    int givenUp(const Files& clean, int per10k, int seeds) {
        int n = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            sim.command(QStringLiteral("random-lose %1 %2").arg(per10k).arg(seed));
            april();
            const Files got = takeApril();
            const bool done = !got.at(download::Dmnd_Month_Archive(24, 4)).isEmpty();
            n += done ? 0 : 1;
            for (const auto& [path, bytes] : got)
                if (done || !bytes.isEmpty()) {
                    EXPECT_EQ(bytes, clean.at(path)) << per10k << " seed " << seed << " " << path.toStdString();
                }
            EXPECT_EQ(t.dialogs().prompts.empty(), done) << per10k << " seed " << seed;
            t.dialogs().prompts.clear();
        }
        sim.command(QStringLiteral("random-lose 0 1"));
        return n;
    }
    sim::MasterSim sim;
};

// Day 10 held ten records short, its first 16 half hours idle: a light
// loss gives up seldom, and never files the day shorter than the master
// holds it. Ten seeds a rate: records lost in 10000, and the give-ups allowed.
struct Rate {
    int per10k, most;
};

void PrintTo(const Rate& r, std::ostream* os) { *os << r.per10k << " in 10000"; }

class IdleStartOnALossyLine : public ShortDaysLossy, public testing::WithParamInterface<Rate> {};

TEST_P(IdleStartOnALossyLine, SettlesAsTheMasterHoldsIt) {
    sim.command(QStringLiteral("dl-short 10 10"));
    sim.command(QStringLiteral("dl-idle 10 16"));
    april();
    const Files clean = takeApril();
    ASSERT_EQ(clean.at(download::Dmday_Archive(24, 4, 10)).count('\n'), 38);
    const int n = givenUp(clean, GetParam().per10k, 10);
    std::printf("idle start, random loss %d in 10000: %d of 10 given up\n", GetParam().per10k, n);
    EXPECT_LE(n, GetParam().most);
}

INSTANTIATE_TEST_SUITE_P(Rates, IdleStartOnALossyLine, testing::Values(Rate{10, 1}, Rate{30, 3}),
                         [](const testing::TestParamInfo<Rate>& i) { return "Per10k" + std::to_string(i.param.per10k); });

// Readings alike over day 10's idle run, with the answers' losses set: the
// day is filed only as the master holds it.
TEST_F(ShortDaysLossy, ReadingsThatLostRecordsOfAnIdleRunAreNoWitnesses) {
    sim.command(QStringLiteral("dl-short 10 10"));
    sim.command(QStringLiteral("dl-idle 10 16"));
    april();
    const Files clean = takeApril();
    const struct {
        const char* why;
        QStringList lost;  // dl-lose: answer, day, record
        int asked;
    } cases[] = {
        {"a clean line: three alike", {}, 3},
        // Alike with each other, but the first answer holds a record they
        // lack: they lost it. The clean answers after them join the first.
        {"a clean answer, then three that each lose another record of the run",
         {QStringLiteral("2 10 3"), QStringLiteral("3 10 9"), QStringLiteral("4 10 14")},
         6},
        // Lost records of the day outside the run make no witness and
        // break no row: the clean ones around them are three alike.
        {"two answers that lose a record after the run", {QStringLiteral("2 10 20"), QStringLiteral("3 10 30")}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        sim.clearRequests();
        for (const QString& l : c.lost) sim.command(QStringLiteral("dl-lose ") + l);
        april();
        int asked = 0;
        for (const auto& r : sim.requests()) asked += r.body == "DMM0240401";
        EXPECT_EQ(asked, c.asked);
        const Files got = takeApril();
        for (const auto& [path, bytes] : got) EXPECT_EQ(bytes, clean.at(path)) << path.toStdString();
        EXPECT_TRUE(t.dialogs().prompts.empty());
        t.dialogs().prompts.clear();
    }
}

// On a line losing 2 % of the records, readings alike over an idle run
// prove little: the transfer may give up, but never files a short or
// shifted day.
TEST_F(ShortDaysLossy, AnIdleRunOnAHeavilyLossyLineFilesNoWrongDay) {
    sim.command(QStringLiteral("dl-short 10 10"));
    sim.command(QStringLiteral("dl-idle 10 16"));
    sim.command(QStringLiteral("dl-idle 20 40"));
    april();
    const Files clean = takeApril();
    const int n = givenUp(clean, 200, 4);
    std::printf("idle runs, random loss 200 in 10000: %d of 4 given up\n", n);
}

// The daily job owes October and November (demand data, then the
// air-conditioner logs) and fetches both in one night.
const QDate kToday(2026, 12, 17);
const QByteArray kOwed = "2026/10/05\r\n";

// One night's job with the master as `held` makes it, on a line losing
// `per10k` records in 10000 (0: a quiet line): the months' files, and
// whether the job fetched both.
std::pair<QMap<QString, QByteArray>, bool> night(const QStringList& held, int per10k, int seed) {
    jobsite::Site s;
    for (const QString& c : held) s.master.command(c);
    if (per10k > 0) s.master.command(QStringLiteral("random-lose %1 %2").arg(per10k).arg(seed));
    s.start(QDateTime(kToday, QTime(10, 5)));
    const auto& g = s.t.g();
    EXPECT_TRUE(s.runUntil([&] { return !g.Auto_Seq.isEmpty(); }, 5 * 60 * 1000));
    EXPECT_TRUE(s.runUntil([&] { return g.Auto_Seq.isEmpty() && !core::downloadBusy(g); }, 40 * 60 * 1000));
    return {jobsite::owedArchive(s.t.root()), s.t.readRaw(download::kLogDay) != kOwed};
}

struct Held {
    const char* why;
    QStringList commands;
};

void PrintTo(const Held& h, std::ostream* os) { *os << h.why; }

class ShortDayNights : public testing::TestWithParam<Held> {};

// Over ten nights a rate, at most one gives up; every file of every night
// is a quiet night's.
TEST_P(ShortDayNights, GiveUpAtMostOnceInTenOnALightlyLossyLine) {
    const Held& held = GetParam();
    const auto [clean, cleanDone] = night(held.commands, 0, 0);
    ASSERT_TRUE(cleanDone);
    for (const int per10k : {20, 30}) {
        int givenUp = 0;
        for (int seed = 1; seed <= 10; ++seed) {
            const auto [got, done] = night(held.commands, per10k, seed);
            givenUp += done ? 0 : 1;
            for (auto it = got.begin(); it != got.end(); ++it) {
                EXPECT_EQ(it.value(), clean.value(it.key())) << per10k << " seed " << seed << " " << it.key().toStdString();
                EXPECT_TRUE(clean.contains(it.key())) << it.key().toStdString();
            }
            if (done) {
                EXPECT_EQ(got.size(), clean.size()) << per10k << " seed " << seed;
            }
        }
        std::printf("%s, random loss %d in 10000: %d of 10 nights given up\n", held.why, per10k, givenUp);
        EXPECT_LE(givenUp, 1) << per10k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Long, ShortDayNights,
    testing::Values(Held{"an empty day beside a short one", {"dl-short 10 48", "dl-short 11 10"}},
                    Held{"a day recorded from 08:00", {"dl-late 10 16"}},
                    Held{"a short slave-log day", {"slavelog short 10 8"}}),
    [](const testing::TestParamInfo<Held>& i) {
        return std::string(i.index == 0 ? "EmptyBesideShort" : i.index == 1 ? "LateStart" : "ShortSlaveLog");
    });

}  // namespace
