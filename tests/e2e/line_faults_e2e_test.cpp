// A month of demand records over a real line, one fault on it in the middle of
// the answer: the console's time runs with the wall clock, so the reply
// time-out and the resends meet the fault as they would at a site. Each run
// ends idle with polling on the wire again, every day and the month file
// absent or byte for byte the master's model, and a status that says how it went.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <functional>

#include "core/services.h"
#include "download/services.h"
#include "download/sim_model.h"
#include "fuzz/transfer_starts.h"
#include "support/line_fault.h"
#include "support/pty_sim.h"

namespace {

using testkit::Fault;
using testkit::waitFor;

// February 2023 asked for on 10 March: 28 days of 48 records and a "DK" each.
constexpr int kAnswerFrames = 28 * 49;

class LineFaultsE2E : public testkit::PtySimTest {
protected:
    void SetUp() override {
        PtySimTest::SetUp();
        fault.master = &master;
        fault.deliver = [this](const QByteArray& b) { line.write(b); };
        fault.splitGapMs = 2;  // pieces apart, so the console reads them apart
        master.out = [this](const QByteArray& b) { fault.write(b); };
    }
    bool idle() {
        const auto& g = this->g();
        return g.Dl_State == 0 && g.Auto_Seq.isEmpty() && !g.Xfer.running() && !app().form1()->Timer3.Enabled();
    }
    // The console's time on with the wall clock until `done` holds, and at least `minMs`.
    bool runUntil(const std::function<bool()>& done, int minMs, int maxMs) {
        QElapsedTimer wall;
        wall.start();
        qint64 virt = 0;
        while (wall.elapsed() < maxMs) {
            waitFor([] { return false; }, 2);
            const qint64 now = wall.elapsed();
            t.advance(static_cast<int>(now - virt));
            virt = now;
            if (now >= minMs && done()) return true;
        }
        return false;
    }

    void runMonth(Fault f) {
        SCOPED_TRACE(testkit::faultName(f));
        consoleAt(QDateTime(QDate(2023, 3, 10), QTime(10, 5)));
        fuzzkit::Console_Setup(app());
        master.command(QStringLiteral("dl-pace 0"));  // as fast as the line takes it
        fault.fault = f;
        fault.at = kAnswerFrames / 2;
        ASSERT_TRUE(fuzzkit::Transfer_Starts()[1].start(app()));
        // Frames held by a long silence reach an idle console: run past them.
        ASSERT_TRUE(runUntil([&] { return idle(); }, f == Fault::Silence20s ? 22000 : 0, 60000)) << "still busy";

        const QByteArray targets = sim::kDefaultTargets;
        bool complete = true;
        for (int d = 1; d <= 28; ++d) {
            const QString path = download::Dmday_Archive(23, 2, d);
            if (!QFile::exists(t.real(path))) {
                complete = false;
                continue;
            }
            EXPECT_EQ(t.readRaw(path), simmodel::demandDayFile(QDate(2023, 2, d), 48, targets)) << d;
        }
        const QString month = download::Dmnd_Month_Archive(23, 2);
        if (QFile::exists(t.real(month)))
            EXPECT_EQ(t.readRaw(month), simmodel::demandMonthFile(2023, 2, 28, 48, targets));
        else
            complete = false;
        // A lost record breaks its day: the month is asked for again, once;
        // a long silence meets the reply time-out's three resends.
        int requests = 0;
        for (const auto& r : master.requests()) requests += r.body == "DMM1230201" || r.body == "DMM0230201";
        const int expected = f == Fault::Cut || f == Fault::LostEtx ? 2 : f == Fault::Silence20s ? 4 : 1;
        EXPECT_EQ(requests, expected);
        // A line back within the reply wait, or frames a resend brings again,
        // still give the whole month; a long silence ends it as failed.
        EXPECT_EQ(complete, f != Fault::Silence20s);
        const bool failed = g().Status_Msg.contains(QStringLiteral("不良"));
        EXPECT_EQ(failed, !complete) << g().Status_Msg.toStdString();
        EXPECT_EQ(!t.dialogs().prompts.empty(), !complete);
        if (!complete && !t.dialogs().prompts.empty()) {
            EXPECT_EQ(t.dialogs().prompts.front().text, QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"));
        }

        // Polling is back on the wire (the line is quiet now: the console's
        // time may run ahead of the wall clock).
        const qsizetype before = raw.size();
        for (int ms = 0; ms < 6000 && !raw.mid(before).contains("\x02" "E"); ms += 100) {
            t.advance(100);
            waitFor([] { return false; }, 3);
        }
        EXPECT_TRUE(raw.mid(before).contains("\x02" "E")) << "no polling";
        EXPECT_TRUE(idle());
    }
    testkit::FaultLine fault;
};

class LineFaultEach : public LineFaultsE2E, public ::testing::WithParamInterface<Fault> {};

TEST_P(LineFaultEach, MonthEndsIdleWithTheArchiveWholeOrUntouched) {
    // The binary run by hand stays quick; ctest -L long sets this.
    if (GetParam() == Fault::Silence20s && !qEnvironmentVariableIsSet("PRADNEX_LONG"))
        GTEST_SKIP() << "twenty seconds of silence: ctest -L long, or PRADNEX_LONG=1";
    runMonth(GetParam());
}

std::string faultCase(const ::testing::TestParamInfo<Fault>& info) {
    std::string s = testkit::faultName(info.param);
    for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return s;
}

INSTANTIATE_TEST_SUITE_P(Pty, LineFaultEach,
                         ::testing::Values(Fault::Garbage, Fault::Cut, Fault::LostEtx, Fault::Split, Fault::Silence1s,
                                           Fault::Interleaved),
                         faultCase);
// Twenty seconds of the wall clock: under the long label.
INSTANTIATE_TEST_SUITE_P(LongPty, LineFaultEach, ::testing::Values(Fault::Silence20s), faultCase);

}  // namespace
