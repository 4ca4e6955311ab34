// The "S" frame: read-outs, LOGDAY.TXT, the day's maximum in MAXPWR<yy><mm>.TXT,
// the trend's restart, the lamps and the automatic download trigger.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "live_demand_frames.h"

namespace {

using demandtest::DFrame;
using demandtest::SFrame;

class PeriodEndTest : public demandtest::DemandTest {
protected:
    SFrame at(const char* hh, const char* mn, const char* dmnd, const char* dd = "17") {
        SFrame s;
        s.hh = QString::fromLatin1(hh);
        s.mn = QString::fromLatin1(mn);
        s.dmnd = QString::fromLatin1(dmnd);
        s.dd = QString::fromLatin1(dd);
        return s;
    }
    QStringList maxPwrFiles() const {
        return QDir(t.root() + QStringLiteral("/ZRDAT")).entryList({QStringLiteral("MAXPWR*")});
    }
};

TEST_F(PeriodEndTest, ReadoutsResetAndLampsOut) {
    auto& f = start();
    DFrame d;
    d.code = QStringLiteral("A2");
    d.level = QStringLiteral("2");
    receive(d);
    ASSERT_TRUE(f.Timer2.Enabled());
    SFrame s;
    s.energy = QStringLiteral("00123456");
    s.dmnd = QStringLiteral("004567");
    receive(s);
    EXPECT_EQ(f.Label2.Caption(), QStringLiteral("12345.6_kwh"));
    EXPECT_EQ(f.Label4.Caption(), QStringLiteral("456.7_kw"));
    EXPECT_EQ(f.StatusBar1.Panel(5), QStringLiteral("残時間 : 30分00秒"));
    EXPECT_EQ(f.Label17.Caption(), QStringLiteral("0.0_kw"));
    EXPECT_EQ(f.Label19.Caption(), QStringLiteral("0.0_kw"));
    EXPECT_FALSE(f.Timer2.Enabled());
    EXPECT_EQ(f.Label8.BackColor(), QColor(200, 255, 200));
    EXPECT_EQ(g().Day_Energy, 123456);

    // The next "D" adds half its demand to the day's energy on Label2.
    d.act = QStringLiteral("000100");
    receive(d);
    EXPECT_EQ(f.Label2.Caption(), QStringLiteral("12350.6_kwh"));
}

TEST_F(PeriodEndTest, LogDayWrittenFromFourToHalfPastNine) {
    start();
    t.setNow(QDateTime(QDate(2026, 12, 18), QTime(4, 0, 5)));
    const struct {
        const char *hh, *mn;
        bool written;
    } cases[] = {{"03", "30", false}, {"04", "00", true},  {"12", "30", true},
                 {"21", "30", true},  {"22", "00", false}, {"00", "00", false}};
    for (const auto& c : cases) {
        QFile::remove(t.real(QStringLiteral("C:\\ZRDAT\\LOGDAY.TXT")));
        receive(at(c.hh, c.mn, "000100"));
        EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDAT\\LOGDAY.TXT")),
                  c.written ? QByteArray("2026/12/18\r\n") : QByteArray())
            << c.hh << ":" << c.mn;
    }
}

// A last logged day before today that no job of this run has fetched from
// stays: the next daily job fetches from it. Once a job has, the day moves on.
// With the automatic download off no job will come: the day moves on.
TEST_F(PeriodEndTest, LogDayOwedToTheDailyJobIsLeftAlone) {
    start();
    t.setNow(QDateTime(QDate(2026, 12, 18), QTime(10, 0, 5)));
    const struct {
        const char* logDay;
        const char* fetched;  // the day a job of this run fetched from
        const char* after;
        const char* autoMode = "ON ";
    } cases[] = {
        {"2026/10/05", "", "2026/10/05"},            // owed: left alone
        {"2026/12/17", "", "2026/12/17"},            // yesterday, owed too
        {"2026/12/17", "2026/10/05", "2026/12/17"},  // a job fetched from another day
        {"2026/12/17", "2026/12/17", "2026/12/18"},  // the job of that day completed
        {"2026/12/18", "", "2026/12/18"},            // today
        {"2027/01/03", "", "2026/12/18"},            // ahead of the clock: nothing owed
        {"2026-10-05", "", "2026/12/18"},            // not a date: as missing
        {"2026/10/05", "", "2026/12/18", "OFF"},     // owed, but no job will fetch it
        {"2023/01/31", "", "2026/12/18", "OFF"},
    };
    for (const auto& c : cases) {
        t.writeRaw(QStringLiteral("C:\\ZRDAT\\LOGDAY.TXT"), QByteArray(c.logDay) + "\r\n");
        g().Log_Day_Done = QString::fromLatin1(c.fetched);
        g().Log_Auto_Mode = QString::fromLatin1(c.autoMode);
        receive(at("10", "00", "000100"));
        EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDAT\\LOGDAY.TXT")), QByteArray(c.after) + "\r\n")
            << c.logDay << " " << c.fetched << " " << c.autoMode;
    }
}

TEST_F(PeriodEndTest, DayMaximumAppendedOnceAtTheLastPeriod) {
    start();
    receive(at("10", "00", "001000"));
    receive(at("14", "00", "003000"));
    receive(at("15", "00", "003000"));  // equal: the earlier record stays
    receive(at("20", "30", "002000"));
    EXPECT_TRUE(maxPwrFiles().isEmpty());
    receive(at("23", "30", "000500"));
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDAT\\MAXPWR2612.TXT")), QByteArray("26/12/17\t14:00\t003000\r\n"));
    receive(at("23", "30", "009000"));  // the same period end again
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDAT\\MAXPWR2612.TXT")), QByteArray("26/12/17\t14:00\t003000\r\n"));

    // The next day: its own maximum, appended after yesterday's line.
    receive(at("00", "00", "000700", "18"));
    receive(at("00", "30", "000800", "18"));
    receive(at("23", "30", "000600", "18"));
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDAT\\MAXPWR2612.TXT")),
              QByteArray("26/12/17\t14:00\t003000\r\n26/12/18\t00:30\t000800\r\n"));
}

TEST_F(PeriodEndTest, ADayWithoutDemandAppendsNothing) {
    start();
    receive(at("14", "00", "003000", "16"));
    receive(at("23", "30", "000000", "16"));
    const QByteArray first = t.readRaw(QStringLiteral("C:\\ZRDAT\\MAXPWR2612.TXT"));
    ASSERT_EQ(first, QByteArray("26/12/16\t14:00\t003000\r\n"));
    for (const char* hh : {"00", "06", "12", "23"}) receive(at(hh, "30", "000000", "17"));
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDAT\\MAXPWR2612.TXT")), first);
}

TEST_F(PeriodEndTest, AnEarlierDaysRecordIsNeverCreditedToToday) {
    start();
    // The 23:30 period end of the 16th never arrived (the line was down).
    receive(at("14", "00", "009000", "16"));
    receive(at("10", "00", "000400", "17"));
    receive(at("23", "30", "000300", "17"));
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDAT\\MAXPWR2612.TXT")), QByteArray("26/12/17\t10:00\t000400\r\n"));
}

TEST_F(PeriodEndTest, FileNameNeedsAValidYearAndMonth) {
    start();
    for (auto [yy, mm] : {std::pair{"2x", "12"}, {"26", "13"}, {"26", "00"}, {"..", "12"}, {"1-", "11"}}) {
        SFrame s = at("14", "00", "003000");
        s.yy = QString::fromLatin1(yy);
        s.mm = QString::fromLatin1(mm);
        receive(s);
        s.hh = QStringLiteral("23");
        s.mn = QStringLiteral("30");
        receive(s);
        EXPECT_TRUE(maxPwrFiles().isEmpty()) << yy << mm;
    }
    // The first period end of a new month writes nothing either.
    receive(at("00", "00", "001000", "01"));
    EXPECT_TRUE(maxPwrFiles().isEmpty());
}

TEST_F(PeriodEndTest, HalfPastRestartsTheTrend) {
    auto& f = start("12", true);
    const auto frameLines = f.Pict_1.lines().size();
    DFrame d;
    receive(d);
    receive(d);
    ASSERT_GT(f.Pict_1.lines().size(), frameLines);
    receive(at("09", "00", "000100"));
    EXPECT_GT(f.Pict_1.lines().size(), frameLines);  // on the hour the trend goes on
    receive(at("09", "30", "000100"));
    EXPECT_EQ(f.Pict_1.lines().size(), frameLines);  // a fresh frame, no trend
    EXPECT_EQ(f.Pict_1.texts().size(), 16u);  // the frame's ten scale and six minute labels again
    EXPECT_EQ(g().Now_MN, QStringLiteral("0"));
    receive(d);  // starts a new trend: nothing drawn yet
    EXPECT_EQ(f.Pict_1.lines().size(), frameLines);
}

// The automatic download: which step is armed, on which timer, by period end and master hour.
TEST_F(PeriodEndTest, AutomaticDownloadTrigger) {
    const struct {
        const char* autoMode;
        const char* running;  // Auto_Seq before
        const char* nowHH;    // hour of the last "D"
        const char *hh, *mn;
        const char* seq;  // Auto_Seq after
        bool timer9, timer3;
    } cases[] = {
        {"ON ", "", "02", "02", "00", "REPEAT", true, false}, {"ON ", "", "02", "02", "30", "DM2", false, true},
        {"ON ", "", "10", "10", "30", "DM2", false, true},    {"ON ", "", "22", "22", "00", "DM2", false, true},
        {"ON ", "", "23", "23", "00", "", false, false},      {"ON ", "", "00", "23", "30", "", false, false},
        {"ON ", "", "01", "01", "00", "", false, false},      {"ON ", "DM3", "10", "02", "00", "DM3", false, false},
        {"OFF", "", "10", "02", "00", "", false, false},
    };
    for (const auto& c : cases) {
        testkit::TestApp fresh;
        fresh.writeRaw(core::kMokuPwrFile, QByteArray("\"01500018000200015202400ON ") + c.autoMode + "\"\r\n");
        fresh.setNow(QDateTime(QDate(2026, 12, 17), QTime(0, 0, 0)));  // the daily check at start-up stays off
        mlink::Use_Memory_Port(fresh.app());
        auto& f = fresh.app().forms.show<core::Form1>();
        f.Timer3.setEnabled(false);
        f.Timer9.setEnabled(false);
        fresh.g().Auto_Seq = QString::fromLatin1(c.running);
        DFrame d;
        d.hh = QString::fromLatin1(c.nowHH);
        mlink::MSCport_Receive(fresh.app(), mlink::Master_Frame(d.body()));
        SFrame s;
        s.hh = QString::fromLatin1(c.hh);
        s.mn = QString::fromLatin1(c.mn);
        mlink::MSCport_Receive(fresh.app(), mlink::Master_Frame(s.body()));
        const QString what = QStringLiteral("%1 %2:%3 Now_HH %4").arg(c.autoMode, c.hh, c.mn, c.nowHH);
        EXPECT_EQ(fresh.g().Auto_Seq, QString::fromLatin1(c.seq)) << qPrintable(what);
        EXPECT_EQ(f.Timer9.Enabled(), c.timer9) << qPrintable(what);
        EXPECT_EQ(f.Timer3.Enabled(), c.timer3) << qPrintable(what);
        if (c.timer9) {
            EXPECT_EQ(f.Timer9.Interval(), 60000);
        }
        if (c.timer3) {
            EXPECT_EQ(f.Timer3.Interval(), 60000);
        }
    }
}

}  // namespace
