// A day is filed only with every record it should hold; a lost or merged
// frame on the line makes the transfer ask again, and a line that keeps
// losing gives up. A file that cannot be written ends the transfer there.
#include <gtest/gtest.h>

#include <functional>

#include "download_support.h"
#include "slave_log_support.h"

namespace {

using dltest::md;

// Past the quiet wait after "FN" that comes before a resend.
constexpr int kPastQuietMs = 2100;

class DemandCountTest : public dltest::DownloadTest {
protected:
    void open(QTime now = QTime(10, 5)) {
        start(QDateTime(QDate(2023, 3, 10), now)).Timer9.setEnabled(false);
        g().Now_YY = QStringLiteral("23");
        g().Now_MM = QStringLiteral("03");
        g().Now_DD = QStringLiteral("10");
        g().Now_HH = core::two(now.hour());
        g().Now_MN = core::two(now.minute());
    }
    void day(int records) {
        for (int s = 0; s < records; ++s) receive(md(QStringLiteral("%1").arg(1000 + s, 6, 10, QChar(u'0')), QStringLiteral("000500"), QStringLiteral("0")));
    }
    void dayStart(int dd) {
        g().Dl_YY = QStringLiteral("23");
        g().Dl_MM = QStringLiteral("03");
        g().Dl_DD = QStringLiteral("%1").arg(dd, 2, 10, QChar(u'0'));
        ASSERT_TRUE(download::Start_Dmnd_Day_Get(app()));
        sent();
    }
    QString dayFile(int dd) { return download::Dmday_Archive(23, 3, dd); }
};

TEST_F(DemandCountTest, ShortOrLongDayIsAskedForAgainThenFiledWhole) {
    open();
    const struct {
        int records;
        const char* why;
    } broken[] = {{47, "a record lost"}, {49, "a record too many"}};
    for (const auto& c : broken) {
        SCOPED_TRACE(c.why);
        dayStart(5);
        day(c.records);
        receive(QStringLiteral("DK"));  // for a 49th, the rest of the old answer's day
        // Not filed; the answer is stopped, and once the line is quiet the
        // request goes again, from the first record.
        EXPECT_FALSE(QFile::exists(t.real(dayFile(5))));
        EXPECT_EQ(sent(), QStringList{QStringLiteral("FN")});
        t.advance(kPastQuietMs);
        EXPECT_EQ(sent(), QStringList{QStringLiteral("DMD1230305")});
        EXPECT_EQ(g().Dl_State, 1);
        day(48);
        receive(QStringLiteral("DK"));
        dltest::quietAfterReading(t);
        EXPECT_EQ(lines(dayFile(5)).size(), 48);
        EXPECT_EQ(lines(dayFile(5)).first(), QStringLiteral("00\t001000\t000500\t0"));
        EXPECT_EQ(g().Dl_State, 0);
        QFile::remove(t.real(dayFile(5)));
        t.advance(5000);
    }
    EXPECT_TRUE(t.dialogs().prompts.empty());
}

// Each answer loses another record: no two readings agree, and the fourth
// that differs from the one before gives up.
TEST_F(DemandCountTest, ALineThatAlwaysLosesGivesUpAfterThreeResends) {
    open();
    dayStart(5);
    for (int attempt = 0; attempt < 5; ++attempt) {
        for (int s = 0; s < 48; ++s)
            if (s != 10 + attempt)
                receive(md(QStringLiteral("%1").arg(1000 + s, 6, 10, QChar(u'0')), QStringLiteral("000500"), QStringLiteral("0")));
        receive(QStringLiteral("DK"));
        dltest::quietAfterReading(t);
        t.advance(kPastQuietMs);
    }
    const QString ask = QStringLiteral("DMD1230305"), fn = QStringLiteral("FN");
    EXPECT_EQ(sent(), (QStringList{fn, ask, fn, ask, fn, ask, fn, ask, fn}));
    EXPECT_FALSE(QFile::exists(t.real(dayFile(5))));
    EXPECT_EQ(g().Dl_State, 0);
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"));
    t.advance(1000);
    EXPECT_TRUE(form().Timer5.Enabled());
}

// Today at 10:05 stops at slot 20. A master that ends today itself, one
// record short of that, has it read again; three readings in a row that agree
// (but for the last record, whose half hour may still run) file the third.
TEST_F(DemandCountTest, TodayEndedWithoutTheHalfHourInProgressIsFiledOnceThreeReadingsAgree) {
    open();
    dayStart(10);
    // Slots 0-18 but `lost`, (slot 19 when one was lost,) then `last`.
    auto reading = [&](int lost, const char* last) {
        auto record = [&](const QString& demand) {
            receive(md(demand, QStringLiteral("000500"), QStringLiteral("0")));
        };
        for (int s = 0; s < 19; ++s)
            if (s != lost) record(QStringLiteral("%1").arg(1000 + s, 6, 10, QChar(u'0')));
        if (lost >= 0) record(QStringLiteral("001019"));
        record(QString::fromLatin1(last));
        receive(QStringLiteral("DK"));
        dltest::quietAfterReading(t);
    };
    // A record lost, the half hour in progress at the end: not filed.
    reading(7, "000999");
    EXPECT_FALSE(QFile::exists(t.real(dayFile(10))));
    EXPECT_EQ(sent(), QStringList{QStringLiteral("DMD1230310")});
    // Whole this time, its last half hour read while it still ran, but it
    // does not agree with the first: once more.
    reading(-1, "000900");
    EXPECT_FALSE(QFile::exists(t.real(dayFile(10))));
    EXPECT_EQ(sent(), QStringList{QStringLiteral("DMD1230310")});
    // Agrees with the reading before but for the last record: once more.
    reading(-1, "001019");
    EXPECT_FALSE(QFile::exists(t.real(dayFile(10))));
    EXPECT_EQ(sent(), QStringList{QStringLiteral("DMD1230310")});
    // The third alike: filed, with no "FN" ever sent.
    reading(-1, "001019");
    const QStringList got = lines(dayFile(10));
    ASSERT_EQ(got.size(), 20);
    EXPECT_EQ(got[7], QStringLiteral("07\t001007\t000500\t0"));
    EXPECT_EQ(got[19], QStringLiteral("19\t001019\t000500\t0"));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(g().Dl_State, 0);
    EXPECT_TRUE(t.dialogs().prompts.empty());
}

// At 00:40 today holds one record before the half hour in progress. Its
// values are not compared, but a reading that lost it is not one without it.
TEST_F(DemandCountTest, TodaysOnlyRecordLostIsNotTakenForADayWithoutRecords) {
    open(QTime(0, 40));
    dayStart(10);
    const QString ask = QStringLiteral("DMD1230310");
    auto reading = [&](int records) {
        day(records);
        receive(QStringLiteral("DK"));
        dltest::quietAfterReading(t);
    };
    reading(1);
    reading(0);
    EXPECT_EQ(sent(), (QStringList{ask, ask}));
    EXPECT_EQ(g().Dl_State, 1);
    // The reading that lost it is no witness, nor does it break the row:
    // the first reading and the next two are three alike.
    for (int n = 0; n < 2; ++n) reading(1);
    EXPECT_EQ(sent(), QStringList{ask});
    EXPECT_EQ(lines(dayFile(10)), QStringList{QStringLiteral("00\t001000\t000500\t0")});
    EXPECT_EQ(g().Dl_State, 0);
    EXPECT_TRUE(t.dialogs().prompts.empty());
}

TEST_F(DemandCountTest, MaximaEndedBeforeTheLastDayAreAskedForAgain) {
    open();
    download::TransferStart s;
    s.xfer.kind = core::TransferKind::MaxDemand;
    s.xfer.yy = 23;
    s.xfer.mm = 2;
    s.xfer.days = 28;
    s.frame = download::Max_Dmnd_Req(23, 2);
    ASSERT_TRUE(download::Begin_Transfer(app(), s));
    sent();
    for (int d = 1; d <= 27; ++d) receive(QStringLiteral("MX0123000050000"));
    receive(QStringLiteral("DK"));
    // Its "DK" has ended the answer: nothing to stop, asked for again at once.
    EXPECT_EQ(sent(), QStringList{QStringLiteral("MXD02302")});
    EXPECT_FALSE(QFile::exists(t.real(download::MaxDmnd_Archive(23, 2))));
    for (int d = 1; d <= 28; ++d) receive(QStringLiteral("MX0123000050000"));
    receive(QStringLiteral("DK"));
    EXPECT_EQ(sent(), QStringList{QStringLiteral("FN")});
    dltest::quietAfterReading(t);
    EXPECT_EQ(lines(download::MaxDmnd_Archive(23, 2)).size(), 28);
    EXPECT_EQ(g().Dl_State, 0);
}

// The master pauses past the reply wait and then goes on with the same
// answer: its rest is dropped, and the request goes again only once the
// line is quiet, so no day of the old answer is counted from day 1.
TEST_F(DemandCountTest, ATimeOutStopsTheAnswerBeforeAskingAgain) {
    open();
    auto demandDay = [&](int d) {
        for (int s = 0; s < 48; ++s)
            receive(md(QStringLiteral("%1").arg(d * 100 + s, 6, 10, QChar(u'0')), QStringLiteral("000500"), QStringLiteral("0")));
        receive(QStringLiteral("DK"));
    };
    auto maximum = [&](int d) {
        receive(QStringLiteral("MX01230") + QStringLiteral("%1").arg(d * 100, 6, 10, QChar(u'0')) + QStringLiteral("00"));
    };
    const struct {
        const char* name;
        std::function<bool()> start;
        QString ask;
        std::function<void(int)> day;
        QString file;
        QString firstLine;
        QString end;  // after the last day
    } kinds[] = {
        {"demand month",
         [&] {
             g().Dl_YY = QStringLiteral("23");
             g().Dl_MM = QStringLiteral("02");
             return download::Start_Dmnd_Month_Get(app());
         },
         QString::fromLatin1(download::Dmnd_Month_Req(download::Year_Flag(23), 23, 2).mid(1).chopped(1)), demandDay,
         download::Dmday_Archive(23, 2, 1), QStringLiteral("00\t000100\t000500\t0"), QString()},
        {"maxima", [&] { return dltest::startMaxima(app(), 23, 2); },
         QString::fromLatin1(download::Max_Dmnd_Req(23, 2).mid(1).chopped(1)), maximum, download::MaxDmnd_Archive(23, 2),
         QStringLiteral("23/02/01\t12:30\t000100"), QStringLiteral("DK")},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        ASSERT_TRUE(k.start());
        sent();
        k.day(1);
        t.advance(3000);  // the reply wait runs out
        EXPECT_EQ(sent(), QStringList{QStringLiteral("FN")});
        k.day(2);  // the old answer goes on
        t.advance(kPastQuietMs);
        EXPECT_EQ(sent(), QStringList{k.ask});
        for (int d = 1; d <= 28; ++d) k.day(d);
        if (!k.end.isEmpty()) receive(k.end);
        dltest::quietAfterReading(t);
        EXPECT_EQ(lines(k.file).value(0), k.firstLine);
        EXPECT_EQ(g().Dl_State, 0);
        EXPECT_TRUE(t.dialogs().prompts.empty());
        t.advance(12000);
        sent();
    }
}

TEST_F(DemandCountTest, AFailedCopyEndsTheMonthWithNoLaterDayAndNoEndText) {
    open();
    g().Dl_YY = QStringLiteral("23");
    g().Dl_MM = QStringLiteral("02");
    ASSERT_TRUE(download::Start_Dmnd_Month_Get(app()));
    sent();
    for (int d = 1; d < 28; ++d) {
        day(48);
        receive(QStringLiteral("DK"));
    }
    // Days are filed once the reading is over, in order.
    EXPECT_FALSE(QFile::exists(t.real(download::Dmday_Archive(23, 2, 1))));
    day(48);
    app().files.failNextWrite();  // the copy of day 1
    receive(QStringLiteral("DK"));
    for (int d = 1; d <= 28; ++d) EXPECT_FALSE(QFile::exists(t.real(download::Dmday_Archive(23, 2, d)))) << d;
    EXPECT_EQ(sent(), QStringList{QStringLiteral("FN")});
    EXPECT_EQ(g().Dl_State, 0);
    t.advance(1);
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_TRUE(t.dialogs().prompts[0].text.contains(QStringLiteral("DMDAY01.TXT")));
    EXPECT_TRUE(g().Status_Msg.contains(QStringLiteral("DMDAY01.TXT")));
    // What the master still sends is not filed.
    day(48);
    receive(QStringLiteral("DK"));
    EXPECT_FALSE(QFile::exists(t.real(download::Dmnd_Month_Archive(23, 2))));
    EXPECT_NE(form().StatusBar1.Panel(2), QStringLiteral("ダウンロード終了"));
}

class LogCountTest : public logtest::LogTest {
protected:
    void SetUp() override {
        open(QDateTime(QDate(2023, 3, 10), QTime(10, 5)));
        channel(1, QStringLiteral("AC1"), QString(), QStringLiteral("1000"), QStringLiteral("0"));
        g().Max_Ch_Aircon = QStringLiteral("01");
    }
    void month() {
        download::LogStart s;
        s.date = QDate(2023, 2, 1);
        s.month = true;
        ASSERT_TRUE(download::startLogByHand(app(), s));
        frames();
    }
    const QString rec = QStringLiteral("M0100005006001200");
    const QString day1 = QStringLiteral("C:\\GRP01\\ZR1\\Y2023\\DAY\\CH01\\m02d01.TXT");
};

// Headers of kind "M" mark days as "D" headers do.
TEST_F(LogCountTest, DayHeadersCloseOnlyWholeDays) {
    for (const QString& kind : {QStringLiteral("D"), QStringLiteral("M")}) {
        {
            // A 49th record: a day's end was lost on the line, the answer breaks at once.
            SCOPED_TRACE(kind.toStdString() + ": a 49th record");
            month();
            sendDay(1, 49, rec, kind);
            receive(QStringLiteral("Y00") + kind + QStringLiteral("02"));
            EXPECT_FALSE(QFile::exists(t.real(day1)));
            EXPECT_EQ(frames(), QList<QByteArray>{fn()});
            t.advance(kPastQuietMs);
            EXPECT_EQ(frames(), QList<QByteArray>{req("E101GL010201AA2823")});
            // The answer again from its start: day 1 whole, closed by day 2's header.
            sendDay(1, 48, rec, kind);
            receive(QStringLiteral("Y00") + kind + QStringLiteral("02"));
            EXPECT_EQ(lines(day1).size(), 49);
            EXPECT_EQ(lines(day1).value(48), QStringLiteral("01\t23:30\t0100\t0050\t0600\t1200"));
            t.advance(20000);  // silent master: the transfer gives up
            EXPECT_EQ(g().Dl_State, 0);
            QFile::remove(t.real(day1));
            t.dialogs().prompts.clear();
            frames();
        }
        // Closed short: day 1 is held, the answer read on to its end, then asked for again.
        SCOPED_TRACE(kind.toStdString() + ": closed short");
        month();
        sendDay(1, 47, rec, kind);
        for (int d = 2; d <= 28; ++d) sendDay(d, 48, rec, kind);
        EXPECT_TRUE(frames().isEmpty());
        receive(QStringLiteral("OK"));
        EXPECT_FALSE(QFile::exists(t.real(day1)));
        EXPECT_EQ(lines(QStringLiteral("C:\\GRP01\\ZR1\\Y2023\\DAY\\CH01\\m02d28.TXT")).size(), 49);
        EXPECT_EQ(frames(), QList<QByteArray>{fn()});
        t.advance(kPastQuietMs);
        EXPECT_EQ(frames(), QList<QByteArray>{req("E101GL010201AA2823")});
        t.advance(20000);  // silent master: the transfer gives up
        EXPECT_EQ(g().Dl_State, 0);
        for (int d = 2; d <= 28; ++d)
            QFile::remove(
                t.real(QStringLiteral("C:\\GRP01\\ZR1\\Y2023\\DAY\\CH01\\m02d%1.TXT").arg(d, 2, 10, QLatin1Char('0'))));
        t.dialogs().prompts.clear();
        frames();
    }
}

// A one-day answer holds 48 records whatever kind its header names; a
// header of another day is the rest of an earlier answer.
TEST_F(LogCountTest, OneDayAnswersAreCountedWhateverTheHeaderKind) {
    const QString day5 = QStringLiteral("C:\\GRP01\\ZR1\\Y2023\\DAY\\CH01\\m02d05.TXT");
    const QByteArray ask = req("E101GL010205BB23");
    const struct {
        int day, records;
        const char* why;
    } faults[] = {{5, 47, "a record lost"}, {5, 49, "a record too many"}, {4, 48, "the day before"}};
    for (const QString& kind : {QStringLiteral("D"), QStringLiteral("M"), QStringLiteral("A")}) {
        for (const auto& c : faults) {
            SCOPED_TRACE(kind.toStdString() + ": " + c.why);
            download::LogStart s;
            s.date = QDate(2023, 2, 5);
            ASSERT_TRUE(download::startLogByHand(app(), s));
            EXPECT_EQ(frames(), QList<QByteArray>{ask});
            sendDay(c.day, c.records, rec, kind);
            receive(QStringLiteral("OK"));
            EXPECT_FALSE(QFile::exists(t.real(day5)));
            if (c.day == 5) {
                // Broken: stopped, and asked for again once the line is quiet.
                EXPECT_EQ(frames(), QList<QByteArray>{fn()});
                t.advance(kPastQuietMs);
                EXPECT_EQ(frames(), QList<QByteArray>{ask});
            } else {
                EXPECT_TRUE(frames().isEmpty());
            }
            sendDay(5, 48, rec, kind);
            receive(QStringLiteral("OK"));
            const QStringList got = lines(day5);
            ASSERT_EQ(got.size(), 49);
            EXPECT_EQ(got[1], QStringLiteral("05\t00:00\t0100\t0050\t0600\t1200"));
            EXPECT_EQ(g().Dl_State, 0);
            EXPECT_TRUE(t.dialogs().prompts.empty());
            QFile::remove(t.real(day5));
            t.advance(5000);
            frames();
        }
    }
}

TEST_F(LogCountTest, RecordsBeforeTheFirstHeaderBreakTheMonth) {
    month();
    receive(rec);
    EXPECT_EQ(frames(), QList<QByteArray>{fn()});
    t.advance(kPastQuietMs);
    EXPECT_EQ(frames(), QList<QByteArray>{req("E101GL010201AA2823")});
}

// Headers of another kind close no day: the next one ends the first day,
// which is counted as any other; the days after it are asked for one by one.
TEST_F(LogCountTest, AHeaderOfAnotherKindEndsTheFirstDayOfAMonth) {
    const QString day2 = QStringLiteral("M0900005006001200");
    month();
    sendDay(1, 47, rec, QStringLiteral("A"));
    sendDay(2, 48, day2, QStringLiteral("A"));
    receive(QStringLiteral("OK"));
    EXPECT_FALSE(QFile::exists(t.real(day1)));
    EXPECT_EQ(frames(), QList<QByteArray>{fn()});
    t.advance(kPastQuietMs);
    EXPECT_EQ(frames(), QList<QByteArray>{req("E101GL010201AA2823")});
    sendDay(1, 48, rec, QStringLiteral("A"));
    sendDay(2, 48, day2, QStringLiteral("A"));
    receive(QStringLiteral("OK"));
    EXPECT_EQ(lines(day1),
              QStringList{QStringLiteral("23/02/01")} + recordLines(1, 48, QStringLiteral("0100\t0050\t0600\t1200")));
    EXPECT_EQ(frames(), QList<QByteArray>{req("E101GL010202BB23")});
}

}  // namespace
