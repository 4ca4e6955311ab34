// The slave parameter window: each item written after a confirmation, its
// item file, the frame and the polling pause; the read-back.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "settings_ac/services.h"
#include "settings_ac/slave_param_form32.h"
#include "support/settings_windows.h"

namespace {

using settings_ac::Form32;

QString itemFile(int item, int ch) {
    return QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\KOKI_SET%1%2.TXT")
        .arg(item, 2, 10, QLatin1Char('0'))
        .arg(ch, 2, 10, QLatin1Char('0'));
}

class SlaveParamTest : public testkit::SettingsWindowTest {
protected:
    Form32& open() {
        auto* w = openWindow<Form32>("mnuKoki_Setting");
        EXPECT_NE(w, nullptr);
        return *w;
    }
    void ok() { t.dialogs().answers.push_back(core::Answer::OK); }
    const core::Prompt& lastPrompt() { return t.dialogs().prompts.back(); }
};

TEST_F(SlaveParamTest, EveryItemSendsStoresAndShowsItsOwnTexts) {
    struct Case {
        int item;
        QString box, body, stored, status, prompt, title;
    };
    const QString p = QStringLiteral("CH_7子機ﾃﾞｰﾀを変更します"), title = QStringLiteral("子機設定の変更");
    const Case cases[] = {
        {1, "30", "E101XA3070030", "0030", "  Feed Back Time 変更中 ", p, title},
        {2, "0031", "E101XA2070016", "0031", "  2_nd Start Time 変更中 ", p, title},
        {3, "000.0", "E101XA6070000", "0000", "  CT_Level 変更中 ", p, title},
        {4, "5", "E101XA4070005", "0005", "  Defro Start Time 変更中 ", "CH_7 子機ﾃﾞｰﾀを変更します", title},
        {5, "12", "E101XA5070012", "0012", "  Defro Recover Time 変更中 ", p, title},
        {6, "200", "E101XA8070200", "0200", "  制御確認値 変更中 ", p, title},
        {7, "9", "E101XA9070009", "0009", "  裏 設定ﾃﾞｰﾀ 変更中 ", p, title},
        {8, "0125", "E101XA1070063", "0125", "  1_st Start Time 変更中 ", p, title},
        {9, "5", "E101XAA070500", "05", "  温度ｾﾝｻｰ番号の 変更中 ", "CH_7温度ｾﾝｻｰ番号を変更します",
         "温度ｾﾝｻｰ番号の変更"},
        {10, "950", "E101XAB070950", "0950", "  電流値 割率 設定ﾃﾞｰﾀ 変更中 ", p, title},
        {11, "1100", "E101XAC071100", "1100", "  電流値 掛率 設定ﾃﾞｰﾀ 変更中 ", p, title},
        {12, "7", "E101XAD070007", "0007", "  電流 調整値(PWR_ADJUST) 設定ﾃﾞｰﾀ 変更中 ", p, title},
        {13, "ON", "E101XAE071", "ON", "  交互制御 設定ﾃﾞｰﾀ 変更中 ", p, title},
    };
    Form32& w = open();
    w.List2.setListIndex(6);
    for (const Case& c : cases) {
        if (c.item == 13)
            w.Command15.click();
        else
            w.box(c.item).setText(c.box);
        sent();
        ok();
        w.button(c.item).click();
        EXPECT_EQ(sent(), QStringList{c.body}) << c.item;
        EXPECT_EQ(t.readRaw(itemFile(c.item, 7)), core::toSjis(c.stored) + "\r\n") << c.item;
        EXPECT_EQ(g().Status_Msg, c.status) << c.item;
        EXPECT_EQ(lastPrompt().text, c.prompt) << c.item;
        EXPECT_EQ(lastPrompt().title, c.title) << c.item;
        EXPECT_EQ(lastPrompt().buttons, core::Buttons::OKCancel);
        EXPECT_TRUE(lastPrompt().defaultSecond);
        EXPECT_EQ(g().Koki_Set_Item, core::two(c.item));
    }
    // Choosing the channel again shows what the files hold.
    w.List2.setListIndex(0);
    w.List2.setListIndex(6);
    EXPECT_EQ(w.box(4).Text(), "05");
    EXPECT_EQ(w.box(12).Text(), "007");
    EXPECT_EQ(w.box(9).Text(), "05");
    EXPECT_EQ(w.Command15.Caption(), "ON");
    EXPECT_EQ(g().Status_Msg, QStringLiteral(" 子機設定変更  : CH_07"));
}

TEST_F(SlaveParamTest, CancelAndRefusalsWriteAndSendNothing) {
    Form32& w = open();
    w.List2.setListIndex(4);
    g().Status_Msg = "before";
    w.box(2).setText("0030");
    t.dialogs().answers.push_back(core::Answer::Cancel);
    w.button(2).click();
    EXPECT_EQ(g().Status_Msg, QString());  // emptied before the box
    EXPECT_FALSE(t.app().files.exists(itemFile(2, 5)));

    g().Status_Msg = "before";
    w.box(7).setText("9");
    t.dialogs().answers.push_back(core::Answer::Cancel);
    w.button(7).click();  // 裏 設定ﾃﾞｰﾀ leaves the status text alone
    EXPECT_EQ(g().Status_Msg, "before");

    const size_t prompts = t.dialogs().prompts.size();
    for (const auto& [item, text] : std::vector<std::pair<int, QString>>{{1, "abcd"}, {2, ""}, {9, "123"}, {6, "-5"}}) {
        w.box(item).setText(text);
        w.button(item).click();
        EXPECT_FALSE(t.app().files.exists(itemFile(item, 5))) << item;
        EXPECT_EQ(lastPrompt().buttons, core::Buttons::OK) << item;
        EXPECT_TRUE(lastPrompt().text.startsWith(settings_ac::slaveItem(item).caption)) << item;
        EXPECT_EQ(g().Status_Msg, lastPrompt().text);
    }
    EXPECT_EQ(t.dialogs().prompts.size(), prompts + 4);  // no confirmation followed
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(SlaveParamTest, WriteGoesToTheChannelOfTheClickAndPausesRunningPolling) {
    t.writeRaw(itemFile(2, 3), "0100\r\n");
    Form32& w = open();
    w.List2.setListIndex(2);
    EXPECT_EQ(w.box(2).Text(), "0100");
    EXPECT_EQ(w.box(1).Text(), "");  // a missing file leaves its box empty
    w.List2.setListIndex(11);        // the boxes still show what was typed for CH_03
    w.box(2).setText("0100");
    auto& timer = app().form1()->Timer5;
    timer.restart(2000);
    t.advance(1500);
    ok();
    w.button(2).click();
    EXPECT_EQ(sent(), QStringList{"E101XA2120050"});
    EXPECT_EQ(t.readRaw(itemFile(2, 12)), "0100\r\n");
    EXPECT_EQ(timer.Interval(), 5000);
    const int ticks = timer.tickCount();
    t.advance(4900);
    EXPECT_EQ(timer.tickCount(), ticks);
    t.advance(100);
    EXPECT_EQ(timer.tickCount(), ticks + 1);

    // Port closed: the file only, polling untouched.
    port->setPortOpen(false);
    timer.setEnabled(false);
    ok();
    w.box(2).setText("0200");
    w.button(2).click();
    EXPECT_EQ(t.readRaw(itemFile(2, 12)), "0200\r\n");
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  2_nd Start Time 変更中 "));
}

TEST_F(SlaveParamTest, AFailedItemFileIsReportedAndNothingSent) {
    Form32& w = open();
    w.box(4).setText("5");
    t.app().files.failNextWrite();
    ok();
    w.button(4).click();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_FALSE(t.app().files.exists(itemFile(4, 1)));
    EXPECT_EQ(lastPrompt().title, QStringLiteral("書き込みエラー"));
    EXPECT_NE(g().Status_Msg, QStringLiteral("  Defro Start Time 変更中 "));
}

TEST_F(SlaveParamTest, ReadBackFillsOnlyTheWindowAndChannelThatAsked) {
    const QByteArray body = "FNHN0015012000ab000500120034020000074590051000095001001";
    t.writeRaw(itemFile(8, 5), "0100\r\n");
    Form32& w = open();
    w.List2.setListIndex(4);
    w.Command2.click();
    EXPECT_EQ(sent(), QStringList{"E101XA705"});
    EXPECT_EQ(g().Status_Msg, QStringLiteral("子機設定条件読み込み中"));
    reply(body);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  読み取り完了"));
    const std::pair<int, QString> shown[] = {{8, "0030"}, {2, "0240"},  {1, "00ab"},  {4, "05"},
                                             {5, "12"},   {3, "0034"},  {6, "0200"},  {7, "0007"},
                                             {9, "05"},   {10, "1000"}, {11, "0950"}, {12, "100"}};
    for (const auto& [item, text] : shown) EXPECT_EQ(w.box(item).Text(), text) << item;
    EXPECT_EQ(w.Command15.Caption(), "ON");
    EXPECT_EQ(w.Label13.Caption(), "45_%");
    EXPECT_EQ(w.Label14.Caption(), "90_%");
    testkit::snap(w.widget(), "form32");
    EXPECT_EQ(t.readRaw(itemFile(8, 5)), "0100\r\n");  // item files never change on a read-back

    // Another channel by the time it comes: dropped.
    w.box(8).setText("1111");
    w.Command2.click();
    w.List2.setListIndex(5);
    reply(body);
    EXPECT_NE(w.box(8).Text(), "0030");
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  読み取った子機が表示されていないため破棄しました"));
    // No read waiting: dropped.
    t.advance(35000);  // every read past its time
    reply(body);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  要求していない読み取りデータを破棄しました"));
    // The window closed: dropped, nothing opens.
    w.Command2.click();
    app().forms.unload<Form32>();
    reply(body);
    EXPECT_FALSE(app().forms.loaded<Form32>());
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  読み取った子機が表示されていないため破棄しました"));
}

// Reads, channel picks, answers and time in the order they happen; the
// answers name no channel, so an answer shows only where no other channel's
// read may have sent it. Steps: "r5" CH05 picked and read, "p5" CH05
// picked, "+4900" 4900 ms pass, "a5" the answer CH05's slave gives followed
// by what the window then shows, or that mark alone for the status text:
// "+" the values with "  読み取り完了", "-" nothing, as the slave read is not
// shown, "?" nothing, as maybe another channel's, "R" still reading, "g"
// given up. CH07 is set up as CH05 is; CH08 as neither.
TEST_F(SlaveParamTest, AnAnswerThatMayBeAnotherChannelsIsNeverShown) {
    struct Case {
        const char* what;
        const char* steps;
    };
    const Case cases[] = {
        // The slaves answer in order: an answer is the oldest waiting read's,
        // or a later read's when the answers before it were lost. Only the
        // oldest is done with; a second read of the same slave may still be
        // answered.
        {"CH05 read twice", "r5 r5 a5+ a5+"},
        // Wrong were both reads of CH05 done with at its first answer:
        {"CH05 read twice, then CH06", "r5 r5 a5+ r6 a5? a6+"},
        {"CH05's answer late while CH06 is read", "r5 r6 a5? a6+"},
        {"CH06 read, CH05 picked before its answer", "r6 p5 a6-"},
        // Shown only when every read it may answer asked for the slave shown.
        // Wrong were an answer like the last one held back:
        {"slaves set up alike, one read each", "r5 a5+ r7 a7+ r5 a5+"},
        {"CH05 lost, CH05 read again", "r5 r5 a5+"},
        {"CH05 lost, CH06 read; CH06 read again", "r5 r6 a6? r6 a6+"},
        // Wrong were the oldest read alone asked:
        {"CH05 lost, CH06 read, back to CH05, CH06's answer; CH05 read again", "r5 r6 p5 a6? r5 a5? r5 a5+"},
        {"CH05's answer late, not lost: then CH06's comes after the new read", "r5 r6 p5 a5? r5 a6? a5+"},
        {"CH05 lost, CH06 read 6.2 s later, back to CH05: CH06's answer", "r5 +6200 r6 p5 +300 a6?"},
        // A read given up at 5 s may still be answered until 10 s after it.
        {"CH05's answer 5.5 s late while CH05 is shown", "r5 +4999 R +1 g +500 a5+"},
        // Wrong were a read to wait less, 6 s say:
        {"CH06's answer 5.5 s late, CH05 read meanwhile", "r6 +1600 r5 +3900 a6? a5+"},
        {"the same, CH05's answer lost: an answer came, so no give-up", "r6 +1600 r5 +3900 a6? +1100 ?"},
        {"CH05 lost and given up, CH06 read", "r5 +5001 r6 a6? +5000 ?"},
        {"CH05 given up, CH06 read at 6.2 s, CH05's answer at 6.5 s", "r5 +5000 g +1200 r6 +300 a5? a6+"},
        {"the same, CH05's answer at 8.8 s", "r5 +5000 g +1200 r6 +2600 a5? a6+"},
        {"CH05 given up, CH06 read at 5.5 s, CH05's answer at 10 s", "r5 +5500 r6 +4500 a5? a6+"},
        {"CH05's answer at 6.5 s, CH06's own lost: CH06 read again", "r5 +6200 r6 +300 a5? +2500 r6 +300 a6+"},
        {"CH05 and CH06 read 1.5 s apart, CH08 at 6.3 s; answers at 8, 9 and 10 s",
         "r5 +1500 r6 +4800 r8 +1700 a5? +1000 a6? +1000 a8+"},
        {"CH05 lost, CH06 read 6 s after it: its second read shows", "r5 +6000 r6 a6? r6 a6+"},
        {"CH05 lost, CH06's answer 10 s after CH05's read", "r5 +9700 r6 +300 a6?"},
        {"CH05 lost, back to CH05 after CH06; a fresh read 6 s later", "r5 r6 p5 a6? +6000 r5 a5? r5 a5+"},
        // Past 10 s a read is no answer's: the next read of another slave shows.
        {"CH05 lost, CH06's answer 10 s and 1 ms after CH05's read", "r5 +9700 r6 +301 a6+"},
        {"CH05 lost, back to CH05 after CH06; a fresh read 10 s later", "r5 r6 p5 a6? +10001 r5 a5+"},
    };
    const std::map<QChar, QString> texts = {
        {u'+', QStringLiteral("  読み取り完了")},
        {u'-', QStringLiteral("  読み取った子機が表示されていないため破棄しました")},
        {u'?', QStringLiteral("  他CHの応答と区別できず破棄 再読取願います")},
        {u'R', QStringLiteral("子機設定条件読み込み中")},
        {u'g', QStringLiteral("  子機設定条件の応答なし 再読取願います")}};
    // What each channel's item file and its slave hold (first and second
    // start times, halved on the line), and what the first shows read back.
    struct Slave {
        QString file;
        QByteArray answer;
        QString shown;
    };
    const std::map<int, Slave> slaves = {{5, {"0100", "FNHN00150011", "0030"}},
                                         {6, {"0200", "FNHN00200012", "0040"}},
                                         {7, {"0300", "FNHN00150011", "0030"}},
                                         {8, {"0400", "FNHN00250013", "0050"}}};
    for (const auto& [ch, s] : slaves) t.writeRaw(itemFile(8, ch), s.file.toLatin1() + "\r\n");
    auto filled = [](Form32& w) {
        QStringList out;
        for (int item = 1; item <= 12; ++item) out << w.box(item).Text();
        return out << w.Command15.Caption() << w.Label13.Caption() << w.Label14.Caption();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.advance(35000);  // nothing left from the case before
        Form32& w = open();
        for (const QString& step : QString::fromLatin1(c.steps).split(u' ')) {
            SCOPED_TRACE(step.toStdString());
            const int ch = step.mid(1, 1).toInt();
            if (step.startsWith(u'+') && step.size() > 1) {
                t.advance(step.mid(1).toInt());
            } else if (step.size() == 1) {
                EXPECT_EQ(g().Status_Msg, texts.at(step.front()));
            } else if (step.startsWith(u'p') || step.startsWith(u'r')) {
                w.List2.setListIndex(ch - 1);
                if (step.startsWith(u'r')) w.Command2.click();
            } else {
                const QStringList before = filled(w);
                reply(slaves.at(ch).answer);
                EXPECT_EQ(g().Status_Msg, texts.at(step.back()));
                if (step.endsWith(u'+')) {
                    EXPECT_EQ(w.chosen(), ch);
                    EXPECT_EQ(w.box(8).Text(), slaves.at(ch).shown);
                } else {
                    EXPECT_EQ(filled(w), before);
                }
            }
        }
        app().forms.unload<Form32>();
    }
}

// A coarse timer may run out a little early; the give-up still comes at
// 5 s, for every read that is never answered.
TEST_F(SlaveParamTest, AReadNeverAnsweredGivesUpAtFiveSecondsThoughItsTimerFiresEarly) {
    const QString reading = QStringLiteral("子機設定条件読み込み中");
    const QString givenUp = QStringLiteral("  子機設定条件の応答なし 再読取願います");
    Form32& w = open();
    w.List2.setListIndex(4);
    for (int early : {1, 250}) {
        SCOPED_TRACE(early);
        w.Command2.click();
        t.advance(5000 - early);
        w.TimerRead.onTick();
        EXPECT_EQ(g().Status_Msg, reading);
        t.advance(early - 1);
        EXPECT_EQ(g().Status_Msg, reading);
        t.advance(1);
        EXPECT_EQ(g().Status_Msg, givenUp);
        t.advance(200);  // the status bar shows it
        EXPECT_EQ(w.StatusBar1.Panel(2), givenUp);
        t.advance(1000);
    }
}

// The give-up says only that no answer came: whatever the status bar took
// since the read stays.
TEST_F(SlaveParamTest, TheGiveUpTextReplacesOnlyTheReadingText) {
    const QString givenUp = QStringLiteral("  子機設定条件の応答なし 再読取願います");
    struct Case {
        const char* what;
        std::function<void(Form32&)> meanwhile;
        QString stays;
    };
    const Case cases[] = {
        {"its answer at 4.9 s", [this](Form32&) { reply("FNHN00150011"); }, QStringLiteral("  読み取り完了")},
        {"another channel picked", [](Form32& w) { w.List2.setListIndex(5); },
         QStringLiteral(" 子機設定変更  : CH_06")},
        {"an item written", [this](Form32& w) {
             ok();
             w.button(8).click();
         },
         QStringLiteral("  1_st Start Time 変更中 ")},
        {"a write acknowledged", [this](Form32&) { reply("HNOK"); }, QStringLiteral("  変更完了")},
        {"nothing", [](Form32&) {}, givenUp},
    };
    Form32& w = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.advance(35000);
        w.List2.setListIndex(4);
        w.box(8).setText(QStringLiteral("0100"));
        w.Command2.click();
        t.advance(4900);
        c.meanwhile(w);
        t.advance(100);
        EXPECT_EQ(g().Status_Msg, c.stays);
        t.advance(200);  // the status bar shows it
        EXPECT_EQ(w.StatusBar1.Panel(2), c.stays);
    }
}

// Every press of 読取 sends, far past what anyone presses in 10 s, and
// what is kept of them stays bounded: answers go on being matched, only
// more of them are dropped.
TEST_F(SlaveParamTest, ReadPressedOnAndOnKeepsABoundedRecord) {
    const QString otherSlave = QStringLiteral("  他CHの応答と区別できず破棄 再読取願います");
    Form32& w = open();
    w.List2.setListIndex(4);
    sent();
    for (int i = 0; i < 100; ++i) {
        w.Command2.click();
        t.advance(20);
    }
    EXPECT_EQ(sent().size(), 100);
    EXPECT_LE(g().Slave_Reads.size(), 32U);
    w.List2.setListIndex(5);
    w.Command2.click();
    for (int i = 0; i < 100; ++i) {
        reply("FNHN00150011");
        ASSERT_EQ(g().Status_Msg, otherSlave) << i;
    }
    EXPECT_EQ(w.box(8).Text(), "");
    reply("FNHN00200012");
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  読み取り完了"));
    EXPECT_EQ(w.box(8).Text(), "0040");
}

// Random reads and picks of three channels, each answer lost or late by up
// to 10 s, in order: held against every way of giving the answers so far
// to the reads so far that fits, an answer shows exactly when all of them
// give it a read of the channel shown, so never another channel's values,
// and a lossy line or late answers cost presses only where it cannot tell.
TEST_F(SlaveParamTest, LateAndLostAnswersShowExactlyWhereEveryOrderAgrees) {
    const std::map<int, std::pair<QByteArray, QString>> slaves = {
        {1, {"FNHN00150011", "0030"}}, {2, {"FNHN00200012", "0040"}}, {3, {"FNHN00250013", "0050"}}};
    struct Read {
        int ch;
        std::int64_t sent;
    };
    struct Event {
        std::int64_t at;
        int kind;  // 0 the operator picks `ch`, 1 and reads it, 2 an answer to read `read`
        int ch, read;
    };
    // The reads the last of `answers` may be for, over every fitting order.
    auto owners = [](const std::vector<Read>& reads, const std::vector<std::int64_t>& answers) {
        std::set<int> out;
        std::function<void(std::size_t, int)> give = [&](std::size_t a, int after) {
            if (a == answers.size()) return;
            for (int r = after + 1; r < static_cast<int>(reads.size()); ++r) {
                const std::int64_t late = answers[a] - reads[r].sent;
                if (late < 0 || late > 10000) continue;
                if (a + 1 == answers.size())
                    out.insert(r);
                else
                    give(a + 1, r);
            }
        };
        give(0, -1);
        return out;
    };
    std::mt19937 rng(20240401);
    auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Form32& w = open();
    int answered = 0, shown = 0, wrong = 0;
    for (int run = 0; run < 400; ++run) {
        t.advance(35000);
        const std::int64_t start = app().timers.elapsedMs();
        std::vector<Event> events;
        std::int64_t at = start, lastAnswer = start;
        for (int reads = 0; reads < 8;) {
            at += uniform(0, 4000);
            const bool isRead = uniform(0, 5) != 0;
            events.push_back({at, isRead ? 1 : 0, uniform(1, 3), reads});
            if (!isRead) continue;
            if (uniform(0, 3) != 0) {  // a quarter lost
                lastAnswer = std::max(lastAnswer, at + uniform(0, 10000));
                events.push_back({lastAnswer, 2, 0, reads});
            }
            ++reads;
        }
        std::stable_sort(events.begin(), events.end(),
                         [](const Event& a, const Event& b) { return std::tie(a.at, a.kind) < std::tie(b.at, b.kind); });
        std::vector<Read> reads;
        std::vector<std::int64_t> answers;
        for (const Event& e : events) {
            t.advance(static_cast<int>(e.at - app().timers.elapsedMs()));
            if (e.kind != 2) {
                w.List2.setListIndex(e.ch - 1);
                if (e.kind == 1) {
                    w.Command2.click();
                    reads.push_back({e.ch, e.at});
                }
                continue;
            }
            const int ch = reads[e.read].ch, on = w.chosen();
            answers.push_back(e.at);
            const std::set<int> may = owners(reads, answers);
            const bool sure = std::all_of(may.begin(), may.end(), [&](int r) { return reads[r].ch == on; });
            w.box(8).setText(QString());
            reply(slaves.at(ch).first);
            const bool done = g().Status_Msg == QStringLiteral("  読み取り完了");
            ++answered;
            shown += done;
            wrong += done && ch != on;
            EXPECT_EQ(done, sure) << "run " << run << ", CH0" << ch << "'s answer at " << e.at - start << " ms";
            EXPECT_EQ(w.box(8).Text(), done ? slaves.at(ch).second : QString());
        }
    }
    EXPECT_EQ(wrong, 0) << "of " << shown << " shown, " << answered << " answered";
}

TEST_F(SlaveParamTest, OpeningShowsChannelOneAndClosingKeepsTheWindowCode) {
    auto& s = g().Form19;
    s.setCell(1, core::Aircon_Channel_Record::Name, QStringLiteral("一号機"));
    app().files.writeLines(core::chNameFile("01", 1), {s.line(1)});
    g().Koki_Kind = "ON";
    Form32& w = open();
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral(" CH_01: 一号機"));
    EXPECT_EQ(w.List2.ListCount(), 89);
    EXPECT_EQ(w.List2.List(88), "CH_89");
    EXPECT_EQ(g().Sel_CH, "01");
    EXPECT_EQ(g().Koki_Kind, "ON");  // the downloads' slave kind is not this window's business
    EXPECT_EQ(g().Form_No, 32);
    EXPECT_EQ(w.box(3).Text(), "");  // no item files: empty boxes, the toggle as it was
    EXPECT_EQ(w.Command15.Caption(), "OFF");
    w.box(3).onClick();
    EXPECT_EQ(g().Status_Msg, QStringLiteral(" CT Levl の設定"));
    app().forms.unload<Form32>();
    EXPECT_EQ(g().Form_No, 32);
    EXPECT_EQ(g().Status_Msg, QString());
    EXPECT_EQ(panel2(), QStringLiteral("Tolvane_Viewer"));
}

}  // namespace
