// The daily job over a real line: the console's month request leaves byte
// for byte, the simulated master answers a month of half hours, and the
// archive holds exactly what the master's model gives.
#include <gtest/gtest.h>

#include "core/services.h"
#include "download/services.h"
#include "link/services.h"
#include "support/pty_sim.h"

namespace {

using testkit::waitFor;

class DemandDownloadE2E : public testkit::PtySimTest {};

QByteArray dayFile(const QDate& day, const QByteArray& targets, bool withDate) {
    QByteArray out;
    for (int s = 0; s < 48; ++s) {
        const sim::DemandRecord r = sim::demandRecord(day, s, targets);
        const QByteArray fields = QByteArray::number(r.demand).rightJustified(6, '0') + '\t' +
                                  QByteArray::number(r.energy).rightJustified(6, '0') + '\t' + r.alarm + "\r\n";
        const QByteArray slot = core::two(s).toLatin1();
        const QByteArray label = core::two(s / 2).toLatin1() + (s % 2 ? ":30" : ":00");
        out += withDate ? day.toString(QStringLiteral("yy/MM/dd")).toLatin1() + '\t' + label + '\t' + fields
                        : slot + '\t' + fields;
    }
    return out;
}

TEST_F(DemandDownloadE2E, DailyCheckOnTheFirstFetchesTheLoggedMonthAndGoesOn) {
    const QDateTime now(QDate(2024, 5, 1), QTime(10, 5));
    t.writeRaw(download::kLogDay, "2024/04/10\r\n");
    t.writeRaw(core::kMokuPwrFile, "\"01500018000200015202400ON ON \"\r\n");
    t.writeRaw(core::kMaxChFile, "\"0101010100\"\r\n");
    t.setNow(now);
    master.setClock(now);
    master.command(QStringLiteral("dl-pace 0"));  // as fast as the line takes it
    auto& f = app().forms.show<core::Form1>();
    f.Timer8.setEnabled(false);
    g().Grp_No = QStringLiteral("05");

    t.advance(1999);
    ASSERT_TRUE(waitFor([&] { return !raw.isEmpty(); }));  // the first status poll
    EXPECT_FALSE(raw.contains("DMM"));
    t.advance(1);
    const QByteArray request(
        "\x02"
        "DMM0240401\x03");
    ASSERT_TRUE(waitFor([&] { return raw.contains(request); }));
    EXPECT_TRUE(raw.endsWith(request));
    EXPECT_EQ(g().Auto_Seq, QStringLiteral("DM3"));

    // On the 1st the job goes on with the new month once April is in.
    const QByteArray mayAsked = QByteArray(
        "\x02"
        "DMM0240501\x03");
    ASSERT_TRUE(waitFor([&] { return raw.contains(mayAsked); }, 30000));
    const QByteArray targets = master.store["MPW"];
    QByteArray month;
    for (int d = 1; d <= 30; ++d) {
        const QDate day(2024, 4, d);
        ASSERT_EQ(t.readRaw(download::Dmday_Archive(24, 4, d)), dayFile(day, targets, false)) << d;
        month += dayFile(day, targets, true);
    }
    EXPECT_EQ(t.readRaw(download::Dmnd_Month_Archive(24, 4)), month);

    // Then both months' air-conditioner logs, and the job ends.
    for (int ms = 0; ms < 120000 && download::Is_Busy(app()); ms += 50) {
        t.advance(50);
        waitFor([] { return false; }, 5);
    }
    EXPECT_TRUE(g().Auto_Seq.isEmpty());
    EXPECT_EQ(g().Grp_No, QStringLiteral("01"));
    EXPECT_FALSE(download::Is_Busy(app()));
    EXPECT_TRUE(raw.contains("GL010401A"));
    EXPECT_TRUE(raw.contains("GL010501A"));
    EXPECT_EQ(t.readRaw(download::kLogDay), QByteArray("2024/05/01\r\n"));
}

}  // namespace
