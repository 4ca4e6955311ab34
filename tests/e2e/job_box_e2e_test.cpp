// The box of the third failed night over a real line: it comes after the
// give-up, and while it stands the console goes on polling and handling what
// the master sends.
#include <gtest/gtest.h>

#include "core/services.h"
#include "download/services.h"
#include "link/services.h"
#include "support/pty_sim.h"

namespace {

using testkit::waitFor;

class JobBoxE2E : public testkit::PtySimTest {
protected:
    // The console's time on by `ms`, the line served meanwhile.
    void run(int ms) {
        for (int done = 0; done < ms; done += 50) {
            t.advance(50);
            waitFor([] { return false; }, 5);
        }
    }
    bool runUntil(const std::function<bool()>& done, int ms) {
        for (int spent = 0; spent < ms && !done(); spent += 50) run(50);
        return done();
    }
};

TEST_F(JobBoxE2E, TheThirdFailedNightsBoxLeavesTheConsoleRunning) {
    auto& f = consoleAt(QDateTime(QDate(2026, 12, 17), QTime(2, 5)));
    t.writeRaw(download::kLogDay, "2026/10/05\r\n");
    t.writeRaw(core::kLogMissPath, "2026/10/05,2\r\n");
    t.writeRaw(core::kMaxChFile, "\"0100000000\"\r\n");
    master.command(QStringLiteral("dl-pace 0"));
    f.Timer9.restart(2000);
    ASSERT_TRUE(runUntil([&] { return raw.contains("DMM1261001"); }, 10000));
    master.command(QStringLiteral("silence on"));

    qsizetype polledFrom = 0;
    int polls = 0;
    bool busy = true;
    QColor lamp;
    t.dialogs().whileOpen = [&](const core::Prompt&) {
        master.command(QStringLiteral("silence off"));
        master.command(QStringLiteral("lamp 1ON"));
        polledFrom = raw.size();
        // Two rounds of the polling, which asks the air-conditioners every 8 s.
        run(17000);
        polls = static_cast<int>(raw.mid(polledFrom).count("E101RS"));
        busy = download::Is_Busy(app());
        lamp = f.Label6.BackColor();
    };
    ASSERT_TRUE(runUntil([&] { return !t.dialogs().prompts.empty(); }, 60000));
    t.dialogs().whileOpen = nullptr;

    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_TRUE(t.dialogs().prompts[0].text.contains(QStringLiteral("2026/10/05 から 2026/10/31 まで")));
    EXPECT_GE(polls, 2);
    EXPECT_FALSE(busy);
    EXPECT_NE(lamp, QColor(200, 255, 200));
    EXPECT_EQ(t.readRaw(download::kLogDay), QByteArray("2026/11/01\r\n"));
    run(2000);
    EXPECT_EQ(t.dialogs().prompts.size(), 1u);
}

}  // namespace
