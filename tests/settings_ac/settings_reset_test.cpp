// The local reset of a channel's rate files: what each kind writes, the
// confirmation, and the kinds that have no reset. Nothing is ever sent.
#include <gtest/gtest.h>

#include "settings_ac/services.h"
#include "support/settings_windows.h"

namespace {

using settings_ac::Form26;
using settings_ac::Form7;

// This status marks a finished reset. The refusal test uses the same text to check that it does
// not appear.
const QString kDone = QStringLiteral("データの初期化実行");

class SettingsResetTest : public testkit::SettingsWindowTest {
protected:
    // The form is shown by number first, because find() is then expected to return the open
    // window.
    Form26& open() {
        app().forms.showByNumber(Form26::Number);
        return *app().forms.find<Form26>();
    }
    // Picks a channel and a kind, answers the confirmation, resets.
    void reset(Form26& w, int channel, int kind, core::Answer answer = core::Answer::OK) {
        // Channels count from 1 and list entries from 0. A negative kind leaves the combo box
        // untouched, which is how a case without a picked kind is made.
        w.List2.setListIndex(channel - 1);
        if (kind >= 0) w.Combo1.setListIndex(kind);
        // The answer is queued before the click, because the confirmation is asked and answered
        // while the click is being handled.
        t.dialogs().answers.push_back(answer);
        w.Command2.click();
    }
    // Alarm rates share one file per block of eight channels, while control rates have a file for
    // each channel.
    static QString alarmFile(int block) { return QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\ALRM_CONT%1.TXT").arg(block); }
    static QString controlFile(int ch) { return QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\CONTROL%1.TXT").arg(ch); }
};

TEST_F(SettingsResetTest, LabelShowsTheChannelAndTheKindPicked) {
    Form26& w = open();
    EXPECT_EQ(w.Caption(), QStringLiteral("設定データの初期化"));
    EXPECT_EQ(w.Combo1.Text(), QStringLiteral("空調機制御率の初期化"));
    // The box shows the first kind as its text, yet nothing is picked: the index is -1 and the
    // label is still empty.
    EXPECT_EQ(w.Combo1.ListIndex(), -1);
    EXPECT_EQ(w.Combo1.ListCount(), 8);
    EXPECT_EQ(w.Combo1.List(3), QStringLiteral("警報ON/0FF設定の初期化"));
    EXPECT_EQ(w.List2.ListCount(), 89);
    EXPECT_TRUE(w.Label4.Caption().isEmpty());
    w.Combo1.setListIndex(1);
    // Picking a kind is enough to fill the label; channel 1 applies until another is chosen.
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("CH_01: 警報時の制御率の初期化"));
    w.List2.setListIndex(6);
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("CH_07: 警報時の制御率の初期化"));
    // The global holds the channel as text without a leading zero, although the label pads it to
    // CH_07.
    EXPECT_EQ(g().Sel_CH, QStringLiteral("7"));
    testkit::snap(w.widget(), QStringLiteral("form26"));
}

TEST_F(SettingsResetTest, ControlRatesOfAChannelAndWhatTheRateWindowThenSends) {
    Form26& w = open();
    reset(w, 7, 0);
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    const core::Prompt& p = t.dialogs().prompts[0];
    EXPECT_EQ(p.text, QStringLiteral("データの初期化を実行します"));
    EXPECT_EQ(p.title, QStringLiteral("初期化実行"));
    EXPECT_EQ(p.buttons, core::Buttons::OKCancel);
    EXPECT_EQ(p.icon, core::Icon::Warning);
    // The second button, Cancel, is the default, so a stray Enter does not start the reset.
    EXPECT_TRUE(p.defaultSecond);
    // The file gets sixteen equal lines, one per row of the rate window, with 15 percent first and
    // rest second.
    EXPECT_EQ(t.readRaw(controlFile(7)), core::toSjis(QStringLiteral("15 _%\t休止\r\n")).repeated(16));
    EXPECT_EQ(g().Status_Msg, kDone);
    EXPECT_TRUE(sent().isEmpty());

    Form7& rates = *openWindow<Form7>("Toolbar1:3");
    // Index 6 is channel 7, so this loads the file the reset has just written.
    rates.List2.setListIndex(6);
    for (int r = 1; r <= 16; ++r) {
        EXPECT_EQ(rates.MSFlexGrid1.TextMatrix(r, 1), QStringLiteral("15 _%"));
        EXPECT_EQ(rates.MSFlexGrid1.TextMatrix(r, 2), QStringLiteral("休止"));
    }
    rates.Command1.click();
    // The texts become the codes 15 and 00, sent as a pair for each of the sixteen rows. This
    // frame comes from the rate window's write button, not from the reset.
    EXPECT_EQ(sent(), QStringList{QStringLiteral("E101CNW07") + QStringLiteral("1500").repeated(16)});
}

TEST_F(SettingsResetTest, AlarmRatesResetTheChannelsLineOfItsBlockOnly) {
    // Twelve different values make any line that is moved or overwritten visible.
    const QByteArray lines[] = {"01 _%\t02 _%\t03 _%\t04 _%\r\n", "11 _%\t12 _%\t13 _%\t14 _%\r\n",
                                "21 _%\t22 _%\t23 _%\t24 _%\r\n"};
    t.writeRaw(alarmFile(2), lines[0] + lines[1] + lines[2]);
    Form26& w = open();
    reset(w, 10, 1);  // block 2, line 2
    const QByteArray fifteen = "15 _%\t15 _%\t15 _%\t15 _%\r\n";
    // Channel 10 is block (10 - 1) / 8 + 1 = 2 and line (10 - 1) % 8 + 1 = 2. The other two lines
    // are kept, and the file of three lines is filled up with five empty ones to eight.
    EXPECT_EQ(t.readRaw(alarmFile(2)), lines[0] + fifteen + lines[2] + QByteArray("\r\n").repeated(5));
    EXPECT_EQ(g().Status_Msg, kDone);
    // No file yet: the other lines are empty.
    reset(w, 88, 1);
    // Channel 88 is the last line of block 11, so seven empty lines come before it.
    EXPECT_EQ(t.readRaw(alarmFile(11)), QByteArray("\r\n").repeated(7) + fifteen);
    EXPECT_FALSE(app().files.exists(alarmFile(10)));
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(SettingsResetTest, ResetsThatCannotBeDoneSayWhyAndChangeNothing) {
    struct Case {
        const char* what;
        int channel, kind;  // kind -1: none picked
        QString says;       // part of the message
    };
    // Eleven blocks of eight channels end at 88, so channel 89 has no line to reset. Kinds 2 to 7
    // are refused by name.
    const Case cases[] = {
        {"no kind", 1, -1, QStringLiteral("種類")},
        {"channel 89 has no block", 89, 1, QStringLiteral("CH_89")},
        {"control on/off", 1, 2, QStringLiteral("空調機ON/OFF設定の初期化")},
        {"alarm on/off", 1, 3, QStringLiteral("警報ON/0FF設定の初期化")},
        {"alarm stages", 1, 4, QStringLiteral("警報動作段階の初期化")},
        {"season bands", 1, 5, QStringLiteral("季節帯設定の初期化")},
        {"time bands", 1, 6, QStringLiteral("季節別時間帯の初期化")},
        {"holidays", 1, 7, QStringLiteral("休日設定の初期化")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form26& w = open();
        // Both lists are emptied, so an answer a refusal left unused cannot carry over into the
        // next case.
        t.dialogs().prompts.clear();
        t.dialogs().answers.clear();
        reset(w, c.channel, c.kind);
        ASSERT_EQ(t.dialogs().prompts.size(), 1u);
        const core::Prompt& p = t.dialogs().prompts[0];
        // A single OK button shows that this is the refusal and not the confirmation, which offers
        // OK and Cancel.
        EXPECT_EQ(p.buttons, core::Buttons::OK);  // no confirmation
        EXPECT_TRUE(p.text.contains(c.says)) << p.text.toStdString();
        EXPECT_NE(g().Status_Msg, kDone);
        // Closing the window makes the next round open a fresh one with no kind picked.
        app().forms.unload(Form26::Number);
    }
    EXPECT_TRUE(QDir(t.real(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01"))).isEmpty());
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(SettingsResetTest, CancelLeavesFilesAndStatus) {
    t.writeRaw(controlFile(1), "as it was\r\n");
    Form26& w = open();
    // The marker is set after the window is open, so whatever opening does to the status cannot
    // disturb the check.
    g().Status_Msg = QStringLiteral("before");
    reset(w, 1, 0, core::Answer::Cancel);
    // The confirmation did appear, so the unchanged file is the effect of Cancel and not of an
    // early refusal.
    EXPECT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(t.readRaw(controlFile(1)), QByteArray("as it was\r\n"));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("before"));
}

}  // namespace
