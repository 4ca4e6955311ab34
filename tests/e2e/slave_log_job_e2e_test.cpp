// The daily job over a real line across a month end: both demand months,
// then both months of every air-conditioner channel, the gaps of the step
// runner between them, and an archive that holds exactly what the master's
// slave model gives after each channel's correction and fan current.
#include <gtest/gtest.h>

#include <optional>

#include "core/services.h"
#include "download/services.h"
#include "link/services.h"
#include "support/pty_sim.h"
#include "support/slave_log_model.h"

namespace {

using testkit::waitFor;

class SlaveLogJobE2E : public testkit::PtySimTest {
protected:
    void SetUp() override {
        PtySimTest::SetUp();
        master.out = [this](const QByteArray& b) {
            heard += b.size();
            line.write(b);
        };
    }
    // The names of group 01 with each channel's correction value and fan current.
    void channel(int ch, const char* corr, const char* fan) {
        auto& s = g().Form19;
        s.setCell(ch, core::Aircon_Channel_Record::Name, QStringLiteral("AC%1").arg(ch));
        s.setCell(ch, core::Aircon_Channel_Record::Correction, QString::fromLatin1(corr));
        s.setCell(ch, core::Aircon_Channel_Record::FanCurrent, QString::fromLatin1(fan));
        QStringList lines;
        for (int r = 1; r <= 10; ++r) lines << s.line(r);
        t.writeRaw(core::chNameFile(QStringLiteral("01"), 1), (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }
    // Lets the line fall quiet, noting each frame the console wrote and each
    // arming of the step runner.
    void observe() {
        qsizetype seen = 0, read = 0;
        do {
            seen = heard;
            read = raw.size();
            waitFor([] { return false; }, 5);
        } while (heard != seen || raw.size() != read);
        for (qsizetype e = raw.indexOf('\x03', parsed); e >= 0; e = raw.indexOf('\x03', parsed)) {
            sent.append({raw.mid(parsed, e - parsed + 1), virt});
            parsed = e + 1;
        }
        core::Form1& f = *app().form1();
        // An arming is known by the expiry it sets, not by the runner seen off
        // and on again: on a busy machine a whole transfer, from the runner's
        // tick to its next arming, can pass between two looks (and within one
        // step of the console's time). It comes after every frame seen so far.
        if (const auto due = runnerDue(); due && *due != lastDue) {
            arms.append({static_cast<int>(*due) - f.Timer3.Interval(), f.Timer5.Enabled(), sent.size()});
            lastDue = *due;
        }
    }
    // When the armed step runner expires, in the console's time.
    std::optional<std::int64_t> runnerDue() {
        const core::Form1& f = *app().form1();
        if (!f.Timer3.Enabled()) return std::nullopt;
        for (const auto& s : app().timers.snapshot().timers)
            if (s.timer == &f.Timer3) return s.due;
        return std::nullopt;
    }
    // Then the console's time one step on. A tick of the step runner sends
    // its request at once: it is waited for here, so that a slow read on the
    // far side never files it under a later step.
    void step() {
        observe();
        const int ticks = app().form1()->Timer3.tickCount();
        const qsizetype before = raw.size();
        t.advance(kStepMs);
        virt += kStepMs;
        if (app().form1()->Timer3.tickCount() != ticks)
            waitFor([&] { return raw.indexOf('\x03', before) >= 0; }, 3000);
    }

    static constexpr int kStepMs = 100;
    qsizetype heard = 0, parsed = 0;
    int virt = 0;
    std::int64_t lastDue = -1;
    struct Arm {
        int at;
        bool polling;
        qsizetype after;  // frames written before it
    };
    QList<Arm> arms;
    struct Frame {
        QByteArray bytes;
        int at;
    };
    QList<Frame> sent;
};

QByteArray slaveReq(const char* body) { return QByteArray("\xFF\x02") + body + "\x03"; }

TEST_F(SlaveLogJobE2E, MonthEndJobFetchesBothMonthsOfEveryAirConditioner) {
    const QDateTime now(QDate(2024, 5, 15), QTime(10, 5));
    t.writeRaw(download::kLogDay, "2024/04/10\r\n");
    t.writeRaw(core::kMokuPwrFile, "\"01500018000200015202400ON ON \"\r\n");
    t.writeRaw(core::kMaxChFile, "\"0200000000\"\r\n");  // two air-conditioners, no loads or meters
    channel(1, "1100", "2_A");
    channel(2, "0950", "1");
    t.setNow(now);
    master.setClock(now);
    master.command(QStringLiteral("dl-pace 0"));
    master.command(QStringLiteral("slavelog pace 0"));
    auto& f = app().forms.show<core::Form1>();
    f.Timer8.setEnabled(false);

    bool started = false;
    for (int ms = 0; ms < 120000 && (!started || !g().Auto_Seq.isEmpty() || download::Is_Busy(app())); ms += kStepMs) {
        step();
        started = started || !g().Auto_Seq.isEmpty();
    }
    ASSERT_TRUE(started);
    observe();  // the last "FN" may still be on its way
    ASSERT_TRUE(g().Auto_Seq.isEmpty());

    // Requests and stops on the wire, in order (the status polls left out),
    // each with its place among all frames.
    QList<QByteArray> wire;
    QList<int> at;
    QList<qsizetype> place;
    for (qsizetype j = 0; j < sent.size(); ++j) {
        if (sent[j].bytes.startsWith("\x02"
                                     "E"))
            continue;
        wire << sent[j].bytes;
        at << sent[j].at;
        place << j;
    }
    const QByteArray fn("\x02"
                        "FN\x03");
    EXPECT_EQ(wire, (QList<QByteArray>{"\x02"
                                       "DMM0240401\x03",
                                       "\x02"
                                       "DMM0240501\x03",
                                       fn, slaveReq("E101GL010401AC3024"), slaveReq("E101GL020401AC3024"),
                                       slaveReq("E101GL010501AC1524"), fn, slaveReq("E101GL020501AC1524"), fn}));
    // The demand month stopped at the half hour in progress on the 15th.
    EXPECT_EQ(app().files.readLines(download::Dmday_Archive(24, 5, 15)).value_or(QStringList{}).size(), 20);

    // Each slave-log request leaves when the step runner armed before it
    // expires: 1.5 s to the next channel, 2 s to the following month, with
    // polling running in the gap.
    QList<int> gaps;
    for (qsizetype i = 0; i < wire.size(); ++i) {
        if (!wire[i].startsWith('\xFF')) continue;
        int armedAt = -1;
        for (const Arm& a : arms)
            if (a.after <= place[i]) {
                armedAt = a.at;
                EXPECT_TRUE(a.polling) << a.at;
            }
        gaps << at[i] - armedAt;
    }
    EXPECT_EQ(gaps, (QList<int>{1500, 1500, 2000, 1500}));

    EXPECT_EQ(t.readRaw(download::kLogDay), QByteArray("2024/05/15\r\n"));
    const struct {
        int ch, coef, fan;
    } channels[] = {{1, 1100, 2}, {2, 950, 1}};
    for (const auto& c : channels) {
        for (const auto& month : {std::pair{4, 30}, std::pair{5, 15}}) {
            const int lastRecords = month.first == 5 ? 20 : 48;  // 10:05: up to the 09:30 half hour
            for (const auto& file : testkit::expectedLogMonth("E101GL", QStringLiteral("C:\\GRP01\\ZR1"), c.ch, 2024,
                                                              month.first, month.second, lastRecords, c.coef, c.fan))
                EXPECT_EQ(t.readRaw(file.path).toStdString(), file.bytes.toStdString()) << file.path.toStdString();
        }
    }

    // Polling goes on after the job (phases of slaves not configured send nothing).
    const qsizetype before = raw.size();
    for (int ms = 0; ms < 10000 && raw.size() == before; ms += 100) {
        t.advance(100);
        waitFor([&] { return raw.size() > before; }, 5);
    }
    EXPECT_TRUE(raw.mid(before).startsWith("\x02"
                                           "E"));
}

}  // namespace
