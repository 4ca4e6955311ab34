// The demand requests on the wire and the counters they leave for the receivers.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "download_support.h"

namespace {

using dltest::DownloadTest;

class DemandRequestTest : public DownloadTest {
protected:
    // The clocks at `now` (the master's "D" frames set Now_*), the working date yy/mm/dd.
    void at(const QDateTime& now, const char* yy, const char* mm, const char* dd) {
        t.setNow(now);
        auto& g = this->g();
        g.Now_YY = now.toString(QStringLiteral("yy"));
        g.Now_MM = now.toString(QStringLiteral("MM"));
        g.Now_DD = now.toString(QStringLiteral("dd"));
        g.Now_HH = now.toString(QStringLiteral("hh"));
        g.Now_MN = now.toString(QStringLiteral("mm"));
        g.Dl_YY = QString::fromLatin1(yy);
        g.Dl_MM = QString::fromLatin1(mm);
        g.Dl_DD = QString::fromLatin1(dd);
    }
    // Ends the running transfer as its last "DK" would, without the files.
    void idle() {
        g().Dl_State = 0;
        g().Xfer = {};
    }
};

TEST_F(DemandRequestTest, FramesAndCountersByWorkingDateAndNow) {
    start(QDateTime(QDate(2024, 5, 15), QTime(9, 5)));
    const struct {
        QDateTime now;
        const char *yy, *mm, *dd;
        const char *month, *day;
        int days, stopDay, stopSlot;
    } cases[] = {
        // February of a year divisible by 4 (and of 2000) has 29 days and flag "0".
        {QDateTime(QDate(2024, 5, 15), QTime(10, 29)), "24", "02", "10", "DMM0240201", "DMD0240210", 29, 0, 20},
        {QDateTime(QDate(2025, 5, 15), QTime(10, 30)), "25", "02", "10", "DMM1250201", "DMD1250210", 28, 0, 21},
        {QDateTime(QDate(2000, 5, 15), QTime(0, 0)), "00", "02", "28", "DMM0000201", "DMD0000228", 29, 0, 0},
        // The current month: as many days as today's number, stop at the half hour in progress.
        {QDateTime(QDate(2024, 5, 15), QTime(10, 30)), "24", "05", "15", "DMM0240501", "DMD0240515", 15, 15, 21},
        {QDateTime(QDate(2025, 12, 1), QTime(23, 59)), "25", "12", "01", "DMM1251201", "DMD1251201", 1, 1, 47},
        {QDateTime(QDate(2025, 4, 30), QTime(7, 0)), "25", "04", "30", "DMM1250401", "DMD1250430", 30, 30, 14},
    };
    for (const auto& c : cases) {
        const QString what = QString::fromLatin1(c.month);
        at(c.now, c.yy, c.mm, c.dd);
        ASSERT_TRUE(download::Start_Dmnd_Month_Get(app())) << qPrintable(what);
        EXPECT_EQ(sent(), QStringList{what});
        EXPECT_EQ(g().Last_Cmd, QChar(2) + what + QChar(3));
        EXPECT_EQ(g().Rec_Count, c.days) << qPrintable(what);
        EXPECT_EQ(g().Dl_Kind, QStringLiteral("0"));
        EXPECT_EQ(g().Dmnd_DD, 1);
        EXPECT_EQ(g().Stop_Day, c.stopDay) << qPrintable(what);
        EXPECT_EQ(g().Stop_Slot, c.stopSlot) << qPrintable(what);
        idle();

        at(c.now, c.yy, c.mm, c.dd);
        ASSERT_TRUE(download::Start_Dmnd_Day_Get(app()));
        EXPECT_EQ(sent(), QStringList{QString::fromLatin1(c.day)});
        EXPECT_EQ(g().Rec_Count, 1);
        EXPECT_EQ(g().Dl_Kind, QStringLiteral("1"));
        EXPECT_EQ(g().Dmnd_DD, QString::fromLatin1(c.dd).toInt());
        EXPECT_EQ(g().Stop_Slot, c.stopSlot) << qPrintable(what);
        idle();
    }
}

TEST_F(DemandRequestTest, DayRequestTakesTheHourFromThePcClock) {
    start(QDateTime(QDate(2024, 5, 15), QTime(9, 5)));
    at(QDateTime(QDate(2024, 5, 15), QTime(10, 45)), "24", "05", "15");
    g().Now_HH = QStringLiteral("03");  // the master's clock said otherwise
    g().Now_MN = QStringLiteral("0");
    ASSERT_TRUE(download::Start_Dmnd_Day_Get(app()));
    EXPECT_EQ(g().Now_HH, QStringLiteral("10"));
    EXPECT_EQ(g().Now_MN, QStringLiteral("45"));
    EXPECT_EQ(g().Stop_Slot, 21);
}

TEST_F(DemandRequestTest, StartPreparesFoldersFilesTimersAndRefusesWhileBusy) {
    auto& f = start(QDateTime(QDate(2024, 5, 15), QTime(9, 5)));
    t.writeRaw(download::kDmndWork, "old\r\n");
    t.writeRaw(download::kDmdayWork, "old\r\n");
    at(QDateTime(QDate(2024, 5, 15), QTime(9, 5)), "23", "11", "03");
    ASSERT_TRUE(download::Start_Dmnd_Month_Get(app()));
    EXPECT_TRUE(QFileInfo(t.real(QStringLiteral("C:\\ZRDMDAY\\Y2023\\M11"))).isDir());
    EXPECT_FALSE(app().files.exists(download::kDmndWork));
    EXPECT_FALSE(app().files.exists(download::kDmdayWork));
    EXPECT_EQ(f.StatusBar1.Panel(2), QStringLiteral("ﾃﾞﾏﾝﾄﾞ ﾃﾞｰﾀ取得中"));
    EXPECT_FALSE(f.Timer5.Enabled());
    EXPECT_TRUE(f.Timer7.Enabled());
    EXPECT_EQ(f.Timer7.Interval(), 2000);
    EXPECT_EQ(g().Dl_State, 1);
    EXPECT_TRUE(download::Is_Busy(app()));
    sent();

    // One transfer at a time: a second start changes nothing.
    const core::Transfer before = g().Xfer;
    g().Dl_DD = QStringLiteral("09");
    EXPECT_FALSE(download::Start_Dmnd_Day_Get(app()));
    EXPECT_FALSE(download::Start_Dmnd_Month_Get(app()));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(g().Xfer.kind, before.kind);
    EXPECT_EQ(g().Dl_Kind, QStringLiteral("0"));
}

TEST_F(DemandRequestTest, ClosedPortChangesNothingAndTellsByHandOrJob) {
    auto& f = start(QDateTime(QDate(2024, 5, 15), QTime(9, 5)));
    t.writeRaw(download::kDmndWork, "last report\r\n");
    port->setPortOpen(false);
    at(QDateTime(QDate(2024, 5, 15), QTime(9, 5)), "24", "03", "01");
    ASSERT_TRUE(f.Timer5.Enabled());

    // By hand: the give-up's box.
    EXPECT_FALSE(download::Start_Dmnd_Month_Get(app()));
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"));
    EXPECT_EQ(t.dialogs().prompts[0].title, QStringLiteral("ダウンロード不良"));

    // A job step: the job ends with the main panel's text, no box.
    g().Auto_Seq = QStringLiteral("DM3");
    f.Timer3.restart(1500);
    EXPECT_FALSE(download::Start_Dmnd_Day_Get(app()));
    EXPECT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(f.StatusBar1.Panel(2), QStringLiteral("DM3  ﾀﾞｳﾝﾛｰﾄﾞ 不良"));
    EXPECT_TRUE(g().Auto_Seq.isEmpty());
    EXPECT_FALSE(f.Timer3.Enabled());

    // Nothing of the start happened: no folder, the work file kept, polling on.
    EXPECT_FALSE(app().files.exists(QStringLiteral("C:\\ZRDMDAY\\Y2024\\M03")));
    EXPECT_EQ(t.readRaw(download::kDmndWork), QByteArray("last report\r\n"));
    EXPECT_TRUE(f.Timer5.Enabled());
    EXPECT_FALSE(f.Timer7.Enabled());
    EXPECT_FALSE(download::Is_Busy(app()));
}

}  // namespace
