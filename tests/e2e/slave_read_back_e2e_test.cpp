// The slave parameter read-back against the simulated master unit over a
// pty, with answers that come late or not at all: each answer shows for the
// read it answers, never in the boxes of a later read of another channel.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "mainwin/menus.h"
#include "settings_ac/slave_param_form32.h"
#include "sim/unit_settings.h"
#include "support/pty_sim.h"

namespace {

using settings_ac::Form32;
using testkit::waitFor;

const QString kDone = QStringLiteral("  読み取り完了");
const QString kNotShown = QStringLiteral("  読み取った子機が表示されていないため破棄しました");

class SlaveReadBackE2E : public testkit::PtySimTest {
protected:
    void SetUp() override {
        PtySimTest::SetUp();
        if (HasFatalFailure()) return;
        QDir(t.root()).mkpath(QStringLiteral("ZRDAT/ZR1/GRP01"));
        consoleAt(QDateTime(QDate(2024, 4, 1), QTime(10, 0, 0))).Timer5.setEnabled(false);
        // The first start time each slave keeps (halved on the line), and
        // what the console's item files say.
        for (const auto& [ch, kept, file] : {std::tuple{5, "0015", "0100"}, {6, "0020", "0200"}, {7, "0025", "0300"}}) {
            master.store[sim::unitSettingsKey("E101", "XA1", QByteArray::number(ch).rightJustified(2, '0'))] = kept;
            t.writeRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\KOKI_SET08%1.TXT").arg(ch, 2, 10, QLatin1Char('0')),
                       QByteArray(file) + "\r\n");
        }
    }
    Form32& open() {
        mainwin::menusOf(*app().form1())->item(QStringLiteral("mnuKoki_Setting"))->click();
        return *app().forms.find<Form32>();
    }
    // Picks the channel and presses 読取; returns once the master has the read.
    void read(Form32& w, int ch) {
        w.List2.setListIndex(ch - 1);
        w.Command2.click();
        const QByteArray frame = "E101XA7" + QByteArray::number(ch).rightJustified(2, '0');
        ASSERT_TRUE(waitFor([&] { return raw.count(frame) > sentReads[ch]; }));
        ++sentReads[ch];
    }
    static void pause(int ms) {
        waitFor([] { return false; }, ms);
    }
    // Waits for the next "FNHN" and gives the status text it left.
    QString nextAnswer() {
        g().Status_Msg.clear();
        waitFor([&] { return !g().Status_Msg.isEmpty(); });
        return g().Status_Msg;
    }
    std::map<int, qsizetype> sentReads;
};

TEST_F(SlaveReadBackE2E, LateAnswersShowForTheReadTheyAnswer) {
    master.faults.delayMs = 1500;
    Form32& w = open();
    read(w, 5);
    pause(500);
    read(w, 6);
    EXPECT_EQ(w.box(8).Text(), QStringLiteral("0200"));

    // CH05's answer comes while CH06 is shown: not in CH06's boxes.
    EXPECT_EQ(nextAnswer(), kNotShown);
    EXPECT_EQ(w.box(8).Text(), QStringLiteral("0200"));
    // CH06's own answer is shown when it comes.
    EXPECT_EQ(nextAnswer(), kDone);
    EXPECT_EQ(w.box(8).Text(), QStringLiteral("0040"));
    testkit::snap(w.widget(), "form32_late_answers");

    // Written back, CH06 gets its own value.
    master.faults.delayMs = 0;
    t.dialogs().answers.push_back(core::Answer::OK);
    w.button(8).click();
    ASSERT_TRUE(waitFor([&] { return raw.contains("E101XA106"); }));
    EXPECT_TRUE(raw.contains("E101XA1060020"));
    ASSERT_TRUE(waitFor([&] { return g().Status_Msg == QStringLiteral("  変更完了"); }));
    EXPECT_EQ(master.store[sim::unitSettingsKey("E101", "XA1", "06")], QByteArray("0020"));
    EXPECT_EQ(master.store[sim::unitSettingsKey("E101", "XA1", "05")], QByteArray("0015"));
}

TEST_F(SlaveReadBackE2E, ALostAnswerHoldsUpNoLaterRead) {
    Form32& w = open();
    master.faults.silent = true;
    read(w, 5);
    master.faults.silent = false;
    // Longer than any answer takes: the read is given up.
    t.advance(5001);

    master.faults.delayMs = 1500;
    read(w, 6);
    pause(500);
    read(w, 7);
    EXPECT_EQ(nextAnswer(), kNotShown);
    EXPECT_EQ(w.box(8).Text(), QStringLiteral("0300"));
    EXPECT_EQ(nextAnswer(), kDone);
    EXPECT_EQ(w.box(8).Text(), QStringLiteral("0050"));
}

TEST_F(SlaveReadBackE2E, AWindowClosedWithItsReadPendingShowsNothingOfIt) {
    master.faults.delayMs = 1500;
    read(open(), 5);
    app().forms.find<Form32>()->widget()->close();
    ASSERT_FALSE(app().forms.loaded<Form32>());

    // Opened again and read before the first answer comes.
    Form32& w = open();
    read(w, 6);
    EXPECT_EQ(nextAnswer(), kNotShown);
    EXPECT_EQ(w.box(8).Text(), QStringLiteral("0200"));
    EXPECT_EQ(nextAnswer(), kDone);
    EXPECT_EQ(w.box(8).Text(), QStringLiteral("0040"));

    // Closed and left closed: the answer opens nothing.
    read(w, 7);
    w.widget()->close();
    EXPECT_EQ(nextAnswer(), kNotShown);
    EXPECT_FALSE(app().forms.loaded<Form32>());
}

}  // namespace
