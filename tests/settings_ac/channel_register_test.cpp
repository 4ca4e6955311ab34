// The channel register: pages of ten records, the register step's rules,
// CHNAME<p>.TXT, "TCNW"/"TCNR" and Label1.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "core/sjis.h"
#include "settings_ac/channel_register_form9.h"
#include "settings_ac/services.h"
#include "support/pointer.h"
#include "support/settings_windows.h"

namespace {

using settings_ac::Form9;
using Rec = core::Aircon_Channel_Record;

class ChannelRegisterTest : public testkit::SettingsWindowTest {
protected:
    // The base class goes first, since the folder is made below the test root. mkpath also creates
    // the missing parent and does not mind a folder that exists.
    void SetUp() override {
        SettingsWindowTest::SetUp();
        QDir(t.root()).mkpath(QStringLiteral("GRP01/CHNAME"));
    }
    Form9& open() { return *openWindow<Form9>("mnuZR1_Ch"); }
    // Pages count from 1 and the list from 0. Page p shows records (p - 1) x 10 + 1 to p x 10.
    void page(Form9& w, int p) { w.Combo1.setListIndex(p - 1); }
    // The operator types into the box after clicking a cell.
    void type(Form9& w, int row, int col, const QString& text) {
        // Row and column must be set before the click, because the click copies the current cell
        // into the box. The text typed afterwards goes from the box into the selected cells.
        w.MSFlexGrid1.setRow(row);
        w.MSFlexGrid1.setCol(col);
        w.MSFlexGrid1_Click();
        typeText(w, text);
    }
    static void typeText(Form9& w, const QString& text) {
        // The old text is selected so that the new text replaces it instead of being added to it.
        w.Text1.widget()->selectAll();
        // Clearing is done with the Delete key on the selected text. If the box is empty already,
        // this changes nothing.
        if (text.isEmpty()) {
            QTest::keyClick(w.Text1.widget(), Qt::Key_Delete);
            return;
        }
        // The text arrives in one piece, as an input method commits it, which also works for
        // Japanese names that have no key of their own.
        QInputMethodEvent ime;
        ime.setCommitString(text);
        QApplication::sendEvent(w.Text1.widget(), &ime);
    }
};

TEST_F(ChannelRegisterTest, RegisterStepRulesFileFrameAndLabel) {
    // The first four texts are typed, the last four are what the register step makes of them. The
    // control number differs by place: the file keeps it as typed, the frame has two digits.
    struct Row {
        QString control, skip, corr, fan;          // typed
        QString sentNo, skipOut, corrOut, fanOut;  // stored / sent
    };
    // The values sit at the edges of the rules. Corrections 201 and 2899 stay, 200 and 2900 fall
    // back to 1000. A skip other than "1" becomes 0. A fan value gets "_A" unless it has it, and
    // without a number it becomes "0_A".
    const Row rows[] = {
        {"", "", "200", "", "00", "0", "1000", "0_A"},
        {"7", "1", "201", "12", "07", "1", "201", "12_A"},
        {"99", "2", "2899", "12_A", "99", "0", "2899", "12_A"},
        {"0", "x", "2900", "_A", "00", "0", "1000", "0_A"},
        {"5", "1", "", "3", "05", "1", "1000", "3_A"},
        {"", "", "abc", "", "00", "0", "1000", "0_A"},
        {"", "", "1050abc", "", "00", "0", "1050abc", "0_A"},
        {"", "", "", "", "00", "0", "1000", "0_A"},
        {"", "", "", "", "00", "0", "1000", "0_A"},
        {"12", "1", "950", "4", "12", "1", "950", "4_A"},
    };
    Form9& w = open();
    page(w, 2);
    type(w, 1, Rec::Name, QStringLiteral("十一号機"));
    for (int r = 1; r <= 10; ++r) {
        type(w, r, Rec::ControlNo, rows[r - 1].control);
        type(w, r, Rec::Skip, rows[r - 1].skip);
        type(w, r, Rec::Correction, rows[r - 1].corr);
        type(w, r, Rec::FanCurrent, rows[r - 1].fan);
    }
    // Takes away the frames from opening and paging, so that the check below sees only those of
    // the write.
    sent();
    w.Command3.click();
    QString controls, skips;
    QByteArray file;
    // Builds the expected file and frame side by side. The frame has all ten control numbers first
    // and then all ten skip digits, not record by record.
    for (int r = 1; r <= 10; ++r) {
        const Row& x = rows[r - 1];
        controls += x.sentNo;
        skips += x.skipOut;
        // Six tabs follow the name, which puts the control number in the seventh field. Only the
        // first record has a name.
        file += core::toSjis((r == 1 ? QStringLiteral("十一号機") : QString()) + QStringLiteral("\t\t\t\t\t\t") +
                             x.control + u'\t' + x.skipOut + u'\t' + x.corrOut + u'\t' + x.fanOut) +
                "\r\n";
        // The grid must show the corrected value as well, not the one that was typed.
        EXPECT_EQ(w.MSFlexGrid1.TextMatrix(r, Rec::Correction), x.corrOut) << r;
    }
    EXPECT_EQ(t.readRaw(core::chNameFile("01", 2)), file);
    EXPECT_EQ(sent(), QStringList{QStringLiteral("E101TCNW02") + controls + skips});
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral(" 書き込み中"));
    // Record 11 is the first row of page 2.
    EXPECT_EQ(g().Form19.cell(11, Rec::Name), QStringLiteral("十一号機"));  // the store reloaded
    // The label shows completion only when the acknowledgement arrives, not when the frame is
    // sent.
    reply("AK");
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("書き込み完了"));
    testkit::snap(w.widget(), "form9");
}

TEST_F(ChannelRegisterTest, ReadFillsTheShownPageAndZeroShowsAsZero) {
    Form9& w = open();
    page(w, 3);
    w.Command2.click();
    EXPECT_EQ(sent(), QStringList{"E101TCNR03"});
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral(" 読み込み中"));
    // Twenty digits are the ten control numbers, two each, and the last ten digits are the skip
    // flags. The first two numbers are 00 and 07.
    reply(
        "E101TC03"
        "0007"
        "0000000000000000"
        "1000000001");
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("読み込み完了　"));
    // 00 is shown as a single "0" while 07 keeps its leading zero. Writing the page back has to
    // give "0007" again.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, Rec::ControlNo), "0");
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, Rec::ControlNo), "07");
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, Rec::Skip), "1");
    // "0" goes back as "00".
    w.Command3.click();
    EXPECT_TRUE(sent().value(0).startsWith("E101TCNW030007"));
}

TEST_F(ChannelRegisterTest, PageNineRefusalsAndAFailedFile) {
    Form9& w = open();
    page(w, 9);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 0), "CH_81");
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(10, 0), "CH_90");
    sent();
    // A first write of the untouched page makes a valid file, the reference for the refusals that
    // follow.
    w.Command3.click();
    auto lines = app().files.readLines(core::chNameFile("01", 9));
    // Stops here if the file could not be read, since the lines are used next.
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 10);
    sent();

    // Taken after the good write. Each refused or failed write below must leave these bytes as
    // they are.
    const QByteArray before = t.readRaw(core::chNameFile("01", 9));
    // One number is too long for its two digits, the other is no number. Row 3 of page 9 is CH_83,
    // the record the message has to name.
    for (const QString& bad : {QStringLiteral("100"), QStringLiteral("a")}) {
        w.MSFlexGrid1.setTextMatrix(3, Rec::ControlNo, bad);
        w.Command3.click();
        EXPECT_TRUE(t.dialogs().prompts.back().text.startsWith(QStringLiteral("CH_83 制御No."))) << bad.toStdString();
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_EQ(t.readRaw(core::chNameFile("01", 9)), before);
    }
    // The number is made valid again, so the next refusal can only come from the name. A tab
    // inside a name would split the record, because tabs separate the fields of the file.
    w.MSFlexGrid1.setTextMatrix(3, Rec::ControlNo, "3");
    w.MSFlexGrid1.setTextMatrix(4, Rec::Name, QStringLiteral("a\tb"));
    w.Command3.click();
    EXPECT_TRUE(t.dialogs().prompts.back().text.startsWith(QStringLiteral("CH_84 ＣＨ 名称")));
    EXPECT_EQ(t.readRaw(core::chNameFile("01", 9)), before);

    w.MSFlexGrid1.setTextMatrix(4, Rec::Name, QStringLiteral("ok"));
    // A marker that shows whether the failed write still changes the label.
    w.Label1.setCaption("x");
    // Only the next write fails. It is armed here because the refused writes above stopped before
    // reaching the file.
    app().files.failNextWrite();
    w.Command3.click();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(w.Label1.Caption(), "x");
    EXPECT_EQ(t.dialogs().prompts.back().title, QStringLiteral("書き込みエラー"));
    EXPECT_EQ(t.readRaw(core::chNameFile("01", 9)), before);

    // Port closed: the file only.
    port->setPortOpen(false);
    w.Command3.click();
    // The grid still holds the number 3 and the new name, so this write, which does succeed, must
    // change the file.
    EXPECT_NE(t.readRaw(core::chNameFile("01", 9)), before);
    EXPECT_EQ(w.Label1.Caption(), "x");
}

TEST_F(ChannelRegisterTest, TheClickCopyNeverWipesADraggedRange) {
    Form9& w = open();
    w.MSFlexGrid1.setTextMatrix(1, 2, "A");
    w.MSFlexGrid1.setTextMatrix(2, 2, "B");
    w.MSFlexGrid1.setTextMatrix(3, 2, "C");
    // The first cell given is the current one, so the click copies "A" into the box. That change
    // of the box is not typing and must not spread "A" over the other two cells.
    w.MSFlexGrid1.select(1, 2, 3, 2);
    w.MSFlexGrid1_Click();
    EXPECT_EQ(w.Text1.Text(), "A");
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(3, 2), "C");
    typeText(w, "Z");  // the operator types: the whole range takes it
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 2), "Z");
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(3, 2), "Z");
}

// A drag up the control-number column, then typing: every dragged record
// takes the number, in the file and in the frame.
TEST_F(ChannelRegisterTest, TypingAfterADragReachesEveryDraggedRecord) {
    Form9& w = open();
    // Only the cell where the drag starts has a value, so the box shows which end of the range it
    // was filled from.
    w.MSFlexGrid1.setTextMatrix(4, Rec::ControlNo, "07");
    testkit::dragCells(w.MSFlexGrid1.widget(), 4, Rec::ControlNo, 2, Rec::ControlNo);
    EXPECT_EQ(w.Text1.Text(), "07");  // the release clicks: the box takes the first cell
    typeText(w, "12");
    // Rows 1 and 5 lie just outside the dragged rows 2 to 4 and must stay empty.
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(w.MSFlexGrid1.TextMatrix(r, Rec::ControlNo), (r >= 2 && r <= 4) ? "12" : "") << r;
    sent();
    w.Command3.click();
    // Record 1 gives 00, records 2 to 4 give 12 and the other six give 00: 20 digits, followed by
    // ten skip flags of 0.
    EXPECT_EQ(sent(), QStringList{QStringLiteral("E101TCNW01") + "00" + QStringLiteral("12").repeated(3) +
                                  QStringLiteral("00").repeated(6) + QStringLiteral("0").repeated(10)});
    const QStringList lines = core::fromSjis(t.readRaw(core::chNameFile("01", 1))).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 5);
    // Field 6, counted from 0, is the control number. Empty cells stay empty in the file, although
    // the frame sends them as 00.
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(lines[r - 1].split(u'\t').value(6), (r >= 2 && r <= 4) ? "12" : "") << r;
}

}  // namespace
