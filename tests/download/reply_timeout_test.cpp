// The reply time-out as the line sees it. A master that sends nothing of its
// answer gets the same request again 2, 5 and 8 s after it and "FN" at 11 s,
// polling back a second later. A master that stopped in the middle of its
// answer gets "FN" first and the request again once the line is quiet, or
// the rest of the old answer would be taken for the new one.
#include <gtest/gtest.h>

#include "download_support.h"
#include "sim/demand.h"
#include "sim_model.h"

namespace {

using dltest::DownloadTest;

const QString kApril = QStringLiteral("DMM0240401");

class ReplyTimeout : public DownloadTest {
protected:
    // The console at 2024/05/15 10:05 with every channel kind polled, so
    // that each tick of the polling sends a frame; every frame it writes is
    // logged with its time.
    core::Form1& open(const char* logDay = nullptr) {
        if (logDay) t.writeRaw(download::kLogDay, QByteArray(logDay) + "\r\n");
        t.writeRaw(core::kMaxChFile, "\"1010101000\"\r\n");
        core::Form1& f = start(QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
        base = app().clock.now();
        port->onWrite = [this](const QByteArray& frame) {
            const qsizetype stx = frame.indexOf('\x02');
            QString body = QString::fromLatin1(frame.mid(stx + 1, frame.size() - stx - 2));
            if (body.size() == 8 && body.startsWith(u'E')) body = QStringLiteral("poll");
            wire.emplace_back(base.msecsTo(app().clock.now()), body);
        };
        return f;
    }
    // What went out from the first `body` on, up to `untilMs` after it, as
    // "ms body" with the time counted from that first frame.
    QStringList wireFrom(const QString& body, qint64 untilMs) const {
        QStringList out;
        qint64 t0 = -1;
        for (const auto& [ms, b] : wire) {
            if (t0 < 0 && b == body) t0 = ms;
            if (t0 >= 0 && ms - t0 <= untilMs) out << QString::number(ms - t0) + u' ' + b;
        }
        return out;
    }
    void monthByHand() {
        g().Dl_YY = QStringLiteral("24");
        g().Dl_MM = QStringLiteral("04");
        ASSERT_TRUE(download::Start_Dmnd_Month_Get(app()));
    }
    void records(int n) {
        for (int s = 0; s < n; ++s) receive(dltest::md(QStringLiteral("000100"), QStringLiteral("000050"), "0"));
    }
    QDateTime base;
    std::vector<std::pair<qint64, QString>> wire;
};

// The month of the daily check and a month asked for by hand, to a master
// that never answers: the same request three times, "FN" with the give-up,
// the polling a second later; the operator told as each way tells it.
class SilentMaster : public ReplyTimeout, public ::testing::WithParamInterface<bool> {};

TEST_P(SilentMaster, GetsTheSameRequestAt2And5And8SecondsAndFNAt11) {
    const bool job = GetParam();
    open(job ? "2024/04/20" : nullptr);
    if (job) {
        t.advance(2000);  // the daily check
        ASSERT_EQ(g().Auto_Seq, QStringLiteral("DM3"));
    } else {
        form().Timer9.setEnabled(false);
        monthByHand();
    }
    t.advance(20000);
    EXPECT_EQ(wireFrom(kApril, 12000).join(" | "),
              "0 DMM0240401 | 2000 DMM0240401 | 5000 DMM0240401 | 8000 DMM0240401 | 11000 FN | 12000 poll");
    EXPECT_FALSE(download::Is_Busy(app()));
    if (job) {
        EXPECT_EQ(form().StatusBar1.Panel(2), core::Job_Failed_Panel(QStringLiteral("DM3")));
        EXPECT_TRUE(t.dialogs().prompts.empty());
    } else {
        ASSERT_EQ(t.dialogs().prompts.size(), 1u);
        EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"));
    }
}

INSTANTIATE_TEST_SUITE_P(MonthRequests, SilentMaster, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "DailyCheck" : "ByHand"; });

// A status reply is no part of the answer: a master that announces its
// slaves' half hour ("E101EM05") and then falls silent, before its answer or
// in the middle of it, gets its request again and the give-up all the same;
// "FN" first only where part of the answer came.
struct Announced {
    const char* name;
    int records;  // of the answer, 500 ms after the request, before the announcement
    std::vector<const char*> want;
};

class AnnouncementThenSilence : public ReplyTimeout, public ::testing::WithParamInterface<Announced> {};

TEST_P(AnnouncementThenSilence, TheRequestGoesAgainAndTheTransferEnds) {
    const Announced& c = GetParam();
    open();
    form().Timer9.setEnabled(false);
    monthByHand();
    t.advance(500);
    records(c.records);
    receive(QStringLiteral("E101EM05"));
    t.advance(20000);
    QStringList want;
    for (const char* w : c.want) want << QString::fromLatin1(w);
    EXPECT_EQ(wireFrom(kApril, want.back().section(u' ', 0, 0).toLongLong()).join(" | "), want.join(" | "));
    EXPECT_FALSE(download::Is_Busy(app()));
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"));
}

INSTANTIATE_TEST_SUITE_P(Cases, AnnouncementThenSilence,
                         ::testing::Values(Announced{"BeforeTheAnswer",
                                                     0,
                                                     {"0 DMM0240401", "2000 DMM0240401", "5000 DMM0240401",
                                                      "8000 DMM0240401", "11000 FN", "12000 poll"}},
                                           // The records give the master three seconds from the last; the
                                           // request after the quiet wait is a new reading, which nothing of
                                           // the answer reaches: plain resends from there.
                                           Announced{"InTheMiddleOfTheAnswer",
                                                     5,
                                                     {"0 DMM0240401", "3500 FN", "5500 DMM0240401", "8500 DMM0240401",
                                                      "11500 DMM0240401", "14500 FN", "15500 poll"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The case the rule takes wrong: a master whose answer reaches the console
// only after the first wait (slow to start, or a line that delays). Nothing
// of it had come at the time-out, so the request goes again without "FN",
// and what the master sent of its first answer runs into its second: a day
// overfills, that reading is stopped ("FN") and asked for again once the
// line is quiet. The month ends filed as a clean run files it.
TEST_F(ReplyTimeout, AnAnswerThatArrivesJustAfterThePlainResendEndsAsACleanRun) {
    sim::MasterSim master;
    startWithMaster(master);  // 2023/03/10
    master.faults.delayMs = 2100;
    g().Dl_YY = QStringLiteral("23");
    g().Dl_MM = QStringLiteral("02");
    ASSERT_TRUE(download::Start_Dmnd_Month_Get(app()));
    for (int ms = 0; ms < 120000 && !idle(); ms += 10) {
        t.advance(10);
        master.advance(10);
    }
    ASSERT_TRUE(idle());
    QList<QByteArray> heard;
    for (const auto& r : master.requests())
        if (r.body.startsWith("DMM") || r.body == "FN") heard << r.body;
    ASSERT_GE(heard.size(), 4);
    const QByteArray dmm = heard.front();
    EXPECT_EQ(heard.mid(0, 2), (QList<QByteArray>{dmm, dmm}));   // the resend without "FN"
    EXPECT_EQ(heard.mid(2, 2), (QList<QByteArray>{"FN", dmm}));  // the overfilled day stopped
    EXPECT_TRUE(t.dialogs().prompts.empty());
    const QByteArray targets = sim::kDefaultTargets;
    for (int d = 1; d <= 28; ++d)
        EXPECT_EQ(t.readRaw(download::Dmday_Archive(23, 2, d)), simmodel::demandDayFile(QDate(2023, 2, d), 48, targets))
            << d;
    EXPECT_EQ(t.readRaw(download::Dmnd_Month_Archive(23, 2)), simmodel::demandMonthFile(2023, 2, 28, 48, targets));
}

}  // namespace
