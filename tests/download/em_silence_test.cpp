// The master announces the slaves' half-hour data ("E101EM05") in the middle
// of an answer and then says nothing more: whatever transfer runs asks again,
// gives up, and the console ends idle with its polling back.
#include <gtest/gtest.h>

#include <algorithm>

#include "download_support.h"
#include "support/line_fault.h"

namespace {

// The answer frame that the announcement takes the place of.
constexpr int kAt = 3;

class EmThenSilence : public dltest::DownloadTest, public ::testing::WithParamInterface<const char*> {
protected:
    void begin() {
        startWithMaster(master);
        deliver = master.out;
        master.out = [this](const QByteArray& b) {
            if (mute) return;
            const bool framed = b.size() >= 2 && b.front() == sim::STX && b.back() == sim::ETX;
            if (framed && testkit::answerFrame(b.mid(1, b.size() - 2)) && seen++ == kAt) {
                deliver(sim::frame("E101EM05"));
                mute = true;
                heardBefore = master.requests().size();
                return;
            }
            deliver(b);
        };
    }
    sim::MasterSim master;
    std::function<void(const QByteArray&)> deliver;
    bool mute = false;
    int seen = 0;
    size_t heardBefore = 0;
};

TEST_P(EmThenSilence, AsksAgainGivesUpAndPollsAgain) {
    begin();
    const std::string kind = GetParam();
    const auto& rows = fuzzkit::Transfer_Starts();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return kind == r.name; });
    ASSERT_NE(row, rows.end());
    ASSERT_TRUE(row->start(app()));
    for (int ms = 0; ms < 120000 && !(mute && idle()); ms += 10) {
        t.advance(10);
        master.advance(10);
    }
    ASSERT_TRUE(mute) << "the answer never reached the announcement";
    EXPECT_TRUE(idle());
    EXPECT_FALSE(download::Is_Busy(app()));
    // The request went again after the announcement, and the master was told to stop.
    QList<QByteArray> after;
    for (size_t i = heardBefore; i < master.requests().size(); ++i) {
        const QByteArray& body = master.requests()[i].body;
        if (body != "GTDM" && !(body.size() == 8 && body.startsWith('E'))) after << body;
    }
    // The request itself, not only "FN", went again.
    const auto request = std::find_if(after.begin(), after.end(), [](const QByteArray& b) { return b != "FN"; });
    ASSERT_NE(request, after.end()) << "no resend";
    EXPECT_GE(after.count(*request), 3) << request->toStdString() << " not asked again";
    if (kind == "history page") {
        // A page has its own watch, and tells its end in the status text only.
        EXPECT_EQ(g().Status_Msg, QStringLiteral("  ﾀﾞｳﾝﾛｰﾄﾞ 不良終了"));
    } else {
        EXPECT_EQ(after.back(), QByteArray("FN"));
        // Told once: a box after the give-up, or the main window's panel for the job.
        t.advance(1);
        const bool panel = form().StatusBar1.Panel(2).endsWith(QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ 不良"));
        EXPECT_NE(!t.dialogs().prompts.empty(), panel) << "the failure was not told";
    }
    // Polling is back: a whole cycle of status requests.
    port->clearWritten();
    t.advance(10000);
    const auto& w = port->written();
    EXPECT_TRUE(std::any_of(w.begin(), w.end(), [](const QByteArray& f) {
        return f.startsWith(
            "\x02"
            "E101RS");
    }));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, EmThenSilence,
                         ::testing::Values("demand day", "demand month", "maxima", "history page", "aircon day",
                                           "aircon month", "temperature month", "load day", "power day", "power month",
                                           "all slaves", "job"),
                         [](const auto& info) {
                             std::string s = info.param;
                             for (char& ch : s)
                                 if (ch == ' ') ch = '_';
                             return s;
                         });

}  // namespace
