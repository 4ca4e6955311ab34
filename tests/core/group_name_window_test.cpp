// Form17, the group name register: edit through Text1, register, reload.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "core/sjis.h"
#include "support/test_app.h"

namespace {

// Drives Form17 the way an operator does and compares three places: the grid, Group_Name_Store and
// the file. Names go from the file through Load_GRP_NAME into the store and show in the grid when
// the form opens. A click copies a cell to Text1, and typing there changes the selected cells of
// the grid only. Command3 writes the grid to the file, and after a successful write the store
// holds the new names too. Form1 is shown first, because its status bar also takes part in closing
// and in failure messages.
class GroupRegisterTest : public testkit::AppTest {
protected:
    void SetUp() override {
        t.putFixture(QStringLiteral("names/ZR1GRP_NAME_95.TXT"), core::kGroupNameFile);
        app().forms.show<core::Form1>();
    }
    // The store is filled from the file before the form is shown, so the grid starts with what the
    // file holds.
    core::Form17& open() {
        core::Load_GRP_NAME(app());
        return app().forms.show<core::Form17>();
    }
    // The operator clicks a cell, then types into the edit box.
    static void clickCell(core::Form17& f, int r, int c) {
        f.MSFlexGrid1.setRow(r);
        f.MSFlexGrid1.setCol(c);
        f.MSFlexGrid1.onClick();
    }
    // Selecting everything first makes the new text replace the copied one instead of joining it.
    // An empty text means pressing Delete on that selection.
    static void type(core::Form17& f, const QString& text) {
        f.Text1.widget()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(f.Text1.widget(), Qt::Key_Delete);
        else {
            // Japanese arrives committed by the input method, as on the console.
            QInputMethodEvent ime;
            ime.setCommitString(text);
            QApplication::sendEvent(f.Text1.widget(), &ime);
        }
    }
    // Splits at LF only, so each line keeps its CR and expected values must carry one. The empty
    // piece after the final LF is dropped, so the size is the number of lines.
    QList<QByteArray> fileLines() const {
        QList<QByteArray> lines = t.readRaw(core::kGroupNameFile).split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
};

TEST_F(GroupRegisterTest, LoadShowsTheLayoutAndTheFile) {
    // Any value other than 1 would do: opening the form has to set it back to 1, as checked below.
    g().CH_Block = QStringLiteral("4");
    auto& f = open();
    testkit::snap(f.widget(), QStringLiteral("form17"));
    EXPECT_EQ(f.Caption(), QStringLiteral("グループ名登録"));
    EXPECT_EQ(f.Left(), 3000);
    EXPECT_EQ(f.Top(), 4200);
    EXPECT_EQ(f.StatusBar1.Panel(2), QStringLiteral("グループ名称の登録設定"));
    EXPECT_EQ(g().CH_Block, QStringLiteral("1"));
    EXPECT_EQ(f.Command3.Caption(), QStringLiteral("登録"));
    const QString heads[] = {QStringLiteral("ＧＲＰ_番号"), QStringLiteral("ＧＲＰ 名称"), QStringLiteral("管理番号"),
                             QStringLiteral("子機台数")};
    const int widths[] = {1200, 4200, 1500, 1450};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(f.MSFlexGrid1.TextMatrix(0, c), heads[c]);
        EXPECT_NEAR(f.MSFlexGrid1.ColWidth(c), widths[c], 15);  // whole pixels
    }
    // Row 0 holds the headings, so grid row and group number are the same.
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(1, 0), QStringLiteral("GRP_01"));
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(90, 0), QStringLiteral("GRP_90"));
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("本社ﾋﾞﾙ"));
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(90, 3), QStringLiteral("1"));
    EXPECT_TRUE(f.MSFlexGrid1.Visible());
    EXPECT_TRUE(f.MSFlexGrid1.HighLight());
    EXPECT_EQ(f.MSFlexGrid1.Row(), 1);
    EXPECT_EQ(f.MSFlexGrid1.Col(), 1);
}

TEST_F(GroupRegisterTest, EditRegisterReloadGivesTheSameNames) {
    auto& f = open();
    clickCell(f, 1, 1);
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("本社ﾋﾞﾙ"));  // the click copies the cell
    type(f, QString());                                    // deleting empties the cell
    clickCell(f, 5, 1);
    type(f, QStringLiteral("新館ｸﾞﾙｰﾌﾟ"));
    clickCell(f, 5, 3);
    type(f, QStringLiteral("12"));
    // A drag over several groups: one text into all of them.
    clickCell(f, 11, 2);
    type(f, QStringLiteral("旧"));
    // Rows 10 to 12 of column 2. Only row 11 holds a text, so a click that spread one cell over
    // the selection would show.
    f.MSFlexGrid1.select(10, 2, 12, 2);
    f.MSFlexGrid1.onClick();  // the click that ends the drag copies, but overwrites nothing
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(11, 2), QStringLiteral("旧"));
    type(f, QStringLiteral("共通"));
    EXPECT_EQ(g().Group_Name_Store.cell(5, 1), QString());  // nothing reaches the store before the register

    f.Command3.click();
    const QList<QByteArray> lines = fileLines();
    ASSERT_EQ(lines.size(), 90);
    // Only the name was deleted; the number and the count of group 1 stay in their columns.
    EXPECT_EQ(lines[0], QByteArray("\tA-001\t9\r"));
    // Line index is group number less one. The untouched middle column stays empty between its two
    // TABs, which keeps 12 in the third column.
    EXPECT_EQ(lines[4], core::toSjis(QStringLiteral("新館ｸﾞﾙｰﾌﾟ\t\t12")) + '\r');
    EXPECT_EQ(lines[5], QByteArray("\t\t\r"));  // an empty group keeps its line
    for (int i : {9, 10, 11}) EXPECT_EQ(lines[i], core::toSjis(QStringLiteral("\t共通\t")) + '\r');
    EXPECT_EQ(lines[89], core::toSjis(QStringLiteral("倉庫ｸﾞﾙｰﾌﾟ\tZ-90\t1")) + '\r');

    const auto& s = g().Group_Name_Store;
    EXPECT_EQ(s.line(5), QStringLiteral("新館ｸﾞﾙｰﾌﾟ\t\t12"));
    EXPECT_EQ(s.cell(11, 2), QStringLiteral("共通"));
    EXPECT_EQ(f.MSFlexGrid1.Row(), 1);
    EXPECT_EQ(f.MSFlexGrid1.Col(), 1);

    // Closed and opened again: the names come back from the file.
    app().forms.unload<core::Form17>();
    // With the store emptied, the names seen next can only have come from the file.
    g().Group_Name_Store.clear();
    auto& again = open();
    EXPECT_EQ(again.MSFlexGrid1.TextMatrix(5, 1), QStringLiteral("新館ｸﾞﾙｰﾌﾟ"));
    EXPECT_EQ(again.MSFlexGrid1.TextMatrix(12, 2), QStringLiteral("共通"));
    EXPECT_EQ(again.MSFlexGrid1.TextMatrix(1, 1), QString());
}

TEST_F(GroupRegisterTest, RegisterWithoutChangeWritesTheFirst90LinesBack) {
    const QList<QByteArray> before = fileLines();
    ASSERT_EQ(before.size(), 95);
    auto& f = open();
    f.Command3.click();
    EXPECT_EQ(fileLines(), before.mid(0, 90));  // empty groups as two TABs, lines 91.. gone
}

TEST_F(GroupRegisterTest, ClosingWithoutRegisterKeepsFileAndStore) {
    const QByteArray before = t.readRaw(core::kGroupNameFile);
    auto& f = open();
    // Set to 17 by hand, so that the return to 1 after closing is a visible change.
    g().Form_No = 17;
    clickCell(f, 2, 1);
    type(f, QStringLiteral("未登録"));
    core::Close_Sub_Forms(app());
    EXPECT_FALSE(app().forms.loaded<core::Form17>());
    EXPECT_EQ(g().Form_No, 1);
    EXPECT_EQ(app().form1()->StatusBar1.Panel(2), QStringLiteral("Tolvane_Viewer"));
    EXPECT_EQ(t.readRaw(core::kGroupNameFile), before);
    // The store still has the loaded name, because typing had changed the grid alone.
    EXPECT_EQ(g().Group_Name_Store.cell(2, 1), QStringLiteral("第２工場　北棟"));
}

TEST_F(GroupRegisterTest, FailedRegisterKeepsWhatWasTyped) {
    const QByteArray before = t.readRaw(core::kGroupNameFile);
    auto& f = open();
    clickCell(f, 3, 1);
    type(f, QStringLiteral("入力中"));
    // Fails just the next write, so the second click on Command3 further down goes through.
    app().files.failNextWrite();
    f.Command3.click();
    EXPECT_EQ(t.readRaw(core::kGroupNameFile), before);
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(3, 1), QStringLiteral("入力中"));  // not replaced by a reload
    // The message names the file on both status bars, that of Form17 and that of Form1.
    EXPECT_TRUE(f.StatusBar1.Panel(2).contains(QStringLiteral("ZR1GRP_NAME.TXT")));
    EXPECT_TRUE(app().form1()->StatusBar1.Panel(2).contains(QStringLiteral("ZR1GRP_NAME.TXT")));
    f.Command3.click();  // the operator registers again
    // The text was not typed again: the second register takes it from the grid, which the failure
    // left alone.
    EXPECT_EQ(g().Group_Name_Store.cell(3, 1), QStringLiteral("入力中"));
}

TEST_F(GroupRegisterTest, PastedTextNeverBreaksTheFileLayout) {
    struct Case {
        const char* what;
        QString pasted;
        QString kept;     // what reaches the grid and the file
        QString refused;  // named in the message, empty when none is shown
    };
    // A TAB separates columns and a line end separates groups, so either one inside a name would
    // shift what follows. Line ends go without a message, while a TAB and characters outside
    // Shift_JIS are named. 😀 takes two UTF-16 units in a QString but is named once, as one
    // character.
    const Case cases[] = {
        {"line ends and a TAB", QStringLiteral("abc\r\ndef\tghi"), QStringLiteral("abcdefghi"), QStringLiteral("TAB")},
        {"a lone LF", QStringLiteral("空調\n1F"), QStringLiteral("空調1F"), {}},
        {"not in Shift_JIS", QStringLiteral("Käfer€😀棟"), QStringLiteral("Kfer棟"), QStringLiteral("ä、€、😀")},
        {"half-width kana and NEC signs", QStringLiteral("ｶﾞｲﾁｭｳ①Ⅹ"), QStringLiteral("ｶﾞｲﾁｭｳ①Ⅹ"), {}},
    };
    const QList<QByteArray> before = fileLines();
    auto& f = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgets the boxes of the case before, so the count below is for this paste alone.
        t.dialogs().prompts.clear();
        clickCell(f, 2, 1);
        // The cell still holds the text of the case before; the selection makes the paste replace
        // it.
        f.Text1.widget()->selectAll();
        QApplication::clipboard()->setText(c.pasted);
        f.Text1.widget()->paste();
        EXPECT_EQ(f.Text1.Text(), c.kept);
        if (c.refused.isEmpty()) {
            EXPECT_TRUE(t.dialogs().prompts.empty());
        } else {
            ASSERT_EQ(t.dialogs().prompts.size(), 1u);
            // Compares just the end of the message, where the refused characters are listed.
            EXPECT_TRUE(t.dialogs().prompts[0].text.endsWith(c.refused)) << t.dialogs().prompts[0].text.toStdString();
        }
        f.Command3.click();
        const QList<QByteArray> lines = fileLines();
        ASSERT_EQ(lines.size(), 90);
        EXPECT_EQ(core::fromSjis(lines[1]).section(u'\t', 0, 0), c.kept);
        // Three columns need exactly two TABs, whatever was pasted.
        EXPECT_EQ(lines[1].count('\t'), 2);
        // A question mark is what encoders commonly write for a character they lack. Its byte 0x3F
        // cannot be the second half of a Shift_JIS character, so searching the raw bytes gives no
        // false hit.
        EXPECT_FALSE(lines[1].contains('?'));
        // Nothing moved: every other group keeps its own line, and the reload shows the same.
        for (int i = 0; i < 90; ++i) {
            if (i == 1) continue;
            // Compares raw bytes with the file as it was before the first case, so damage adding
            // up over the cases shows too.
            EXPECT_EQ(lines[i], before[i]) << i;
        }
        EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 1), c.kept);
        EXPECT_EQ(f.MSFlexGrid1.TextMatrix(1, 1), core::fromSjis(before[0]).section(u'\t', 0, 0));
    }
}

TEST_F(GroupRegisterTest, OpenedByNumber) {
    // Comes back as a plain ui::Window, so the cast is what proves that the number led to the
    // right form.
    ui::Window* w = app().forms.showByNumber(17);
    ASSERT_NE(dynamic_cast<core::Form17*>(w), nullptr);
    EXPECT_NE(dynamic_cast<core::Form29*>(app().forms.showByNumber(29)), nullptr);
}

}  // namespace
