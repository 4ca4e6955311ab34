// The pulse constant window: PULSE.TXT and "PCTW" from the boxes and the two
// mode buttons, the refusals, the mode cycles and the "PT" reply.
#include <gtest/gtest.h>

#include "settings_other/services.h"
#include "support/settings_windows.h"

namespace {

using settings_other::Form56;

const QString kPulse = QStringLiteral("C:\\ZRDAT\\BASE\\PULSE.TXT");

class PulseWindowTest : public testkit::SettingsWindowTest {
protected:
    Form56& open() { return *openWindow<Form56>("mnuPCT"); }
    void type(Form56& w, const QStringList& texts) {
        ui::TextBox* boxes[] = {&w.Text2, &w.Text3, &w.Text4, &w.Text5, &w.Text1};
        for (int i = 0; i < 5; ++i) boxes[i]->setText(texts[i]);
    }
    QStringList boxes(Form56& w) {
        return {w.Text2.Text(), w.Text3.Text(), w.Text4.Text(), w.Text5.Text(), w.Text1.Text()};
    }
    QStringList modes(Form56& w) { return {w.Command3.Caption(), w.Command4.Caption(), w.Label7.Caption()}; }
};

TEST_F(PulseWindowTest, WriteStoresTheRecordAndSendsIt) {
    Form56& w = open();
    // No file yet: empty boxes, the first modes.
    EXPECT_EQ(boxes(w), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(modes(w), QStringList({"有線_1", "50_Hz", "50_Hz"}));

    type(w, {"60", "10", "50000", "90", "6"});
    w.Command3.click();
    w.Command3.click();
    w.Command4.click();
    EXPECT_EQ(modes(w), QStringList({"搬送_1", "60_Hz", "60_Hz"}));
    w.Command1.click();
    EXPECT_EQ(t.readRaw(kPulse), QByteArray("\"00600010500000090060201\"\r\n"));
    EXPECT_EQ(sent(), QStringList{"PCTW00600010500000090060201"});
    EXPECT_EQ(g().Status_Msg, QStringLiteral("パルス定数の書き込み中"));
    reply("AK");
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  書き込み完了"));

    w.Command2.click();
    EXPECT_EQ(sent(), QStringList{"PCTR"});
    EXPECT_EQ(g().Status_Msg, QStringLiteral("パルスデータの読み込み中"));

    // Port closed: the file still changes, nothing leaves, the read says nothing.
    port->setPortOpen(false);
    g().Status_Msg.clear();
    type(w, {"1", "2", "3", "4", "5"});
    w.Command1.click();
    EXPECT_EQ(t.readRaw(kPulse), QByteArray("\"00010002000030004050201\"\r\n"));
    w.Command2.click();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(g().Status_Msg, QStringLiteral("パルス定数の書き込み中"));

    // Reopened: the file's values; the unload keeps the window code.
    app().forms.unload<Form56>();
    EXPECT_EQ(g().Form_No, 56);
    EXPECT_EQ(g().Status_Msg, QString());
    Form56& again = open();
    EXPECT_EQ(boxes(again), QStringList({"0001", "0002", "00003", "0004", "05"}));
    EXPECT_EQ(modes(again), QStringList({"搬送_1", "60_Hz", "60_Hz"}));
    testkit::snap(again.widget(), QStringLiteral("form56"));
}

TEST_F(PulseWindowTest, WhatWouldShiftTheRecordIsRefused) {
    struct Case {
        QByteArray file;  // PULSE.TXT at the opening
        QStringList boxes;
        QString named;  // the box or button the message names
    };
    const Case cases[] = {
        {"\"00600010500000090060201\"\r\n", {"60", "", "50000", "90", "6"}, QStringLiteral("ＣＴ値")},
        {"\"00600010500000090060201\"\r\n", {"60", "10", "50000", "90", "G6"}, QStringLiteral("最大GROUP")},
        {"\"00600010500000090060201\"\r\n", {"60", "10", "500000", "90", "6"}, QStringLiteral("パルス定数")},
        {"\"00600010500000090060501\"\r\n", {"60", "10", "50000", "90", "6"}, QStringLiteral("動作ﾓｰﾄﾞ")},
        {"\"00600010500000090060203\"\r\n", {"60", "10", "50000", "90", "6"}, QStringLiteral("時計ﾓｰﾄﾞ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named.toStdString());
        t.writeRaw(kPulse, c.file);
        Form56& w = open();
        type(w, c.boxes);
        t.dialogs().prompts.clear();
        w.Command1.click();
        ASSERT_EQ(t.dialogs().prompts.size(), 1u);
        EXPECT_TRUE(t.dialogs().prompts[0].text.startsWith(c.named + QStringLiteral(" は ")))
            << t.dialogs().prompts[0].text.toStdString();
        EXPECT_EQ(g().Status_Msg, t.dialogs().prompts[0].text);
        EXPECT_EQ(t.readRaw(kPulse), c.file);
        EXPECT_TRUE(sent().isEmpty());
        app().forms.unload<Form56>();
    }
}

TEST_F(PulseWindowTest, ModeButtonsCycleAndStartAgainFromAStrayValue) {
    t.writeRaw(kPulse, "\"00600010500000090060705\"\r\n");
    Form56& w = open();
    // Modes 07 and 05 have no caption: both buttons keep theirs, Label7 with its button.
    EXPECT_EQ(w.Label7.Caption(), w.Command4.Caption());
    g().Status_Msg = QStringLiteral("x");
    w.Command3.click();
    EXPECT_EQ(g().Status_Msg, QString());
    EXPECT_EQ(w.Command3.Caption(), QStringLiteral("有線_1"));
    w.Command4.click();
    EXPECT_EQ(modes(w), QStringList({"有線_1", "50_Hz", "50_Hz"}));

    const QStringList lines{"有線_2", "搬送_1", "搬送_2", "有線_1"};
    for (const QString& l : lines) {
        w.Command3.click();
        EXPECT_EQ(w.Command3.Caption(), l);
    }
    const QStringList clocks{"60_Hz", "外部", "50_Hz"};
    for (const QString& c : clocks) {
        w.Command4.click();
        EXPECT_EQ(w.Command4.Caption(), c);
        EXPECT_EQ(w.Label7.Caption(), c);
    }
}

TEST_F(PulseWindowTest, PtReplyFillsTheOpenWindowAndLeavesTheFile) {
    const QByteArray file = "\"00600010500000090060201\"\r\n";
    t.writeRaw(kPulse, file);
    Form56& w = open();
    reply("PT00660100050000010010302");
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  読み取り完了"));
    EXPECT_EQ(boxes(w), QStringList({"0066", "0100", "05000", "0010", "01"}));
    EXPECT_EQ(modes(w), QStringList({"搬送_2", "外部", "外部"}));
    EXPECT_EQ(t.readRaw(kPulse), file);

    // Short, or a letter in a text field: dropped, the window as it was.
    for (const char* bad : {"PT006601000500000100103", "PT0066010005O000010010302"}) {
        SCOPED_TRACE(bad);
        reply(bad);
        EXPECT_EQ(g().Status_Msg, QStringLiteral("  読み取り失敗"));
        EXPECT_EQ(boxes(w), QStringList({"0066", "0100", "05000", "0010", "01"}));
        EXPECT_EQ(modes(w), QStringList({"搬送_2", "外部", "外部"}));
    }

    // Reopened: the file's values, the modes too.
    app().forms.unload<Form56>();
    Form56& again = open();
    EXPECT_EQ(boxes(again), QStringList({"0060", "0010", "50000", "0090", "06"}));
    EXPECT_EQ(modes(again), QStringList({"搬送_1", "60_Hz", "60_Hz"}));

    // A reply with the window closed opens nothing; without a file the
    // modes of the last reply stay, the boxes keep the file's last values.
    app().forms.unload<Form56>();
    reply("PT00660100050000010010100");
    EXPECT_FALSE(app().forms.loaded<Form56>());
    t.writeRaw(kPulse, "");
    Form56& third = open();
    EXPECT_EQ(boxes(third), QStringList({"0060", "0010", "50000", "0090", "06"}));
    EXPECT_EQ(modes(third), QStringList({"有線_2", "50_Hz", "50_Hz"}));
}

}  // namespace
