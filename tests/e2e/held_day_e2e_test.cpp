// The daily job over a real line with a day the master holds no records of:
// the month is fetched past that day, every other day exactly as a clean
// run files it, and the whole job, slave logs included, ends with LOGDAY.TXT at today.
#include <gtest/gtest.h>

#include <map>

#include "core/services.h"
#include "download/services.h"
#include "link/services.h"
#include "support/pty_sim.h"

namespace {

using testkit::waitFor;

class HeldDayE2E : public testkit::PtySimTest {
protected:
    // Starts the daily job from LOGDAY 2024/04/10 on 2024/05/02 and runs the
    // console's time on until the job is over.
    void job() {
        t.writeRaw(download::kLogDay, "2024/04/10\r\n");
        g().Log_Day_Done.clear();
        t.writeRaw(core::kMaxChFile, "\"0101010100\"\r\n");
        app().form1()->Timer9.restart(2000);
        for (int ms = 0; ms < 240000; ms += 50) {
            t.advance(50);
            waitFor([] { return false; }, 5);
            if (ms > 3000 && !download::Is_Busy(app())) break;
        }
        ASSERT_FALSE(download::Is_Busy(app()));
    }
    std::map<int, QByteArray> days() {
        std::map<int, QByteArray> out;
        for (int d = 1; d <= 30; ++d) out[d] = t.readRaw(download::Dmday_Archive(24, 4, d));
        return out;
    }
    int asked() {
        int n = 0;
        for (const auto& r : master.requests()) n += r.body == "DMM0240401";
        return n;
    }
    // A clean run's day files, removed again.
    std::map<int, QByteArray> cleanDays() {
        job();
        const auto clean = days();
        for (int d = 1; d <= 30; ++d) QFile::remove(t.real(download::Dmday_Archive(24, 4, d)));
        master.clearRequests();
        return clean;
    }
    void expectDay10Passed(const std::map<int, QByteArray>& clean) {
        const auto held = days();
        for (int d = 1; d <= 30; ++d)
            if (d != 10) {
                EXPECT_EQ(held.at(d), clean.at(d)) << d;
            }
        EXPECT_FALSE(QFile::exists(t.real(download::Dmday_Archive(24, 4, 10))));
        // The job has fetched everything LOGDAY.TXT asked for and moved it on.
        EXPECT_FALSE(core::Log_Day_Owed(app()));
        EXPECT_EQ(t.readRaw(download::kLogDay), QByteArray("2024/05/02\r\n"));
        EXPECT_TRUE(t.dialogs().prompts.empty());
    }
};

TEST_F(HeldDayE2E, ADayWithoutRecordsInEveryAnswerIsPassedAndTheJobEnds) {
    const QDateTime now(QDate(2024, 5, 2), QTime(10, 5));
    consoleAt(now);
    master.command(QStringLiteral("dl-pace 0"));
    const auto clean = cleanDays();
    ASSERT_EQ(clean.at(30).count('\n'), 48);

    master.command(QStringLiteral("dl-short 10 48"));
    job();
    EXPECT_EQ(asked(), 2);
    expectDay10Passed(clean);
}

// Day 10's "DK" lost in the first answer: day 11's records come as day 10's,
// and every later day one day early. The later answers pass day 10 as the
// master holds it, and what the first one filed under its date goes.
TEST_F(HeldDayE2E, AnEmptyDayWhoseEndWasLostKeepsNoOtherDaysRecords) {
    const QDateTime now(QDate(2024, 5, 2), QTime(10, 5));
    consoleAt(now);
    master.command(QStringLiteral("dl-pace 0"));
    const auto clean = cleanDays();
    const QByteArray cleanMonth = t.readRaw(download::Dmnd_Month_Archive(24, 4));
    ASSERT_EQ(cleanMonth.count('\n'), 30 * 48);

    master.command(QStringLiteral("dl-short 10 48"));
    master.command(QStringLiteral("dl-lose 1 10 DK"));
    job();
    EXPECT_EQ(asked(), 3);
    expectDay10Passed(clean);
    QByteArray month;
    for (const QByteArray& line : cleanMonth.split('\n'))
        if (!line.isEmpty() && !line.startsWith("24/04/10\t")) month += line + '\n';
    EXPECT_EQ(t.readRaw(download::Dmnd_Month_Archive(24, 4)), month);
}

}  // namespace
