// The demand replies by frames: work-file lines byte for byte, the stop point,
// the day and month archive, the maxima, silence and stray replies.
#include <gtest/gtest.h>

#include "download_support.h"

namespace {

using core::TransferKind;
using dltest::DownloadTest;
using dltest::md;

// The tests play the master by hand. open() sets the clock and the time globals, begin() starts a
// transfer, and day() feeds records, after which the test itself sends "DK". What the console
// writes back is read with sent(), and the work files and archives are compared afterwards.
class DemandReceiverTest : public DownloadTest {
protected:
    // A transfer by hand of yy/mm from `first` over `days` days, the clock at `now`.
    void begin(TransferKind kind, int yy, int mm, int first, int days) {
        download::TransferStart s;
        s.xfer.kind = kind;
        s.xfer.yy = yy;
        s.xfer.mm = mm;
        s.xfer.firstDay = first;
        s.xfer.days = days;
        // This works from the fields filled in above and from the time set by open(), so it
        // follows both and comes before the transfer begins.
        download::Set_Stop_Point(app(), s.xfer);
        // Only the day request uses `first`; the month and maxima requests name just the year and
        // month.
        s.frame = kind == TransferKind::MaxDemand   ? download::Max_Dmnd_Req(yy, mm)
                  : kind == TransferKind::DemandDay ? download::Dmnd_Day_Req(yy, mm, first)
                                                    : download::Dmnd_Month_Req(QStringLiteral("1"), yy, mm);
        // A failed ASSERT leaves only this helper, not the test that called it, so later failures
        // in the same test may just follow from this one.
        ASSERT_TRUE(download::Begin_Transfer(app(), s));
        // sent() hands over the frames written so far and forgets them. The request is dropped
        // here, so a test sees only what the replies or the timers bring about.
        sent();
    }
    // The clock and the globals are moved together, so code reading either one sees the same
    // moment.
    void clockAt(const QDateTime& now) {
        t.setNow(now);
        g().Now_YY = now.toString(QStringLiteral("yy"));
        g().Now_MM = now.toString(QStringLiteral("MM"));
        g().Now_DD = now.toString(QStringLiteral("dd"));
        g().Now_HH = now.toString(QStringLiteral("hh"));
        g().Now_MN = now.toString(QStringLiteral("mm"));
    }
    core::Form1& open(const QDateTime& now) {
        auto& f = start(now);
        f.Timer9.setEnabled(false);
        clockAt(now);
        return f;
    }
    // The value tells the slot: record 0 is "001000" and record 47 is "001047", so a shifted or
    // missing line shows up. No "DK" is sent, which lets a test leave a day unfinished.
    void day(int records) {
        for (int s = 0; s < records; ++s)
            receive(md(QStringLiteral("%1").arg(1000 + s, 6, 10, QChar(u'0')), QStringLiteral("000500"),
                       QStringLiteral("1")));
    }
};

TEST_F(DemandReceiverTest, RecordsIntoBothWorkFilesByteExact) {
    open(QDateTime(QDate(2024, 5, 20), QTime(9, 5)));
    begin(TransferKind::DemandDay, 24, 5, 12, 1);
    // A record carries no time of its own; its place in the answer gives it. The fourth record is
    // slot 3, which is written as 01:30 in DMND.TXT and as "03" in the day file.
    const struct {
        QString body;
        const char *dmnd, *dmday;
    } cases[] = {
        {md("001234", "000617", "2"), "24/05/12\t00:00\t001234\t000617\t2", "00\t001234\t000617\t2"},
        {md("000001", "000002", "7"), "24/05/12\t00:30\t000001\t000002\t7", "01\t000001\t000002\t7"},
        // Alarm digits outside 0-7 are stored as "0".
        {md("000010", "000020", "8"), "24/05/12\t01:00\t000010\t000020\t0", "02\t000010\t000020\t0"},
        {md("000010", "000020", "A"), "24/05/12\t01:30\t000010\t000020\t0", "03\t000010\t000020\t0"},
        {md("000010", "000020", " "), "24/05/12\t02:00\t000010\t000020\t0", "04\t000010\t000020\t0"},
    };
    QByteArray dmnd, dmday;
    for (const auto& c : cases) {
        receive(c.body);
        dmnd += QByteArray(c.dmnd) + "\r\n";
        dmday += QByteArray(c.dmday) + "\r\n";
    }
    // The whole files are compared, so the line ends count as well: each line, the last one
    // included, ends in CR LF.
    EXPECT_EQ(t.readRaw(download::kDmndWork), dmnd);
    EXPECT_EQ(t.readRaw(download::kDmdayWork), dmday);
    // Slots 0 to 4 are filled, and the counter already points at the next one.
    EXPECT_EQ(g().Slot_No, 5);
}

// At 10:45 the half hour in progress is slot 21 (10:30). Records 0 to 20 are kept, and the arrival
// of the 22nd brings the "FN".
TEST_F(DemandReceiverTest, TodayStopsAtTheHalfHourInProgress) {
    auto& f = open(QDateTime(QDate(2024, 5, 15), QTime(10, 45)));
    begin(TransferKind::DemandDay, 24, 5, 15, 1);
    day(21);
    EXPECT_TRUE(sent().isEmpty());
    day(1);  // 10:30, still running
    EXPECT_EQ(sent(), QStringList{QStringLiteral("FN")});
    day(2);  // after "FN": ignored
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(lines(download::kDmndWork).size(), 21);
    // The stop does not end the transfer by itself; the "DK" that follows files the 21 records and
    // returns the state to 0.
    receive(QStringLiteral("DK"));
    EXPECT_EQ(lines(QStringLiteral("C:\\ZRDMDAY\\Y2024\\M05\\DMDAY15.TXT")).size(), 21);
    EXPECT_EQ(g().Dl_State, 0);
    EXPECT_FALSE(f.Timer7.Enabled());

    // An earlier day is never stopped.
    begin(TransferKind::DemandDay, 24, 5, 14, 1);
    day(48);
    EXPECT_TRUE(sent().isEmpty());
    receive(QStringLiteral("DK"));
    EXPECT_EQ(lines(QStringLiteral("C:\\ZRDMDAY\\Y2024\\M05\\DMDAY14.TXT")).size(), 48);
}

// Two readings of the same month: the first is complete and fills the archive, the second lacks
// the records of its first day and must leave that day's file as it was.
TEST_F(DemandReceiverTest, MonthFilesEveryDayAndTheMonth) {
    auto& f = open(QDateTime(QDate(2024, 5, 20), QTime(9, 5)));
    begin(TransferKind::DemandMonth, 24, 4, 1, 30);
    QStringList panels;
    for (int d = 1; d <= 30; ++d) {
        // A window moving the working date meanwhile changes nothing of the transfer.
        if (d == 5) g().Dl_MM = QStringLiteral("07");
        day(48);
        receive(QStringLiteral("DK"));
        // The 30th "DK" ends the transfer, so there is no next day to check after it.
        if (d < 30) {
            EXPECT_EQ(g().Dmnd_DD, d + 1);
            EXPECT_EQ(f.Timer7.Interval(), 3000);
            // Timer5 stays off for as long as the transfer runs and is switched on again at its
            // end.
            EXPECT_FALSE(f.Timer5.Enabled());
            panels << g().Dl_Win_Msg;
        }
    }
    // Index 11 was noted after the 12th "DK", when the text had already moved on to the 13th.
    EXPECT_EQ(panels.value(11), QStringLiteral("24年04月13日_ﾀﾞｳﾝﾛｰﾄﾞ中"));
    const QString folder = QStringLiteral("C:\\ZRDMDAY\\Y2024\\M04\\DMDAY");
    EXPECT_EQ(lines(folder + QStringLiteral("01.TXT")).value(47), QStringLiteral("47\t001047\t000500\t1"));
    EXPECT_EQ(lines(folder + QStringLiteral("30.TXT")).size(), 48);
    const QStringList month = lines(QStringLiteral("C:\\ZRDMLOG\\DMD2404.TXT"));
    EXPECT_EQ(month.size(), 30 * 48);
    EXPECT_EQ(month.value(3 * 48), QStringLiteral("24/04/04\t00:00\t001000\t000500\t1"));
    EXPECT_FALSE(app().files.exists(download::kDmdayWork));
    EXPECT_EQ(g().Dl_State, 0);
    EXPECT_FALSE(download::Is_Busy(app()));
    EXPECT_EQ(g().Dl_Win_Msg, QStringLiteral("ダウンロード終了"));
    EXPECT_EQ(f.StatusBar1.Panel(2), QStringLiteral("Tolvane_Viewer"));
    EXPECT_TRUE(f.Timer5.Enabled());
    EXPECT_FALSE(f.Timer7.Enabled());

    // An archived day is never replaced by an empty one: a day without
    // records is held while the answer goes on, which is then asked for again.
    begin(TransferKind::DemandMonth, 24, 4, 1, 30);
    // "DK" with no record before it: the day counter moves on to 2, but the 1st has nothing to
    // file.
    receive(QStringLiteral("DK"));
    EXPECT_EQ(g().Dmnd_DD, 2);
    for (int d = 2; d <= 30; ++d) {
        day(48);
        receive(QStringLiteral("DK"));
    }
    EXPECT_EQ(lines(folder + QStringLiteral("01.TXT")).size(), 48);
    t.advance(2100);  // "FN", then the quiet line before asking again
    EXPECT_EQ(sent(), (QStringList{QStringLiteral("FN"), QStringLiteral("DMM1240401")}));
}

TEST_F(DemandReceiverTest, DayDownloadEndsWithTheJobReset) {
    auto& f = open(QDateTime(QDate(2024, 5, 20), QTime(9, 5)));
    int shown = 0;
    // A counter takes the place of the report's entry point, so the test can see that it is called
    // once, and not again for a "DK" that comes while idle.
    app().entries.set("Show_DMND_Day", [&] {
        ++shown;
        EXPECT_EQ(g().Xfer.firstDay, 12);  // the finished transfer is still readable
    });
    // Values of another job are put in, so that the "01" and the empty text afterwards show the
    // reset.
    g().Grp_No = QStringLiteral("07");
    g().Pwr_Mode = QStringLiteral("ON");
    begin(TransferKind::DemandDay, 24, 5, 12, 1);
    day(48);
    receive(QStringLiteral("DK"));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(g().Grp_No, QStringLiteral("01"));
    EXPECT_TRUE(g().Pwr_Mode.isEmpty());
    EXPECT_FALSE(download::Is_Busy(app()));
    EXPECT_TRUE(f.Timer5.Enabled());
    EXPECT_EQ(f.Timer5.Interval(), 500);
    // DMND.TXT stays for the report.
    EXPECT_EQ(lines(download::kDmndWork).size(), 48);
    receive(QStringLiteral("DK"));  // while idle: ignored
    EXPECT_EQ(shown, 1);
}

TEST_F(DemandReceiverTest, MaximaStopAfterTodayOrTheLastDay) {
    const struct {
        QDate today;
        // More records are sent than may be read, so those after the stop must be ignored. `stop`
        // is the record that brings the "FN" and `lines` what is filed. On the 15th the record of
        // today is read but left out, giving 14; on the 1st it is the only one and is kept.
        int yy, mm, sent, stop, lines;
    } cases[] = {
        {QDate(2024, 5, 15), 24, 5, 20, 15, 14},  // current month on the 15th: read to today, filed to the 14th
        {QDate(2024, 5, 1), 24, 5, 3, 1, 1},      // on the 1st: the 1st
        {QDate(2024, 5, 15), 24, 2, 31, 29, 29},  // an earlier month: all its days
    };
    for (const auto& c : cases) {
        testkit::TestApp fresh;
        fresh.writeRaw(core::kMokuPwrFile, dltest::mokuPwr("OFF"));
        fresh.setNow(QDateTime(c.today, QTime(9, 5)));
        auto& port = mlink::Use_Memory_Port(fresh.app());
        auto& f = fresh.app().forms.show<core::Form1>();
        download::TransferStart s;
        s.xfer.kind = TransferKind::MaxDemand;
        s.xfer.yy = c.yy;
        s.xfer.mm = c.mm;
        s.xfer.days = download::Month_Days(fresh.app(), c.yy, c.mm);
        download::Set_Stop_Point(fresh.app(), s.xfer);
        s.frame = download::Max_Dmnd_Req(c.yy, c.mm);
        ASSERT_TRUE(download::Begin_Transfer(fresh.app(), s));
        EXPECT_EQ(fresh.g().Dl_State, 9);
        // The request is cleared away, so the first frame found in the loop is an answer to a
        // record.
        port.clearWritten();
        int fnAfter = 0;
        for (int d = 1; d <= c.sent; ++d) {
            mlink::MSCport_Receive(fresh.app(), mlink::Master_Frame(QStringLiteral("MX0133000456700")));
            // Keeps the number of the first record after which something was written; 0 means
            // nothing yet.
            if (!fnAfter && !port.written().isEmpty()) fnAfter = d;
        }
        EXPECT_EQ(fnAfter, c.stop) << c.mm << "/" << c.today.day();
        // The full list is compared, so a second "FN" for the records still coming in would fail
        // here.
        EXPECT_EQ(port.written(), QList<QByteArray>{mlink::Master_Frame(QStringLiteral("FN"))});
        mlink::MSCport_Receive(fresh.app(), mlink::Master_Frame(QStringLiteral("DK")));
        const QString archive = download::MaxDmnd_Archive(c.yy, c.mm);
        const QStringList got =
            QString::fromLatin1(fresh.readRaw(archive)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        EXPECT_EQ(got.size(), c.lines);
        // "MX0133000456700" read by position: the character after "MX" is skipped, "13" and "30"
        // are the time, "004567" is the value, and the last two are not used. The day comes from
        // the order of the records.
        EXPECT_EQ(got.value(0), QStringLiteral("%1/%2/01\t13:30\t004567").arg(c.yy).arg(c.mm, 2, 10, QChar(u'0')));
        EXPECT_EQ(fresh.g().MaxDmnd_MM, c.mm);
        EXPECT_EQ(fresh.g().Dl_State, 0);
        EXPECT_FALSE(fresh.g().Xfer.running());
        // After maxima Timer5 is set to 10 s, against 500 ms after a day download.
        EXPECT_EQ(f.Timer5.Interval(), 10000);
    }
}

TEST_F(DemandReceiverTest, RepliesOfOtherTransfersAreIgnored) {
    open(QDateTime(QDate(2024, 5, 20), QTime(9, 5)));
    // Idle.
    receive(md("000100", "000200", "1"));
    receive(QStringLiteral("MX0133000456700"));
    EXPECT_FALSE(app().files.exists(download::kDmndWork));
    EXPECT_FALSE(app().files.exists(download::kMxdmdWork));

    // Maxima: no "MD" goes in.
    begin(TransferKind::MaxDemand, 24, 4, 1, 30);
    receive(md("000100", "000200", "1"));
    EXPECT_FALSE(app().files.exists(download::kDmndWork));
    EXPECT_EQ(g().Slot_No, 0);
    // The maxima run to their proper end, so the strays before them did no harm and the next part
    // starts from idle.
    for (int d = 1; d <= 30; ++d) receive(QStringLiteral("MX0133000456700"));
    receive(QStringLiteral("DK"));

    // A slave-log transfer (state 2, no demand context): "MD" and "DK" leave it alone.
    g().Dl_State = 2;
    receive(md("000100", "000200", "1"));
    receive(QStringLiteral("DK"));
    EXPECT_EQ(g().Dl_State, 2);
    EXPECT_FALSE(app().files.exists(download::kDmndWork));
    g().Dl_State = 0;

    // Demand: "MX" goes nowhere.
    app().files.remove(download::kMxdmdWork);
    begin(TransferKind::DemandDay, 24, 4, 3, 1);
    receive(QStringLiteral("MX0133000456700"));
    EXPECT_FALSE(app().files.exists(download::kMxdmdWork));
}

// The first wait is 2 s and the later ones 3 s. Resends therefore fall at 2, 5 and 8 s, and the
// give-up at 11 s. No "FN" goes before these resends, as there is no answer to stop.
TEST_F(DemandReceiverTest, SilenceResendsThreeTimesThenGivesUp) {
    auto& f = open(QDateTime(QDate(2024, 5, 20), QTime(9, 5)));
    begin(TransferKind::DemandMonth, 24, 4, 1, 30);
    const QStringList dmm{QStringLiteral("DMM1240401")};
    t.advance(1999);
    EXPECT_TRUE(sent().isEmpty());
    t.advance(1);
    // Nothing of the answer came: the same request again, unchanged.
    EXPECT_EQ(sent(), dmm);  // +2 s
    t.advance(3000);
    EXPECT_EQ(sent(), dmm);  // +5 s
    EXPECT_TRUE(download::Is_Busy(app()));
    t.advance(3000);
    EXPECT_EQ(sent(), dmm);  // +8 s
    t.advance(3000);
    EXPECT_EQ(sent(), QStringList{QStringLiteral("FN")});  // +11 s, the give-up
    EXPECT_FALSE(download::Is_Busy(app()));
    EXPECT_FALSE(g().Xfer.running());
    EXPECT_FALSE(f.Timer7.Enabled());
    // The message box is not opened within the time-out itself but a moment later, after the
    // transfer has been closed.
    t.advance(1);
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"));
}

TEST_F(DemandReceiverTest, RecordsKeepTheTimeOutAwayAndAResendStartsAgain) {
    auto& f = open(QDateTime(QDate(2024, 5, 20), QTime(9, 5)));
    begin(TransferKind::DemandMonth, 24, 4, 1, 30);
    t.advance(2000);  // one resend: nothing of the answer had come
    EXPECT_EQ(g().Retry_Count, 1);
    sent();
    for (int d = 1; d <= 3; ++d) {
        for (int s = 0; s < 48; ++s) {
            // Each gap is 100 ms short of the 3 s time-out. The three days take about seven
            // minutes, so any time-out not started afresh by a record would have run out.
            t.advance(2900);
            receive(md(QStringLiteral("%1").arg(d * 100, 6, 10, QChar(u'0')), "000000", "0"));
        }
        receive(QStringLiteral("DK"));
    }
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(g().Retry_Count, 1);
    EXPECT_EQ(f.Timer7.Interval(), 3000);

    // The master stalls in day 4 and starts its answer again after the resend.
    day(10);
    // Part of the answer has come this time, so it is first stopped with "FN", and the request
    // follows only after 2 s of quiet.
    t.advance(3000);
    EXPECT_EQ(sent(), QStringList{QStringLiteral("FN")});
    t.advance(2000);
    EXPECT_EQ(sent(), QStringList{QStringLiteral("DMM1240401")});
    // The repeated request starts the month over: day 1, slot 0, all 30 days to go and no work
    // file. Keeping the old lines would put days 1 to 3 in twice.
    EXPECT_EQ(g().Dmnd_DD, 1);
    EXPECT_EQ(g().Slot_No, 0);
    EXPECT_EQ(g().Rec_Count, 30);
    EXPECT_FALSE(app().files.exists(download::kDmndWork));
    for (int d = 1; d <= 2; ++d) {
        for (int s = 0; s < 48; ++s) receive(md(QStringLiteral("%1").arg(d * 1000, 6, 10, QChar(u'0')), "000000", "0"));
        receive(QStringLiteral("DK"));
    }
    // No day is filed before a reading reaches its end: the one cut short
    // may have lost a "DK" anywhere, and this one is not over.
    const QString folder = QStringLiteral("C:\\ZRDMDAY\\Y2024\\M04\\DMDAY");
    EXPECT_FALSE(app().files.exists(folder + QStringLiteral("02.TXT")));
    EXPECT_FALSE(app().files.exists(folder + QStringLiteral("03.TXT")));
    // Two days of 48, all from the second reading; nothing of the first is left.
    EXPECT_EQ(lines(download::kDmndWork).size(), 96);
}

}  // namespace

namespace {

using core::TransferKind;
using dltest::DownloadTest;

// Adds nothing to the base, so each test starts the console itself. The unnamed namespaces of one
// source file are the same namespace, which lets the last test below use this class too.
class DemandFailureTest : public DownloadTest {};

TEST_F(DemandFailureTest, AFailedArchiveCopyIsReportedAndEndsTheTransfer) {
    auto& f = start(QDateTime(QDate(2024, 5, 20), QTime(9, 5)));
    f.Timer9.setEnabled(false);
    // A file where the month folder should be: the day cannot be filed.
    t.writeRaw(QStringLiteral("C:\\ZRDMDAY\\Y2024\\M03"), "not a folder");
    g().Dl_YY = QStringLiteral("24");
    g().Dl_MM = QStringLiteral("03");
    g().Dl_DD = QStringLiteral("02");
    ASSERT_TRUE(download::Start_Dmnd_Day_Get(app()));
    for (int s = 0; s < 48; ++s) receive(dltest::md("000100", "000200", "1"));
    // Drops the request, so the "FN" checked at the end is the only frame sent from here on.
    sent();
    // The records went into the work files without trouble; it is this "DK" that starts the copy
    // into the archive and so meets the failure.
    receive(QStringLiteral("DK"));
    EXPECT_TRUE(f.StatusBar1.Panel(2).contains(QStringLiteral("DMDAY02.TXT"))) << qPrintable(f.StatusBar1.Panel(2));
    EXPECT_TRUE(g().Status_Msg.contains(QStringLiteral("DMDAY02.TXT")));
    // The box comes once the reply has been handled.
    EXPECT_TRUE(t.dialogs().prompts.empty());
    t.advance(1);
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_TRUE(t.dialogs().prompts[0].text.contains(QStringLiteral("DMDAY02.TXT")));
    EXPECT_EQ(sent(), QStringList{QStringLiteral("FN")});
    EXPECT_FALSE(download::Is_Busy(app()));
}

TEST_F(DemandFailureTest, AGiveUpInAJobEndsTheJobAndItsStepRunner) {
    auto& f = start(QDateTime(QDate(2024, 5, 20), QTime(9, 5)));
    // The day noted here lies in April while the clock is in May, and the check then asks for
    // April as job "DM3".
    t.writeRaw(download::kLogDay, "2024/04/10\r\n");
    t.advance(2000);  // the daily check
    ASSERT_EQ(sent(), QStringList{QStringLiteral("DMM0240401")});
    ASSERT_EQ(g().Auto_Seq, QStringLiteral("DM3"));
    f.Timer3.restart(60000);  // a step armed meanwhile
    g().Unit_Kind = QStringLiteral("ZR1");
    // This makes 17 s, well past the 11 s after which a silent request by hand gives up, so the
    // last frame is the closing "FN".
    t.advance(2000 + 3 * (2000 + 3000));  // the first wait, then three times "FN", the quiet wait and the resend
    EXPECT_EQ(sent().last(), QStringLiteral("FN"));
    EXPECT_EQ(f.StatusBar1.Panel(2), QStringLiteral("DM3  ﾀﾞｳﾝﾛｰﾄﾞ 不良"));
    // A job has nobody to answer a box, so the failure is only shown in the status panel, with the
    // name of the job before it.
    EXPECT_TRUE(t.dialogs().prompts.empty());
    EXPECT_TRUE(g().Auto_Seq.isEmpty());
    EXPECT_FALSE(f.Timer3.Enabled());
    EXPECT_TRUE(g().Unit_Kind.isEmpty());
    EXPECT_FALSE(download::Is_Busy(app()));
    EXPECT_TRUE(f.Timer5.Enabled());
}

}  // namespace

namespace {

TEST_F(DemandFailureTest, ARepeaterStartWritesItsFrameOnceAndResendsThePlainRequest) {
    auto& f = start(QDateTime(QDate(2024, 5, 20), QTime(9, 5)));
    f.Timer9.setEnabled(false);
    download::TransferStart s;
    s.xfer.kind = core::TransferKind::DemandDay;
    s.xfer.yy = 24;
    s.xfer.mm = 5;
    s.xfer.firstDay = 12;
    s.xfer.days = 1;
    s.xfer.repeater = true;
    s.frame = download::Relay_Day_Req(24, 5, 12);
    // A separate resend frame makes the repeater frame go out only once: after the 5 s first wait
    // the plain "DMD" request is sent in its place.
    s.resend = download::Dmnd_Day_Req(24, 5, 12);
    s.firstWaitMs = 5000;
    ASSERT_TRUE(download::Begin_Transfer(app(), s));
    EXPECT_EQ(sent(), QStringList{QStringLiteral("LDOYD0240512")});
    t.advance(4999);
    EXPECT_TRUE(sent().isEmpty());
    t.advance(1);
    EXPECT_EQ(sent(), QStringList{QStringLiteral("DMD0240512")});
    EXPECT_EQ(download::Relay_Month_Req(24, 5), mlink::Master_Frame(QStringLiteral("LDOYM1240501")));
    // After "MXD" comes a flag, then year and month: 1 for February 2028, a leap year, and 0 for
    // February 2027.
    EXPECT_EQ(download::Max_Dmnd_Req(28, 2), mlink::Master_Frame(QStringLiteral("MXD12802")));
    EXPECT_EQ(download::Max_Dmnd_Req(27, 2), mlink::Master_Frame(QStringLiteral("MXD02702")));
}

}  // namespace
