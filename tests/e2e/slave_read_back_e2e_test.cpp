// The slave parameter read-back against the simulated master unit over a
// pty, with answers that come late or not at all: an answer shows only where
// it cannot be another channel's, never in the boxes of another channel, and
// slaves set up alike show at each first read.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>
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
const QString kOtherSlave = QStringLiteral("  他CHの応答と区別できず破棄 再読取願います");
const QString kGivenUp = QStringLiteral("  子機設定条件の応答なし 再読取願います");

class SlaveReadBackE2E : public testkit::PtySimTest {
protected:
    void SetUp() override {
        PtySimTest::SetUp();
        if (HasFatalFailure()) return;
        QDir(t.root()).mkpath(QStringLiteral("ZRDAT/ZR1/GRP01"));
        consoleAt(QDateTime(QDate(2024, 4, 1), QTime(10, 0, 0))).Timer5.setEnabled(false);
        // The first and second start times each slave keeps (halved on the
        // line), and what the console's item files say of the first.
        for (const auto& [ch, kept, second, file] : {std::tuple{5, "0015", "0011", "0100"},
                                                     {6, "0020", "0012", "0200"},
                                                     {7, "0025", "0013", "0300"},
                                                     {8, "0030", "0014", "0400"},
                                                     {9, "0035", "0015", "0500"},
                                                     {10, "0040", "0016", "0600"}}) {
            const QByteArray slave = QByteArray::number(ch).rightJustified(2, '0');
            master.store[sim::unitSettingsKey("E101", "XA1", slave)] = kept;
            master.store[sim::unitSettingsKey("E101", "XA2", slave)] = second;
            t.writeRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\KOKI_SET08%1.TXT").arg(ch, 2, 10, QLatin1Char('0')),
                       QByteArray(file) + "\r\n");
        }
        // The line from the master: the next `lose` answers "FNHN" never
        // arrive, and while `hold` is set they wait in `held` for release().
        master.out = [this](const QByteArray& b) {
            if (b.startsWith(QByteArray(1, sim::STX) + "FNHN")) {
                if (lose > 0) {
                    --lose;
                    return;
                }
                if (hold) {
                    held << b;
                    return;
                }
            }
            line.write(b);
        };
    }
    Form32& open() {
        mainwin::menusOf(*app().form1())->item(QStringLiteral("mnuKoki_Setting"))->click();
        return *app().forms.find<Form32>();
    }
    // Picks the channel and presses 読取; returns once the master has the read.
    void read(Form32& w, int ch) {
        w.List2.setListIndex(ch - 1);
        w.Command2.click();
        sentRead(ch);
    }
    // The same with the mouse.
    void clickRead(Form32& w, int ch) {
        pick(w, ch);
        QTest::mouseClick(w.Command2.widget(), Qt::LeftButton);
        sentRead(ch);
    }
    void sentRead(int ch) {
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
    // Presses 読取 on the channel every 2.5 s, the master answering 0.3 s
    // after each, until its values show, at most `presses` times; gives the
    // status text each press ended with.
    QStringList readUntilShown(Form32& w, int ch, int presses) {
        QStringList texts;
        while (texts.size() < presses && texts.value(texts.size() - 1) != kDone) {
            if (!texts.isEmpty()) t.advance(2200);
            read(w, ch);
            t.advance(300);
            texts << nextAnswer();
        }
        return texts;
    }
    // Reads the channel with its answer lost on the way.
    void readLost(Form32& w, int ch) {
        lose = 1;
        read(w, ch);
        ASSERT_TRUE(waitFor([&] { return lose == 0; }));
    }
    // With `hold` set: lets the oldest answer kept back go on, and gives
    // the status text it left.
    QString release() {
        if (!waitFor([&] { return !held.isEmpty(); })) return QStringLiteral("no answer kept back");
        g().Status_Msg.clear();
        line.write(held.takeFirst());
        waitFor([&] { return !g().Status_Msg.isEmpty(); });
        return g().Status_Msg;
    }
    // With `hold` set: lets the oldest answer kept back go on; it changes
    // nothing the window shows and leaves `text` in its status bar.
    void expectDropped(Form32& w, const QString& text, const QString& shot) {
        const QStringList before = filled(w);
        EXPECT_EQ(release(), text);
        EXPECT_EQ(filled(w), before);
        t.advance(200);  // the status bar shows it
        testkit::snap(w.widget(), shot);
    }
    // The operator clicks a channel in the list.
    static void pick(Form32& w, int ch) {
        QListWidget* list = w.List2.widget();
        list->scrollToItem(list->item(ch - 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(ch - 1)).center());
        ASSERT_EQ(w.chosen(), ch);
    }
    // Everything the read-back can fill.
    static QStringList filled(Form32& w) {
        QStringList out;
        for (int item = 1; item <= 12; ++item) out << w.box(item).Text();
        return out << w.Command15.Caption() << w.Label13.Caption() << w.Label14.Caption();
    }
    std::map<int, qsizetype> sentReads;
    int lose = 0;
    bool hold = false;
    QList<QByteArray> held;
};

TEST_F(SlaveReadBackE2E, LateAnswersShowForTheReadTheyAnswer) {
    master.faults.delayMs = 1500;
    Form32& w = open();
    read(w, 5);
    pause(500);
    read(w, 6);
    EXPECT_EQ(w.box(8).Text(), QStringLiteral("0200"));

    // CH05's answer comes while CH06 is shown; it would be CH06's had CH05's
    // been lost: not in CH06's boxes.
    EXPECT_EQ(nextAnswer(), kOtherSlave);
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

TEST_F(SlaveReadBackE2E, SlavesSetUpAlikeEachShowAtTheirFirstRead) {
    for (const QByteArray ch : {"06", "07"}) {
        master.store[sim::unitSettingsKey("E101", "XA1", ch)] = "0015";
        master.store[sim::unitSettingsKey("E101", "XA2", ch)] = "0011";
    }
    master.faults.delayMs = 300;
    Form32& w = open();
    for (int ch : {5, 6, 7}) {
        SCOPED_TRACE(ch);
        read(w, ch);
        t.advance(300);
        EXPECT_EQ(nextAnswer(), kDone);
        EXPECT_EQ(w.box(8).Text(), QStringLiteral("0030"));
        EXPECT_EQ(w.box(2).Text(), QStringLiteral("0022"));
        t.advance(1500);
    }
    t.advance(200);  // the status bar shows it
    EXPECT_EQ(w.StatusBar1.Panel(2), kDone);
    testkit::snap(w.widget(), "form32_alike_slaves");
}

TEST_F(SlaveReadBackE2E, ALostAnswerCostsTheNextChannelsAtMostOneRead) {
    master.faults.delayMs = 300;
    Form32& w = open();
    const std::int64_t lost = app().timers.elapsedMs();
    readLost(w, 8);
    t.advance(2500);

    // The first channel read after the loss shows within 20 s of it; the
    // read whose answer may be the lost one's says so and asks for another.
    const QStringList retried = {kOtherSlave, kDone};
    EXPECT_EQ(readUntilShown(w, 9, 8), retried);
    EXPECT_LE(app().timers.elapsedMs() - lost, 20000);
    EXPECT_EQ(w.box(8).Text(), QStringLiteral("0070"));
    EXPECT_EQ(w.box(2).Text(), QStringLiteral("0030"));
    // The next one at its first or second press.
    t.advance(2200);
    const QStringList next = readUntilShown(w, 10, 2);
    EXPECT_TRUE(next == QStringList{kDone} || next == retried) << next.join(u'|').toStdString();
    EXPECT_EQ(w.box(8).Text(), QStringLiteral("0080"));
    EXPECT_EQ(w.box(2).Text(), QStringLiteral("0032"));
    t.advance(200);  // the status bar shows it
    EXPECT_EQ(w.StatusBar1.Panel(2), kDone);
    testkit::snap(w.widget(), "form32_after_lost_answer");
}

TEST_F(SlaveReadBackE2E, ALostAnswerHoldsUpNoReadPastItsTime) {
    Form32& w = open();
    master.faults.silent = true;
    read(w, 5);
    master.faults.silent = false;
    // Given up, and past the time its answer may still come in.
    t.advance(11000);

    master.faults.delayMs = 1500;
    read(w, 6);
    pause(500);
    read(w, 7);
    EXPECT_EQ(nextAnswer(), kOtherSlave);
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
    EXPECT_EQ(nextAnswer(), kOtherSlave);
    EXPECT_EQ(w.box(8).Text(), QStringLiteral("0200"));
    EXPECT_EQ(nextAnswer(), kDone);
    EXPECT_EQ(w.box(8).Text(), QStringLiteral("0040"));

    // Closed and left closed: the answer opens nothing.
    read(w, 7);
    w.widget()->close();
    EXPECT_EQ(nextAnswer(), kNotShown);
    EXPECT_FALSE(app().forms.loaded<Form32>());
}

TEST_F(SlaveReadBackE2E, AnAnswerAfterItsGiveUpNeverFillsTheChannelReadSince) {
    hold = true;
    Form32& w = open();
    read(w, 6);
    t.advance(1600);
    clickRead(w, 5);
    t.advance(3900);  // CH06's read given up 0.5 s ago
    ASSERT_EQ(w.box(8).Text(), QStringLiteral("0100"));

    // CH06's answer comes late: not in CH05's boxes.
    expectDropped(w, kOtherSlave, "form32_late_answer_dropped");
    // CH05's own answer and a fresh read later show CH05's values.
    EXPECT_EQ(release(), kDone);
    EXPECT_EQ(w.box(8).Text(), QStringLiteral("0030"));
    w.box(8).setText(QStringLiteral("0100"));
    t.advance(2000);
    read(w, 5);
    EXPECT_EQ(release(), kDone);
    EXPECT_EQ(w.box(8).Text(), QStringLiteral("0030"));
    EXPECT_EQ(w.box(2).Text(), QStringLiteral("0022"));
}

TEST_F(SlaveReadBackE2E, AnotherChannelsAnswerNeverFillsTheChannelGoneBackTo) {
    hold = true;
    Form32& w = open();
    readLost(w, 5);
    read(w, 6);
    pick(w, 5);
    ASSERT_EQ(w.box(8).Text(), QStringLiteral("0100"));

    // CH06's answer comes while CH05's lost read still waits: it may as well
    // be CH05's late one, so it is shown in neither.
    expectDropped(w, kOtherSlave, "form32_other_channels_answer");

    // Written, CH05 gets what its own boxes hold, not CH06's value.
    t.dialogs().answers.push_back(core::Answer::OK);
    w.button(8).click();
    ASSERT_TRUE(waitFor([&] { return g().Status_Msg == QStringLiteral("  変更完了"); }));
    EXPECT_TRUE(raw.contains("E101XA1050050"));
    EXPECT_FALSE(raw.contains("E101XA1050020"));
    EXPECT_EQ(master.store[sim::unitSettingsKey("E101", "XA1", "05")], QByteArray("0050"));

    // A fresh read 6 s later may still be answered for CH06's read; the
    // second press shows CH05's own values.
    t.advance(6000);
    read(w, 5);
    EXPECT_EQ(release(), kOtherSlave);
    read(w, 5);
    EXPECT_EQ(release(), kDone);
    EXPECT_EQ(w.box(8).Text(), QStringLiteral("0100"));
    EXPECT_EQ(w.box(2).Text(), QStringLiteral("0022"));
}

TEST_F(SlaveReadBackE2E, AfterALostAnswerAReadAgainGetsTheChannelsValues) {
    hold = true;
    Form32& w = open();
    readLost(w, 5);
    // Another channel read before the lost read is given up: its answer
    // cannot be told from CH05's late one and is not shown.
    read(w, 6);
    EXPECT_EQ(release(), kOtherSlave);
    EXPECT_EQ(w.box(8).Text(), QStringLiteral("0200"));
    // Read again, only CH06's reads wait: shown.
    read(w, 6);
    EXPECT_EQ(release(), kDone);
    EXPECT_EQ(w.box(8).Text(), QStringLiteral("0040"));
    EXPECT_EQ(w.box(2).Text(), QStringLiteral("0024"));
    t.advance(11000);  // every read past its time

    // Lost again, then CH06 and back to CH05, each read before its answer
    // comes: neither answer is shown in CH05.
    readLost(w, 5);
    read(w, 6);
    read(w, 5);
    const QStringList ch05 = filled(w);
    EXPECT_EQ(release(), kOtherSlave);
    EXPECT_EQ(release(), kOtherSlave);
    EXPECT_EQ(filled(w), ch05);
    t.advance(11000);

    // The same channel read again after a loss shows at once.
    readLost(w, 5);
    read(w, 5);
    EXPECT_EQ(release(), kDone);
    EXPECT_EQ(w.box(8).Text(), QStringLiteral("0030"));
}

// CH05's answer comes after its give-up, once the operator has picked and
// read CH06: it may be CH06's only were CH05's lost, so CH06 shows nothing
// of it, then its own values, and a write sends CH06's own value.
TEST_F(SlaveReadBackE2E, AnAnswerAfterItsGiveUpNeverFillsTheNextChannelsRead) {
    hold = true;
    Form32& w = open();
    struct Case {
        int readAt, answerAt;  // CH06's read and CH05's answer, ms after CH05's read
    };
    for (const Case c : {Case{6200, 6500}, {6200, 7500}, {6200, 8800}, {5500, 10000}}) {
        SCOPED_TRACE(c.answerAt);
        t.advance(20000);
        pick(w, 5);
        read(w, 5);
        t.advance(5000);
        EXPECT_EQ(g().Status_Msg, kGivenUp);
        t.advance(c.readAt - 5000);
        clickRead(w, 6);
        t.advance(c.answerAt - c.readAt);
        expectDropped(w, kOtherSlave, "form32_answer_after_give_up");
        EXPECT_EQ(release(), kDone);
        EXPECT_EQ(w.box(8).Text(), QStringLiteral("0040"));
        EXPECT_EQ(w.box(2).Text(), QStringLiteral("0024"));

        const qsizetype written = raw.count("E101XA1060020");
        t.dialogs().answers.push_back(core::Answer::OK);
        w.button(8).click();
        ASSERT_TRUE(waitFor([&] { return g().Status_Msg == QStringLiteral("  変更完了"); }));
        EXPECT_EQ(raw.count("E101XA1060020"), written + 1);
        EXPECT_FALSE(raw.contains("E101XA1060015"));
        EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\KOKI_SET0806.TXT")), "0040\r\n");
    }
}

// CH05's answer late and CH06's own lost: CH06 shows nothing of CH05's, its
// next read shows its own values, and its Feed Back Time is written back.
TEST_F(SlaveReadBackE2E, ALateAnswerWithTheNextOneLostNeverShowsUnderTheNextChannel) {
    master.store[sim::unitSettingsKey("E101", "XA3", "05")] = "0230";
    master.store[sim::unitSettingsKey("E101", "XA3", "06")] = "0242";
    hold = true;
    Form32& w = open();
    read(w, 5);
    ASSERT_TRUE(waitFor([&] { return !held.isEmpty(); }));
    t.advance(6200);
    readLost(w, 6);
    t.advance(300);
    const QStringList ch06 = filled(w);
    EXPECT_EQ(release(), kOtherSlave);
    EXPECT_EQ(filled(w), ch06);

    t.advance(2500);
    read(w, 6);
    EXPECT_EQ(release(), kDone);
    EXPECT_EQ(w.box(1).Text(), QStringLiteral("0242"));
    EXPECT_EQ(w.box(8).Text(), QStringLiteral("0040"));
    t.dialogs().answers.push_back(core::Answer::OK);
    w.button(1).click();
    ASSERT_TRUE(waitFor([&] { return g().Status_Msg == QStringLiteral("  変更完了"); }));
    EXPECT_TRUE(raw.contains("E101XA3060242"));
    EXPECT_FALSE(raw.contains("E101XA3060230"));
}

// Two reads in flight, both answered late, and a third channel read after
// the first read's give-up: the first two answers may be the third's, so
// only the third one's own shows.
TEST_F(SlaveReadBackE2E, TwoLateAnswersInFlightNeverFillTheThirdChannelsBoxes) {
    hold = true;
    Form32& w = open();
    read(w, 5);
    t.advance(1500);
    read(w, 6);
    t.advance(4800);
    read(w, 7);
    t.advance(1700);
    const QStringList ch07 = filled(w);
    EXPECT_EQ(release(), kOtherSlave);
    t.advance(1000);
    EXPECT_EQ(release(), kOtherSlave);
    EXPECT_EQ(filled(w), ch07);
    t.advance(1000);
    EXPECT_EQ(release(), kDone);
    EXPECT_EQ(w.box(8).Text(), QStringLiteral("0050"));
    EXPECT_EQ(w.box(2).Text(), QStringLiteral("0026"));
}

}  // namespace
