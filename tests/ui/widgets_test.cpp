// The controls behave as the window code relies on.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QScreen>
#include <QTest>

#include "ui/controls.h"
#include "ui/screen_fit.h"
#include "ui/twips.h"
#include "ui/window.h"

namespace {

// Builds controls on bare windows and drives them from two sides: setters called by code, and key,
// mouse or close events given to the Qt widgets underneath. Counters in the handlers show which
// side raises which handler, and how often. Each test makes its window before the controls on it,
// so the controls are destroyed first. The last tests turn to the windows themselves: modal show,
// the close request and placing inside the screen.
class W : public ui::Window {
public:
    W() : ui::Window(99, QStringLiteral("試験")) {}
};

TEST(TextBoxTest, NumericModePassesDigitsAndBackspaceAndBeepsOnAnythingElse) {
    W w;
    ui::TextBox box(w, QStringLiteral("Text1"));
    box.setNumeric(true);
    int edits = 0;
    box.onEdited = [&] { ++edits; };
    QTest::keyClicks(box.widget(), QStringLiteral("12a3"));
    EXPECT_EQ(box.Text(), QStringLiteral("123"));
    EXPECT_EQ(box.beepCount(), 1);
    QTest::keyClick(box.widget(), Qt::Key_Backspace);
    EXPECT_EQ(box.Text(), QStringLiteral("12"));
    QTest::keyClick(box.widget(), Qt::Key_Return);
    // Built by hand to carry half-width kana as its text with no known key code; the box has to
    // refuse it although the key says nothing.
    QKeyEvent kana(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ｱ"));
    QApplication::sendEvent(box.widget(), &kana);
    QTest::keyClicks(box.widget(), QStringLiteral("-"));
    EXPECT_EQ(box.Text(), QStringLiteral("12"));
    // One beep each for the letter, Return, the kana and the minus sign; Backspace adds none.
    EXPECT_EQ(box.beepCount(), 4);
    // Three accepted digits and one Backspace make four edits. This is a lower bound, so further
    // edit calls do not fail the test.
    EXPECT_GE(edits, 4);
}

TEST(TextBoxTest, MaxLengthLimitsTypingButNotCode) {
    W w;
    ui::TextBox box(w, QStringLiteral("Text4"));
    box.setNumeric(true);
    box.setMaxLength(2);
    QTest::keyClicks(box.widget(), QStringLiteral("1234"));
    EXPECT_EQ(box.Text(), QStringLiteral("12"));
    // Code may go past what typing allows: five characters against a limit of two, one of them not
    // a digit.
    box.setText(QStringLiteral("000.0"));
    EXPECT_EQ(box.Text(), QStringLiteral("000.0"));
}

TEST(TextBoxTest, ChangeFiresForCodeEditedOnlyForOperator) {
    W w;
    ui::TextBox box(w, QStringLiteral("Text1"));
    int changes = 0, edits = 0;
    box.onChange = [&] { ++changes; };
    box.onEdited = [&] { ++edits; };
    // Full-width text set by code counts as a change but not as an edit. Window code can therefore
    // fill a box without its onEdited handler taking that for the operator's typing.
    box.setText(QStringLiteral("ＯＮ"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(edits, 0);
    QTest::keyClicks(box.widget(), QStringLiteral("x"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(edits, 1);
}

TEST(LabelAndButtonTest, CaptionsAndColoursAreKeptVerbatim) {
    W w;
    ui::Label l(w, QStringLiteral("Label6"));
    // The blanks at both ends and the underscore must survive, so the caption can be compared or
    // read back unchanged.
    l.setCaption(QStringLiteral(" 1500_Kw "));
    l.setBackColor(QColor(254, 255, 0));
    EXPECT_EQ(l.Caption(), QStringLiteral(" 1500_Kw "));
    EXPECT_EQ(l.BackColor(), QColor(254, 255, 0));
    ui::CommandButton b(w, QStringLiteral("Command3"), QStringLiteral("ON "));
    int clicks = 0;
    b.onClick = [&] { ++clicks; };
    b.click();
    b.setEnabled(false);
    EXPECT_EQ(b.Caption(), QStringLiteral("ON "));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b.Enabled());
}

TEST(ListBoxTest, ListIndexFromCodeClicksOnlyWhenSelectionChanges) {
    W w;
    ui::ListBox list(w, QStringLiteral("List2"));
    int clicks = 0;
    list.onClick = [&] { ++clicks; };
    for (const char* s : {" 4800", " 9600", "19200"}) list.AddItem(QString::fromLatin1(s));
    EXPECT_EQ(list.ListIndex(), -1);
    // An index past the end is ignored, not clamped to the last item: the selection stays at -1
    // and no click is raised.
    list.setListIndex(7);  // no such item
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(clicks, 0);
    list.setListIndex(1);
    EXPECT_EQ(clicks, 1);
    list.setListIndex(1);  // same again: nothing
    EXPECT_EQ(clicks, 1);
    list.setListIndex(2);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(list.List(2), QStringLiteral("19200"));
    // Reading past the last item gives an empty string, so callers need no range check before
    // List().
    EXPECT_EQ(list.List(3), QString());
    EXPECT_EQ(list.ListCount(), 3);
}

TEST(ListBoxTest, OperatorClickOnSelectedItemClicksAgain) {
    W w;
    ui::ListBox list(w, QStringLiteral("List1"));
    // Gives the list room to lay out both items, so that the point computed below lies inside the
    // visible area.
    list.widget()->resize(200, 200);
    int clicks = 0;
    list.onClick = [&] { ++clicks; };
    list.AddItem(QStringLiteral("00"));
    list.AddItem(QStringLiteral("29"));
    // visualItemRect() is in viewport coordinates, which is why the clicks go to viewport() and
    // not to the list widget itself.
    const QPoint p = list.widget()->visualItemRect(list.widget()->item(1)).center();
    QTest::mouseClick(list.widget()->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(clicks, 1);
    // The selection does not change here, yet the click counts. This is the difference from
    // setListIndex(), which stays silent when given the current index.
    QTest::mouseClick(list.widget()->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(clicks, 2);
}

TEST(ComboBoxTest, TextMayBeNoItemAndPickClicks) {
    W w;
    ui::ComboBox combo(w, QStringLiteral("Combo1"));
    int clicks = 0;
    // Setting index 0 calls this with clicks at 1; the nested change to 1 calls it again with
    // clicks at 2. The index is then no longer 0, so the nesting ends there.
    combo.onClick = [&] {
        ++clicks;
        // A nested index change from inside the handler runs once more.
        if (combo.ListIndex() == 0) combo.setListIndex(1);
    };
    combo.AddItem(QStringLiteral("CH_01--CH_08"));
    combo.AddItem(QStringLiteral("CH_09--CH_16"));
    // Matches neither item, so the text is shown while ListIndex() is -1; code that reads the
    // index must expect this even when the list has items.
    combo.setText(QStringLiteral("GRP1: 本館"));
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.Text(), QStringLiteral("GRP1: 本館"));
    combo.setListIndex(0);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(combo.Text(), QStringLiteral("CH_09--CH_16"));
}

// A text the window sets is the chooser's own text: drawn in the ordinary
// text colour (not as a grey placeholder) and readable by accessibility.
TEST(ComboBoxTest, SetTextShowsAsOrdinaryText) {
    W w;
    ui::ComboBox combo(w, QStringLiteral("Combo1"));
    combo.place(0, 0, 3000, 330);
    combo.AddItem(QStringLiteral("CH_01--CH_08"));
    combo.setText(QStringLiteral("GRP1: 本館"));
    w.widget()->show();
    // Can be null when no accessible interface exists for the widget, hence the ASSERT before its
    // first use.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(combo.widget());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("GRP1: 本館"));
    // As dark as an item's text once chosen.
    auto darkest = [&] {
        // Finds the darkest pixel, from 0 for black to 255 for white, as a measure of the text
        // colour. The right third is left out because the drop-down arrow there could be darker
        // than the text and hide a difference.
        const QImage img = combo.widget()->grab().toImage();
        int least = 255;
        for (int y = 4; y < img.height() - 4; ++y)  // inside the frame
            for (int x = 4; x < img.width() * 2 / 3; ++x) least = std::min(least, img.pixelColor(x, y).lightness());
        return least;
    };
    const int set = darkest();
    combo.setListIndex(0);
    // darkest() is called again here, after an item was chosen, so it measures the item's text.
    // The set text may be at most 10 levels lighter, which leaves room for smoothing of different
    // glyphs but not for a pale grey.
    EXPECT_LE(set, darkest() + 10);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("CH_01--CH_08"));
}

TEST(ProgressBarTest, ValueClampsIntoRange) {
    W w;
    ui::ProgressBar bar(w, QStringLiteral("ProgressBar1"));
    bar.setMax(33);
    bar.setValue(40);
    EXPECT_EQ(bar.Value(), 33);
    bar.setValue(-3);
    EXPECT_EQ(bar.Value(), 0);
    bar.setValue(32);
    // Lowering the maximum below the current value pulls the value down with it, from 32 to 20.
    bar.setMax(20);
    EXPECT_EQ(bar.Value(), 20);
    bar.setValue(1);
    EXPECT_EQ(bar.Value(), 1);
    // The Qt bar has to hold the same number as Value(), or the screen would show something else
    // than the code reads.
    EXPECT_EQ(bar.widget()->value(), 1);
}

TEST(StatusBarTest, PanelsNumberedFromOneAndOutOfRangeIsEmpty) {
    W w;
    ui::StatusBar sb(w, QStringLiteral("StatusBar1"), 6);
    sb.setPanel(6, QStringLiteral("未接続"));
    sb.setPanel(7, QStringLiteral("x"));
    // Panels count from 1, so writes to 0 and 7 are dropped. Panel 1 is read back empty below to
    // show that 0 was not taken as the first panel.
    sb.setPanel(0, QStringLiteral("x"));
    EXPECT_EQ(sb.Panel(6), QStringLiteral("未接続"));
    EXPECT_EQ(sb.Panel(7), QString());
    EXPECT_EQ(sb.Panel(1), QString());
    EXPECT_EQ(sb.PanelCount(), 6);
}

// The menu test needs a window of the main kind: the first item is attached to the window and the
// second to that item. The disabled item ignores click() from code as well.
class MainW : public ui::Window {
public:
    MainW() : ui::Window(1, QStringLiteral("Tolvane_Viewer"), Kind::Main) {}
};

TEST(MenuItemTest, UnavailableItemCannotBeChosen) {
    MainW w;
    ui::MenuItem file(w, QStringLiteral("mnuFile"), QStringLiteral("ファイル(&F)"));
    ui::MenuItem close(file, QStringLiteral("mnuClose"), QStringLiteral("閉じる"));
    int clicks = 0;
    close.onClick = [&] { ++clicks; };
    close.click();
    close.setEnabled(false);
    close.click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(close.Caption(), QStringLiteral("閉じる"));
}

TEST(WindowTest, ModalShowRunsContinuationOnlyThroughRegistryClose) {
    W w;
    int after = 0;
    // Returns at once instead of blocking until the window closes, so code that must wait for the
    // close belongs in the continuation.
    w.showModal([&] { ++after; });
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isModal());
    EXPECT_EQ(after, 0);
    // Hands the continuation over to the caller, who has to run it; showing and taking it do not.
    auto then = w.takeModalContinuation();
    ASSERT_TRUE(then);
    then();
    EXPECT_EQ(after, 1);
}

TEST(WindowTest, OperatorCloseAsksQueryUnloadThenRequestsClose) {
    // QueryUnload() decides first. While it returns false the window stays visible and no request
    // is made; once it returns true, close() raises exactly one onCloseRequest.
    struct Q : ui::Window {
        Q() : ui::Window(5, QStringLiteral("q")) {}
        bool allow = false;
        bool QueryUnload() override { return allow; }
    } w;
    int requests = 0;
    w.onCloseRequest = [&] { ++requests; };
    w.Show();
    w.widget()->close();
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(w.isVisible());
    w.allow = true;
    w.widget()->close();
    EXPECT_EQ(requests, 1);
}

// A window asked for past the screen's edge is moved in whole and keeps its size.
TEST(WindowTest, InsideScreenMovesInByAsLittleAsItTakes) {
    const QRect screen(0, 0, 1920, 1000);
    const struct {
        QPoint pos;
        QSize size;
        QPoint want;
    } cases[] = {
        {{200, 320}, {1113, 693}, {200, 307}},  // runs off the bottom by 13 px
        {{100, 100}, {800, 600}, {100, 100}},   // inside: stays
        {{1500, 50}, {600, 400}, {1320, 50}},   // past the right edge
        {{-40, -10}, {300, 200}, {0, 0}},       // above and left of the screen
        {{50, 60}, {2500, 1200}, {0, 0}},       // larger than the screen: top-left on it
    };
    for (const auto& c : cases) EXPECT_EQ(ui::insideScreen(c.pos, c.size, screen), c.want) << c.pos.y();
    // A screen that does not start at 0: its lower edge is 40 + 900 = 940, so a window 200 high
    // goes to 740. Using the height alone would give 700.
    EXPECT_EQ(ui::insideScreen({10, 900}, {200, 200}, QRect(0, 40, 800, 900)), QPoint(10, 740));
}

TEST(WindowTest, WindowPlacedPastTheScreenEdgeOpensInsideIt) {
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    W w;
    w.setSize(8000, 6000);  // twips
    const QSize size = w.widget()->size();
    // The window must fit on this screen, otherwise it could not lie inside it with its size kept.
    ASSERT_LT(size.height(), avail.height());
    // Half of it below the bottom edge.
    const int top = static_cast<int>((avail.bottom() - size.height() / 2) * 1440 /
                                     QGuiApplication::primaryScreen()->logicalDotsPerInch());
    // The position is given in twips, 1440 to the inch; at 96 dots per inch one pixel is 15 twips.
    w.setPosition(1000, top);
    w.Show();
    EXPECT_EQ(w.widget()->size(), size);
    EXPECT_TRUE(avail.contains(w.widget()->frameGeometry())) << w.widget()->y();
    // QRect::bottom() is one less than the true edge: for a screen 1000 high from 0 it is 999, so
    // a frame 400 high has to start at 600.
    EXPECT_EQ(w.widget()->y(), avail.bottom() + 1 - w.widget()->frameGeometry().height());
    EXPECT_EQ(w.widget()->x(), ui::twipsToPx(1000));
    // Where the window asked to be stays readable.
    EXPECT_EQ(w.Top(), top);
}

}  // namespace
