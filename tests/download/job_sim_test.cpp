// The daily job and the demand transfers against the simulated master unit,
// on virtual time: what lands in the archive, byte for byte.
#include <gtest/gtest.h>

#include "download_support.h"
#include "sim/services.h"
#include "sim_model.h"

namespace {

using core::two;

class JobSimTest : public dltest::DownloadTest {
protected:
    core::Form1& begin(const QDateTime& now) {
        core::Form1& f = start(now);
        sim::installAll(master);
        sim::attach(*port, master);
        master.setClock(now);
        return f;
    }
    // Console and master move on together, in steps of 10 ms.
    void run(int ms) {
        for (int done = 0; done < ms; done += 10) {
            t.advance(10);
            master.advance(10);
        }
    }
    QByteArray targets() { return master.store["MPW"]; }
    // The day and month files the master's model gives.
    QByteArray dayFile(const QDate& day, int halfHours) { return simmodel::demandDayFile(day, halfHours, targets()); }
    QByteArray monthFile(int year, int month, int days, int lastSlots) {
        return simmodel::demandMonthFile(year, month, days, lastSlots, targets());
    }
    QString dayPath(const QDate& d) { return download::Dmday_Archive(d.year() % 100, d.month(), d.day()); }
    sim::MasterSim master;
};

TEST_F(JobSimTest, JobOverAMonthEndFetchesBothMonthsThenEnds) {
    t.writeRaw(download::kLogDay, "2024/04/10\r\n");
    auto& f = begin(QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
    // The demand months alone: without the slave-log starters the job ends
    // at its first slave-log step (the slave-log tests take it from there).
    for (const char* name : {"Start_Koki_Month_Get", "Start_Pwr_Month_Get"}) app().entries.set(name, {});
    run(2000);
    ASSERT_EQ(master.requests().size() >= 1, true);
    EXPECT_EQ(master.requests()[0].body, QByteArray("DMM0240401"));
    EXPECT_EQ(g().Auto_Seq, QStringLiteral("DM3"));
    run(20000);
    for (int d = 1; d <= 30; ++d) ASSERT_EQ(t.readRaw(dayPath(QDate(2024, 4, d))), dayFile(QDate(2024, 4, d), 48)) << d;
    EXPECT_EQ(t.readRaw(download::Dmnd_Month_Archive(24, 4)), monthFile(2024, 4, 30, 48));
    // The next month up to the half hour in progress (10:00 is slot 20).
    for (int d = 1; d <= 14; ++d) ASSERT_EQ(t.readRaw(dayPath(QDate(2024, 5, d))), dayFile(QDate(2024, 5, d), 48)) << d;
    EXPECT_EQ(t.readRaw(dayPath(QDate(2024, 5, 15))), dayFile(QDate(2024, 5, 15), 20));
    EXPECT_EQ(t.readRaw(download::Dmnd_Month_Archive(24, 5)), monthFile(2024, 5, 15, 20));
    QList<QByteArray> bodies;
    for (const auto& r : master.requests())
        if (!r.body.startsWith('E') && r.body != "GTDM") bodies << r.body;
    EXPECT_EQ(bodies, (QList<QByteArray>{"DMM0240401", "DMM0240501", "FN"}));
    // No slave-log starter: the job's next step ends it.
    EXPECT_EQ(g().Grp_No, QStringLiteral("01"));
    EXPECT_TRUE(g().Auto_Seq.isEmpty());
    EXPECT_FALSE(f.Timer3.Enabled());
    EXPECT_FALSE(download::Is_Busy(app()));
    EXPECT_TRUE(f.Timer5.Enabled());
}

TEST_F(JobSimTest, AStalledAnswerStartsAgainAndEveryDayKeepsItsOwnRecords) {
    begin(QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
    form().Timer9.setEnabled(false);
    master.command(QStringLiteral("dl-stall 150"));  // three days and six half hours
    g().Dl_YY = QStringLiteral("24");
    g().Dl_MM = QStringLiteral("04");
    ASSERT_TRUE(download::Start_Dmnd_Month_Get(app()));
    run(30000);
    for (int d = 1; d <= 30; ++d) ASSERT_EQ(t.readRaw(dayPath(QDate(2024, 4, d))), dayFile(QDate(2024, 4, d), 48)) << d;
    EXPECT_EQ(t.readRaw(download::Dmnd_Month_Archive(24, 4)), monthFile(2024, 4, 30, 48));
    int dmm = 0;
    for (const auto& r : master.requests()) dmm += r.body == "DMM0240401";
    EXPECT_EQ(dmm, 2);
    EXPECT_FALSE(download::Is_Busy(app()));
}

TEST_F(JobSimTest, TodayEndsAtTheLastCompleteHalfHourOnCommandAndMaximaByDay) {
    begin(QDateTime(QDate(2024, 5, 15), QTime(10, 45)));
    form().Timer9.setEnabled(false);
    master.command(QStringLiteral("dl-complete on"));
    g().Dl_YY = QStringLiteral("24");
    g().Dl_MM = QStringLiteral("05");
    g().Dl_DD = QStringLiteral("15");
    ASSERT_TRUE(download::Start_Dmnd_Day_Get(app()));
    // Three readings agree; the second and third each wait for the quiet line.
    run(10000);
    EXPECT_EQ(t.readRaw(dayPath(QDate(2024, 5, 15))), dayFile(QDate(2024, 5, 15), 21));
    for (const auto& r : master.requests()) EXPECT_NE(r.body, QByteArray("FN"));

    ASSERT_TRUE(dltest::startMaxima(app(), 24, 5));
    run(2000);
    const QStringList maxima = lines(download::MaxDmnd_Archive(24, 5));
    ASSERT_EQ(maxima.size(), 14);
    const QByteArray mx = sim::maxDemandBody(QDate(2024, 5, 3), targets());
    EXPECT_EQ(maxima[2], QStringLiteral("24/05/03\t") + QString::fromLatin1(mx.mid(3, 2) + ':' + mx.mid(5, 2)) + u'\t' +
                             QString::fromLatin1(mx.mid(7, 6)));
    EXPECT_FALSE(download::Is_Busy(app()));
}

}  // namespace
