// A broken day asked for again while the master unit's first answer is still
// on the line: the simulator runs as its own program on a pseudo-terminal and
// sends a whole answer at once, so what it wrote before the console asked
// again reaches the console after that request. Single record frames are lost
// on the way; the archive must end as a clean run leaves it.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <functional>

#include "core/services.h"
#include "download/services.h"
#include "download/sim_model.h"
#include "download/slave_log_transfer.h"
#include "link/services.h"
#include "sim/demand.h"
#include "support/slave_log_model.h"
#include "support/test_app.h"

namespace {

using testkit::waitFor;

// What lies between STX and ETX.
QByteArray body(const QByteArray& frame) {
    const qsizetype stx = frame.indexOf('\x02');
    return frame.mid(stx + 1, frame.size() - stx - 2);
}

// The console's port with every frame it writes kept.
class TapPort : public core::CommPort {
public:
    explicit TapPort(std::unique_ptr<core::CommPort> p) : inner(std::move(p)) {
        setNumber(inner->number());
        setSettings(inner->settings());
        inner->onReceive = [this](unsigned char c) {
            if (onReceive) onReceive(c);
        };
        inner->onLost = [this] {
            if (onLost) onLost();
        };
    }
    bool PortOpen() const override { return inner->PortOpen(); }
    void setPortOpen(bool open) override { inner->setPortOpen(open); }
    void Output(const QByteArray& bytes) override {
        written += bytes;
        inner->Output(bytes);
    }
    // The bodies written so far, in order.
    QList<QByteArray> bodies() const {
        QList<QByteArray> out;
        for (qsizetype s = written.indexOf('\x02'); s >= 0; s = written.indexOf('\x02', s + 1)) {
            const qsizetype e = written.indexOf('\x03', s);
            if (e < 0) break;
            out << written.mid(s + 1, e - s - 1);
        }
        return out;
    }
    std::unique_ptr<core::CommPort> inner;
    QByteArray written;
};

class ResendOrderE2E : public testkit::AppTest {
protected:
    void SetUp() override {
        sim.setProcessChannelMode(QProcess::SeparateChannels);
        sim.start(QStringLiteral(PRADNEX_MASTERSIM), {});
        ASSERT_TRUE(sim.waitForStarted(10000));
        ASSERT_TRUE(waitFor([&] { return sim.canReadLine(); }, 10000)) << "no pty path from the simulator";
        const QString path = QString::fromUtf8(sim.readLine()).trimmed();
        // The simulator's own clock is the wall clock: the console starts there too.
        now = QDateTime::currentDateTime();
        now.setTime(QTime(now.time().hour(), now.time().minute()));
        t.writeRaw(core::kMokuPwrFile, "\"01500018000200015202400ON ON \"\r\n");
        t.setNow(now);
        app().portDevices[3] = path;
        t.writeRaw(mlink::kComPortFile, "\"02\"\r\n");
        t.writeRaw(mlink::kComSpeedFile, "\"05\"\r\n");
        mlink::Open_Com_Port(app());
        ASSERT_TRUE(app().port && app().port->PortOpen()) << path.toStdString();
        auto tap = std::make_unique<TapPort>(std::move(app().port));
        port = tap.get();
        app().port = std::move(tap);
        mlink::Attach_Receiver(app());
        auto& f = app().forms.show<core::Form1>();
        f.Timer8.setEnabled(false);
        f.Timer9.setEnabled(false);
        // The month before this one: every day of it kept whole by the master.
        month = now.date().addMonths(-1);
        month.setDate(month.year(), month.month(), 1);
    }
    void TearDown() override {
        app().port.reset();
        command("quit");
        if (!sim.waitForFinished(5000)) sim.kill();
    }
    void command(const QByteArray& line) {
        sim.write(line + '\n');
        sim.waitForBytesWritten(1000);
    }
    bool idle() {
        const auto& g = this->g();
        return g.Dl_State == 0 && !g.Xfer.running() && !app().form1()->Timer3.Enabled();
    }
    // The console's time on with the wall clock until `done` holds.
    bool runUntil(const std::function<bool()>& done, int maxMs) {
        QElapsedTimer wall;
        wall.start();
        qint64 virt = 0;
        while (wall.elapsed() < maxMs) {
            waitFor([] { return false; }, 2);
            const qint64 at = wall.elapsed();
            t.advance(static_cast<int>(at - virt));
            virt = at;
            if (done()) return true;
        }
        return false;
    }
    // Requests of the transfer, and what the console wrote after its end
    // (polling back, no request again).
    void expectEnd(const QByteArray& request, int requests) {
        const QList<QByteArray> before = port->bodies();
        EXPECT_EQ(before.count(request), requests);
        EXPECT_TRUE(t.dialogs().prompts.empty());
        // Past the quiet wait and a reply time-out, until the status polling
        // (every fourth tick of two seconds) has come round.
        auto polled = [&] {
            const QList<QByteArray> after = port->bodies().mid(before.size());
            return std::any_of(after.begin(), after.end(), [](const QByteArray& b) { return b.startsWith("E101RS"); });
        };
        runUntil([] { return false; }, 4000);
        EXPECT_TRUE(runUntil(polled, 8000)) << "no polling";
        EXPECT_EQ(port->bodies().mid(before.size()).count(request), 0) << "asked again after the end";
        EXPECT_TRUE(idle());
    }
    int days() const { return month.daysInMonth(); }
    // The month fetched by hand: every day file and the month file as a clean
    // run leaves them, the month asked for `requests` times.
    void expectDemandMonthClean(int requests) {
        const int yy = month.year() % 100, mm = month.month();
        g().Dl_YY = QString::number(yy).rightJustified(2, u'0');
        g().Dl_MM = QString::number(mm).rightJustified(2, u'0');
        ASSERT_TRUE(download::Start_Dmnd_Month_Get(app()));
        ASSERT_TRUE(runUntil([&] { return idle(); }, 40000)) << "still busy";

        const QByteArray targets = sim::kDefaultTargets;
        for (int d = 1; d <= days(); ++d) {
            const QString path = download::Dmday_Archive(yy, mm, d);
            ASSERT_TRUE(QFile::exists(t.real(path))) << "day " << d << " missing";
            EXPECT_EQ(t.readRaw(path), simmodel::demandDayFile(QDate(month.year(), mm, d), 48, targets)) << d;
        }
        EXPECT_EQ(t.readRaw(download::Dmnd_Month_Archive(yy, mm)),
                  simmodel::demandMonthFile(month.year(), mm, days(), 48, targets));
        expectEnd(body(download::Dmnd_Month_Req(download::Year_Flag(yy), yy, mm)), requests);
    }

    QProcess sim;
    TapPort* port = nullptr;
    QDateTime now;
    QDate month;
};

struct DemandLoss {
    const char* name;
    std::function<QByteArray(int monthRecords)> lose;  // the "lose" command's numbers
    int requests;
};

void PrintTo(const DemandLoss& l, std::ostream* os) { *os << l.name; }

class DemandLosses : public ResendOrderE2E, public ::testing::WithParamInterface<DemandLoss> {};

TEST_P(DemandLosses, TheMonthIsFiledAsACleanRunFilesIt) {
    const DemandLoss& c = GetParam();
    command("dl-pace 0");  // the whole answer on the line at once
    command("lose " + c.lose(days() * 48));
    expectDemandMonthClean(c.requests);
}

// A master that stops longer than the reply wait just after a day's "DK",
// hears nothing meanwhile and then goes on with the same answer: what comes
// after the pause is the old answer's rest, never the first day of a new one.
TEST_F(ResendOrderE2E, ADemandMonthPausedAfterADayEndIsFiledAsACleanRunFilesIt) {
    command("dl-pace 0");
    command("dl-pause 1 3500");
    expectDemandMonthClean(2);
}

const DemandLoss kDemandLosses[] = {
    {"mid_day", [](int) { return QByteArray("120"); }, 2},       // day 3, 11:30
    {"day_boundary", [](int) { return QByteArray("240"); }, 2},  // day 5, 23:30, its "DK" next
    // Day 3, then day 9 of the second answer, which brings day 3 whole: a
    // loss in a day that came whole before costs nothing.
    {"two_days", [](int n) { return "100 " + QByteArray::number(n + 400); }, 2},
};

INSTANTIATE_TEST_SUITE_P(Pty, DemandLosses, ::testing::ValuesIn(kDemandLosses),
                         [](const ::testing::TestParamInfo<DemandLoss>& i) { return std::string(i.param.name); });

// The line delays every frame of the master's past the first reply wait:
// the plain resend goes at +2 s and the master starts again, so the reading
// under way takes the head of the first answer and then the second answer.
// Where that head ends at a day's end (here the records between it and the
// switch are lost) the reading adds up; no day may be filed under another
// date, and the month ends as a clean run leaves it or gives up.
struct DelayedReply {
    const char* name;
    int delayMs, paceMs;
    // Records 1..lostRecords (49: its "DK" too) of days firstLost..lastLost
    // (0: the month's last) lost in the first answer.
    int firstLost, lastLost, lostRecords;
};

void PrintTo(const DelayedReply& d, std::ostream* os) { *os << d.name; }

class DelayedReplies : public ResendOrderE2E, public ::testing::WithParamInterface<DelayedReply> {};

TEST_P(DelayedReplies, NoDayIsFiledUnderAnotherDate) {
    const DelayedReply& c = GetParam();
    command("delay " + QByteArray::number(c.delayMs));
    command("dl-pace " + QByteArray::number(c.paceMs));
    for (int d = c.firstLost ? c.firstLost : days(); d <= (c.lastLost ? c.lastLost : days()); ++d)
        for (int r = 1; r <= c.lostRecords; ++r)
            command("dl-lose 1 " + QByteArray::number(d) + ' ' + (r == 49 ? QByteArray("DK") : QByteArray::number(r)));
    const int yy = month.year() % 100, mm = month.month();
    g().Dl_YY = QString::number(yy).rightJustified(2, u'0');
    g().Dl_MM = QString::number(mm).rightJustified(2, u'0');
    ASSERT_TRUE(download::Start_Dmnd_Month_Get(app()));
    ASSERT_TRUE(runUntil([&] { return idle(); }, 400000)) << "still busy";
    runUntil([] { return false; }, 100);

    const QByteArray targets = sim::kDefaultTargets;
    int filed = 0;
    for (int d = 1; d <= days(); ++d) {
        const QString path = download::Dmday_Archive(yy, mm, d);
        if (!QFile::exists(t.real(path))) continue;
        ++filed;
        EXPECT_TRUE(t.readRaw(path) == simmodel::demandDayFile(QDate(month.year(), mm, d), 48, targets))
            << "day " << d << " holds another day's records";
    }
    const QString monthFile = download::Dmnd_Month_Archive(yy, mm);
    if (QFile::exists(t.real(monthFile))) {
        EXPECT_EQ(filed, days());
        EXPECT_TRUE(t.readRaw(monthFile) == simmodel::demandMonthFile(month.year(), mm, days(), 48, targets));
        EXPECT_TRUE(t.dialogs().prompts.empty());
    } else {
        EXPECT_FALSE(t.dialogs().prompts.empty()) << "given up without a box";
    }
}

// The whole answer at once: the first answer but its last day, lost on
// the line, and then the second answer make the month.
INSTANTIATE_TEST_SUITE_P(Pty, DelayedReplies, ::testing::Values(DelayedReply{"burst_2500ms_last_day_lost", 2500, 0, 0, 0, 49}),
                         [](const ::testing::TestParamInfo<DelayedReply>& i) { return std::string(i.param.name); });

// At the pace of the slowest line (48 records and a "DK" take about 2 s):
// one day and the first records of day 2, lost or not.
INSTANTIATE_TEST_SUITE_P(Long, DelayedReplies,
                         ::testing::Values(DelayedReply{"pace38_2100ms_switch_lost", 2100, 38, 2, 2, 5},
                                           DelayedReply{"pace40_2500ms", 2500, 40, 0, 0, 0},
                                           DelayedReply{"pace38_3000ms_switch_lost", 3000, 38, 2, 2, 5}),
                         [](const ::testing::TestParamInfo<DelayedReply>& i) { return std::string(i.param.name); });

TEST_F(ResendOrderE2E, ASlaveLogMonthWithOneRecordLostIsFiledAsACleanRunFilesIt) {
    auto& names = g().Form19;
    names.setCell(1, core::Aircon_Channel_Record::Name, QStringLiteral("AC1"));
    names.setCell(1, core::Aircon_Channel_Record::Correction, QStringLiteral("1000"));
    names.setCell(1, core::Aircon_Channel_Record::FanCurrent, QStringLiteral("0"));
    g().Max_Ch_Aircon = QStringLiteral("01");
    command("slavelog pace 0");
    command("lose 300");  // day 7, 11:30
    download::LogStart s;
    s.date = month;
    s.month = true;
    ASSERT_TRUE(download::startLogByHand(app(), s));
    ASSERT_TRUE(runUntil([&] { return idle(); }, 40000)) << "still busy";

    for (const testkit::ArchiveFile& f : testkit::expectedLogMonth("E101GL", QStringLiteral("C:\\GRP01\\ZR1"), 1,
                                                                   month.year(), month.month(), days(), 48, 1000, 0)) {
        ASSERT_TRUE(QFile::exists(t.real(f.path))) << f.path.toStdString();
        EXPECT_EQ(t.readRaw(f.path), f.bytes) << f.path.toStdString();
    }
    const QByteArray request =
        download::Slave_Log_Month_Req(core::LogFamily::Aircon, 1, month.year() % 100, month.month(), 1, days());
    expectEnd(body(request), 2);
}

}  // namespace
