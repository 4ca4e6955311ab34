// Slave-log transfers by frames: month endings, the early end and its
// next-day requests, today's stop, the record limit, ranges and all-slaves
// runs, slave failures and the power family's differences.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "slave_log_support.h"

namespace {

using download::LogStart;
using logtest::Form13View;
using logtest::Form42View;
using LF = core::LogFamily;

const QString kBody = QStringLiteral("M0150004806001200");  // fan 3, correction 1000:
const QString kLine = QStringLiteral("0120\t0018\t0600\t1200");
const QString kEnd = QStringLiteral("子機ﾃﾞｰﾀの取得終了");
const QString kAc = QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\");
// Records of today (2 May, 10:05) before the half hour in progress, which
// the master sends as well: the console answers it with "FN".
constexpr int kToday = 20;
constexpr int kTodaySent = kToday + 1;

class SlaveLogTransfer : public logtest::LogTest {
protected:
    void SetUp() override {
        open(QDateTime(QDate(2024, 5, 2), QTime(10, 5)));
        channel(3, QStringLiteral("AC3"), QString(), QStringLiteral("1000"), QStringLiteral("3_A"));
        g().Max_Ch_Aircon = QStringLiteral("10");
        view = &app().forms.show<Form13View>();
    }
    bool start(LogStart s) { return download::startLogByHand(app(), s); }
    LogStart month(QDate d, int ch = 3) {
        LogStart s;
        s.channel = ch;
        s.date = d;
        s.month = true;
        return s;
    }
    LogStart day(QDate d, int ch = 3) {
        LogStart s;
        s.channel = ch;
        s.date = d;
        return s;
    }
    // Two days of May: the whole 1st, and the 2nd (today) up to 10:00.
    void twoDays() {
        ASSERT_TRUE(start(month(QDate(2024, 5, 1))));
        EXPECT_EQ(frames(), QList<QByteArray>{req("E101GL030501AC0224")});
        sendDay(1, 48, kBody);
        EXPECT_EQ(view->status, QStringLiteral("子機_03: 24年05月01日_ﾀﾞｳﾝﾛｰﾄﾞ中"));
        EXPECT_FALSE(app().files.exists(kAc + "DAY\\CH03\\m05d01.TXT"));  // the first header files nothing
        sendDay(2, kToday, kBody);
    }
    void expectMonthFiled() {
        const QStringList day1 = QStringList{"24/05/01"} + recordLines(1, 48, kLine);
        EXPECT_EQ(lines(kAc + "DAY\\CH03\\m05d01.TXT"), day1);
        EXPECT_EQ(lines(kAc + "M05\\CH03\\DAY01.TXT"), day1);
        EXPECT_EQ(lines(kAc + "DAY\\CH03\\m05d02.TXT"), QStringList{"24/05/02"} + recordLines(2, kToday, kLine));
        EXPECT_EQ(lines(kAc + "M05\\CH03\\MnLog.TXT"),
                  QStringList{"24/05"} + recordLines(1, 48, kLine) + recordLines(2, kToday, kLine));
    }
    void expectEnded(int pollMs) {
        EXPECT_EQ(view->status, kEnd);
        EXPECT_EQ(g().Dl_State, 0);
        EXPECT_TRUE(form1().Timer5.Enabled());
        EXPECT_EQ(form1().Timer5.Interval(), pollMs);
        EXPECT_FALSE(form1().Timer7.Enabled());
    }
    Form13View* view = nullptr;
};

TEST_F(SlaveLogTransfer, MonthEndedByOk) {
    twoDays();
    EXPECT_FALSE(form1().Timer5.Enabled());  // no polling during the transfer
    receive(QStringLiteral("OK"));
    // Today ended before the half hour in progress: it may be one record
    // short, so the month is read again and filed when three readings agree.
    for (int again = 0; again < 2; ++again) {
        EXPECT_EQ(frames(), QList<QByteArray>{req("E101GL030501AC0224")});
        EXPECT_FALSE(app().files.exists(kAc + "DAY\\CH03\\m05d02.TXT"));
        sendDay(1, 48, kBody);
        sendDay(2, kToday, kBody);
        receive(QStringLiteral("OK"));
    }
    expectMonthFiled();
    expectEnded(1000);
    EXPECT_TRUE(frames().isEmpty());
}

TEST_F(SlaveLogTransfer, MonthClosedAtOneMoreHeaderThenOkOrNothing) {
    for (bool okComes : {true, false}) {
        SCOPED_TRACE(okComes ? "OK" : "OK lost");
        QDir(t.real(kAc)).removeRecursively();
        twoDays();
        receive(QStringLiteral("Y00D03"));
        EXPECT_EQ(frames(), QList<QByteArray>{QByteArray("\x02" "FN\x03")});
        expectMonthFiled();
        EXPECT_EQ(g().Dl_State, 0);
        EXPECT_FALSE(form1().Timer5.Enabled());  // polling waits for the end reply
        if (okComes) {
            receive(QStringLiteral("OK"));
        } else {
            t.advance(3999);
            EXPECT_NE(view->status, kEnd);
            t.advance(1);
        }
        expectEnded(1000);
        // The late end does not run twice.
        view->status.clear();
        t.advance(5000);
        EXPECT_TRUE(view->status.isEmpty());
    }
}

TEST_F(SlaveLogTransfer, ResendStartsTheMonthAfresh) {
    ASSERT_TRUE(start(month(QDate(2024, 5, 1))));
    frames();
    sendDay(1, 48, kBody);
    sendDay(2, 1, kBody);  // then the line goes quiet
    t.advance(4000);
    EXPECT_EQ(frames(), QList<QByteArray>{req("E101GL030501AC0224")});
    EXPECT_EQ(lines(download::kKokiMonFile), QStringList{"24/05"});
    EXPECT_EQ(lines(download::kKokiDayFile), QStringList{"24/05/01"});
    // The master answers the resend from its first day.
    sendDay(1, 48, kBody);
    sendDay(2, kTodaySent, kBody);
    receive(QStringLiteral("OK"));
    expectMonthFiled();
    expectEnded(1000);
}

// A day's records reach the work files as the day is filed: when they cannot
// be written the month ends as given up, naming the file, with only whole
// lines in it and no day filed from then on.
TEST_F(SlaveLogTransfer, RecordsThatCannotBeWrittenEndTheMonth) {
    ASSERT_TRUE(start(month(QDate(2024, 5, 1))));
    frames();
    sendDay(1, 48, kBody);
    app().files.failNextWrite();
    receive(QStringLiteral("Y00D02"));
    EXPECT_EQ(t.readRaw(download::kKokiDayFile), QByteArray("24/05/01\r\n"));
    EXPECT_EQ(frames(), QList<QByteArray>{fn()});
    EXPECT_EQ(g().Dl_State, 0);
    // The box comes once the reply has been handled.
    EXPECT_TRUE(t.dialogs().prompts.empty());
    t.advance(1);
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_TRUE(t.dialogs().prompts[0].text.contains(QStringLiteral("KOKI_DAY.TXT")));
    for (int i = 0; i < kToday; ++i) receive(kBody);
    receive(QStringLiteral("OK"));
    EXPECT_FALSE(app().files.exists(kAc + "DAY\\CH03\\m05d01.TXT"));
    EXPECT_FALSE(app().files.exists(kAc + "DAY\\CH03\\m05d02.TXT"));
    EXPECT_FALSE(app().files.exists(kAc + "M05\\CH03\\MnLog.TXT"));
}

// A resend puts the work files back as they stood when the request left;
// when they cannot be put back, the transfer ends as given up, naming the
// file, rather than asking again over what the earlier answer left.
TEST_F(SlaveLogTransfer, WorkFilesThatCannotBePutBackEndTheTransfer) {
    const struct {
        const char* name;
        std::function<void(testkit::TestApp&)> spoil;
        QString file;
    } cases[] = {
        {"day file cannot be written", [](testkit::TestApp& t) { t.app().files.failNextWrite(); },
         download::kKokiDayFile},
        {"month file gone", [](testkit::TestApp& t) { QFile::remove(t.real(download::kKokiMonFile)); },
         download::kKokiMonFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.dialogs().prompts.clear();
        ASSERT_TRUE(start(month(QDate(2024, 5, 1))));
        frames();
        sendDay(1, 48, kBody);
        sendDay(2, 1, kBody);  // then the line goes quiet
        c.spoil(t);
        t.advance(4001);
        EXPECT_EQ(frames(), QList<QByteArray>{fn()});
        EXPECT_EQ(g().Dl_State, 0);
        ASSERT_EQ(t.dialogs().prompts.size(), 1u);
        EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("書き込みできません: ") + c.file);
        t.advance(4000);  // nothing more is asked
        EXPECT_TRUE(frames().isEmpty());
        EXPECT_FALSE(app().files.exists(kAc + "M05\\CH03\\MnLog.TXT"));
    }
}

// Records of a day cut short by a give-up are not filed with the next
// transfer's first day.
TEST_F(SlaveLogTransfer, AGiveUpMidDayLeavesNothingForTheNextMonth) {
    ASSERT_TRUE(start(month(QDate(2024, 5, 1))));
    sendDay(1, 10, kBody);
    port().setPortOpen(false);
    t.advance(4001);
    ASSERT_EQ(g().Dl_State, 0);
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    port().setPortOpen(true);
    frames();
    twoDays();
    receive(kBody);  // the half hour in progress: answered with "FN"
    receive(QStringLiteral("OK"));
    expectMonthFiled();
}

TEST_F(SlaveLogTransfer, EarlyEndAsksForTheRemainingDaysOneByOne) {
    ASSERT_TRUE(start(month(QDate(2024, 5, 1))));
    frames();
    // A header of another kind closes no day.
    sendDay(1, 48, kBody, QStringLiteral("X"));
    receive(QStringLiteral("OK"));
    EXPECT_EQ(lines(kAc + "DAY\\CH03\\m05d01.TXT"), QStringList{"24/05/01"} + recordLines(1, 48, kLine));
    EXPECT_EQ(frames(), QList<QByteArray>{req("E101GL030502BB24")});
    EXPECT_EQ(view->status, QStringLiteral("子機_03: 24年05月02日_ﾀﾞｳﾝﾛｰﾄﾞ中"));
    EXPECT_EQ(lines(download::kKokiDayFile), QStringList{"24/05/02"});

    // The next day's header only shows; its "OK" files it and the month.
    sendDay(2, kTodaySent, kBody, QStringLiteral("D"));
    EXPECT_FALSE(app().files.exists(kAc + "DAY\\CH03\\m05d02.TXT"));
    receive(QStringLiteral("OK"));
    EXPECT_EQ(lines(kAc + "DAY\\CH03\\m05d02.TXT"), QStringList{"24/05/02"} + recordLines(2, kToday, kLine));
    EXPECT_EQ(lines(kAc + "M05\\CH03\\MnLog.TXT"),
              QStringList{"24/05"} + recordLines(1, 48, kLine) + recordLines(2, kToday, kLine));
    expectEnded(1000);
}

TEST_F(SlaveLogTransfer, TodaysRunningHalfHourEndsTheTransfer) {
    masterClock(QDateTime(QDate(2024, 5, 1), QTime(1, 5)));  // half hour 2 of the 1st
    ASSERT_TRUE(start(month(QDate(2024, 5, 1))));
    EXPECT_EQ(frames(), QList<QByteArray>{req("E101GL030501AC0124")});
    sendDay(1, 5, kBody);
    EXPECT_EQ(frames(), QList<QByteArray>{fn()});  // once, at the third record
    receive(QStringLiteral("OK"));
    EXPECT_EQ(lines(kAc + "DAY\\CH03\\m05d01.TXT"), QStringList{"24/05/01"} + recordLines(1, 2, kLine));
    expectEnded(1000);
}

TEST_F(SlaveLogTransfer, RangeOfThreeDaysOverAMonthEnd) {
    LogStart s = day(QDate(2024, 4, 29));
    s.range = true;
    s.rangeTo = QDate(2024, 5, 1);
    ASSERT_TRUE(start(s));
    const char* expected[] = {"E101GL030429BB24", "E101GL030430BB24", "E101GL030501BB24"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frames(), QList<QByteArray>{req(expected[i])});
        const int d = QDate(2024, 4, 29).addDays(i).day();
        sendDay(d, 48, kBody);
        EXPECT_EQ(view->status, QStringLiteral("子機_03: 24年%1月%2日_ﾀﾞｳﾝﾛｰﾄﾞ中").arg(core::two(d > 28 ? 4 : 5), core::two(d)));
        receive(QStringLiteral("OK"));
        t.advance(download::kContinuePauseMs);
    }
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_EQ(lines(kAc + "DAY\\CH03\\m04d30.TXT"), QStringList{"24/04/30"} + recordLines(30, 48, kLine));
    EXPECT_EQ(lines(kAc + "DAY\\CH03\\m05d01.TXT"), QStringList{"24/05/01"} + recordLines(1, 48, kLine));
    expectEnded(1000);
}

TEST_F(SlaveLogTransfer, ClosedPortAtAContinuationGivesUp) {
    LogStart s = day(QDate(2024, 4, 29));
    s.range = true;
    s.rangeTo = QDate(2024, 5, 1);
    ASSERT_TRUE(start(s));
    EXPECT_EQ(frames(), QList<QByteArray>{req("E101GL030429BB24")});
    sendDay(29, 48, kBody);
    receive(QStringLiteral("OK"));
    port().setPortOpen(false);
    t.advance(download::kContinuePauseMs + 10000);
    // The day received stays filed; the next is never asked and nothing waits.
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_EQ(lines(kAc + "DAY\\CH03\\m04d29.TXT"), QStringList{"24/04/29"} + recordLines(29, 48, kLine));
    EXPECT_FALSE(app().files.exists(kAc + "DAY\\CH03\\m04d30.TXT"));
    EXPECT_EQ(g().Dl_State, 0);
    EXPECT_FALSE(form1().Timer7.Enabled());
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);  // the operator is told, once
    EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"));
}

TEST_F(SlaveLogTransfer, AllSlavesSkipsASilentSlaveWithoutABox) {
    channel(5, QStringLiteral("AC5"), QString(), QStringLiteral("2000"), QStringLiteral("0_A"));
    LogStart s = day(QDate(2024, 4, 10));
    s.range = s.allSlaves = true;
    s.rangeTo = s.date;
    s.chTo = 5;
    ASSERT_TRUE(start(s));
    EXPECT_EQ(frames(), QList<QByteArray>{req("E101GL030410BB24")});
    sendDay(10, 48, kBody);
    view->progress = 7;
    receive(QStringLiteral("OK"));
    t.advance(download::kContinuePauseMs);
    EXPECT_EQ(frames(), QList<QByteArray>{req("E101GL040410BB24")});
    EXPECT_EQ(view->progress, 0);  // a new channel starts its bar again
    receive(QStringLiteral("R1"));
    t.advance(download::kContinuePauseMs);
    EXPECT_EQ(frames(), QList<QByteArray>{req("E101GL050410BB24")});
    sendDay(10, 48, kBody);
    receive(QStringLiteral("OK"));
    expectEnded(1000);
    t.advance(1000);
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_TRUE(t.dialogs().prompts.empty());
    EXPECT_FALSE(app().files.exists(kAc + "DAY\\CH04\\m04d10.TXT"));
    // Channel 5's own correction: 150 x 2 = 300, 48 x 2 = 96.
    EXPECT_EQ(lines(kAc + "DAY\\CH05\\m04d10.TXT"),
              QStringList{"24/04/10"} + recordLines(10, 48, QStringLiteral("0300\t0096\t0600\t1200")));
}

TEST_F(SlaveLogTransfer, AllSlavesAfterTodaysStopWaitsAndSwallowsOneR1) {
    LogStart s = day(QDate(2024, 5, 2));  // today, stop at half hour 20
    s.range = s.allSlaves = true;
    s.rangeTo = s.date;
    s.chTo = 4;
    ASSERT_TRUE(start(s));
    frames();
    sendDay(2, 21, kBody);
    EXPECT_EQ(frames(), QList<QByteArray>{fn()});
    receive(QStringLiteral("OK"));
    t.advance(download::kContinuePauseMs);
    EXPECT_TRUE(frames().isEmpty());  // the master is given time to finish
    t.advance(download::kNextChannelPauseMs - download::kContinuePauseMs);
    EXPECT_EQ(frames(), QList<QByteArray>{req("E101GL040502BB24")});
    receive(QStringLiteral("R1"));  // still about the old request: swallowed
    EXPECT_EQ(g().Dl_State, 2);
    EXPECT_TRUE(form1().Timer7.Enabled());
    receive(QStringLiteral("R1"));  // the last channel fails: the run ends
    expectEnded(1000);
    t.advance(1000);
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_TRUE(t.dialogs().prompts.empty());
}

TEST_F(SlaveLogTransfer, SlaveFailureByHandFreesTheConsoleAndTellsOnce) {
    ASSERT_TRUE(start(day(QDate(2024, 4, 10))));
    receive(QStringLiteral("RM"));  // the master's other word for it
    // The box comes once the reply has been handled.
    EXPECT_TRUE(t.dialogs().prompts.empty());
    t.advance(1);
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("子機通信不良です"));
    EXPECT_EQ(t.dialogs().prompts[0].title, QStringLiteral("子機通信不良"));
    EXPECT_EQ(g().Dl_State, 0);
    EXPECT_TRUE(g().Last_Cmd.isEmpty());
    EXPECT_EQ(form1().Timer5.Interval(), 3000);
    EXPECT_FALSE(form1().Timer7.Enabled());
    // Late frames of the failed request change nothing; the next download starts normally.
    receive(QStringLiteral("OK"));
    EXPECT_EQ(t.dialogs().prompts.size(), 1u);
    frames();
    ASSERT_TRUE(start(day(QDate(2024, 4, 11))));
    EXPECT_EQ(frames(), QList<QByteArray>{req("E101GL030411BB24")});
}

TEST_F(SlaveLogTransfer, RefusalsByHandLeaveTheResendsToTheReplyWait) {
    ASSERT_TRUE(start(day(QDate(2024, 4, 10))));
    const QByteArray request = req("E101GL030410BB24");
    frames();
    receive(QStringLiteral("R2"));
    t.advance(3000);
    receive(QStringLiteral("NG"));
    t.advance(3000 * 3 + 1);
    EXPECT_EQ(frames(), (QList<QByteArray>{request, request, request, fn()}));
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"));
    EXPECT_EQ(g().Dl_State, 0);
}

TEST_F(SlaveLogTransfer, PowerMonthKeepsShortMonthLinesAndNoMonthLog) {
    auto& pv = app().forms.show<Form42View>();
    LogStart s = month(QDate(2024, 5, 1), 7);
    s.family = LF::Power;
    ASSERT_TRUE(start(s));
    EXPECT_EQ(frames(), QList<QByteArray>{req("E201GP070501AC0224")});
    // Meters close a day at any later header, whatever its kind.
    sendDay(1, 48, QStringLiteral("B01234"), QStringLiteral("X"));
    EXPECT_EQ(pv.status, QStringLiteral("電力計測子機 CH_07: 24年05月01日_ﾀﾞｳﾝﾛｰﾄﾞ中"));
    sendDay(2, kTodaySent, QStringLiteral("B99001"), QStringLiteral("X"));
    receive(QStringLiteral("OK"));
    const QString root = QStringLiteral("C:\\GRP01\\ZR2\\Y2024\\");
    const QString p = QStringLiteral("0123\t0000\t0000\t0000");
    EXPECT_EQ(lines(root + "DAY\\CH07\\m05d01.TXT"), QStringList{"24/05/01"} + recordLines(1, 48, p));
    EXPECT_EQ(lines(root + "M05\\CH07\\DAY02.TXT"),
              QStringList{"24/05/02"} + recordLines(2, kToday, QStringLiteral("0000\t0000\t0000\t0000")));
    const QStringList month = lines(download::kKokiMonFile);
    ASSERT_EQ(month.size(), 1 + 48 + kToday);
    EXPECT_EQ(month.mid(0, 3), (QStringList{"24/05", "01\t00:00\t0123", "01\t00:30\t0123"}));
    EXPECT_EQ(month.value(49), QStringLiteral("02\t00:00\t0000"));
    EXPECT_FALSE(app().files.exists(root + "M05\\CH07\\MnLog.TXT"));
    EXPECT_EQ(pv.status, QStringLiteral("電力計測子機ﾃﾞｰﾀの取得終了"));
    EXPECT_NE(view->status, kEnd);
    EXPECT_EQ(form1().Timer5.Interval(), 3000);
    EXPECT_EQ(g().Dl_State, 0);
}

TEST_F(SlaveLogTransfer, PowerEarlyEndNamesTheMeterInItsOwnWords) {
    auto& pv = app().forms.show<Form42View>();
    LogStart s = month(QDate(2024, 5, 1), 7);
    s.family = LF::Power;
    ASSERT_TRUE(start(s));
    frames();
    sendDay(1, 48, QStringLiteral("B01234"), QStringLiteral("X"));
    EXPECT_EQ(pv.status, QStringLiteral("電力計測子機 CH_07: 24年05月01日_ﾀﾞｳﾝﾛｰﾄﾞ中"));
    receive(QStringLiteral("OK"));
    EXPECT_EQ(frames(), QList<QByteArray>{req("E201GP070502BB24")});
    EXPECT_EQ(pv.status, QStringLiteral("電力計測子機_07: 24年05月02日_ﾀﾞｳﾝﾛｰﾄﾞ中"));
}

TEST_F(SlaveLogTransfer, FramesOfNoLogTransferTouchNothing) {
    // A header while idle arms no reply wait (whose expiry would act on the demand work file).
    receive(QStringLiteral("Y00D01"));
    receive(QStringLiteral("OK"));
    EXPECT_FALSE(form1().Timer7.Enabled());
    // Records during a demand transfer would shift its counters.
    ASSERT_TRUE(start(day(QDate(2024, 4, 10))));
    receive(QStringLiteral("R1"));  // the slave failed: the transfer is over
    g().Dl_State = 1;
    receive(kBody);
    EXPECT_EQ(lines(download::kKokiDayFile), QStringList{"24/04/10"});
    // A record of another family in a running transfer is not stored.
    g().Dl_State = 0;
    ASSERT_TRUE(start(day(QDate(2024, 4, 11))));
    receive(QStringLiteral("B01234"));
    EXPECT_EQ(lines(download::kKokiDayFile), QStringList{"24/04/11"});
}

TEST_F(SlaveLogTransfer, NothingStartsOverARunningTransfer) {
    ASSERT_TRUE(start(day(QDate(2024, 4, 10))));
    frames();
    EXPECT_FALSE(start(day(QDate(2024, 4, 11))));
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_EQ(lines(download::kKokiDayFile), QStringList{"24/04/10"});
}

}  // namespace
