/*
 * Wraps Qt widgets in small classes that keep the state a window reads back and turn Qt's signals
 * and mouse events into plain handlers. Each handler is tested before it is called, so a control
 * without one stays silent. The signal lambdas and helper widgets hold a raw pointer to their
 * control, which must therefore stay at its address as long as its widget can raise events. The
 * list and combo boxes also raise a flag while code changes them, so that Qt's signal and the
 * setter do not both report one click.
 */
#include "ui/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStylePainter>

#include "ui/twips.h"
#include "ui/window.h"

namespace ui {

void placeWidget(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

namespace {
// Sets three palette roles because widgets fill from different ones: a label from Window, an edit
// or list from Base, a button from Button. Without auto-fill a label would leave its background
// unpainted.
void paintBack(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

class ClickableLabel : public QLabel {
public:
    ClickableLabel(QWidget* parent, Label* owner) : QLabel(parent), owner_(owner) {}

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        QLabel::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && owner_->onClick) owner_->onClick();
    }

private:
    Label* owner_;
};
}  // namespace

// ---- Label
Label::Label(Window& parent, const QString& name, const QString& caption) {
    w_ = new ClickableLabel(parent.body(), this);
    w_->setObjectName(name);
    setCaption(caption);
}

void Label::setCaption(const QString& text) {
    caption_ = text;
    w_->setText(text);
}

void Label::setBackColor(const QColor& c) {
    back_ = c;
    paintBack(w_, c);
}

// Asks for the control's own hidden state: isVisible() would also give false while the window
// around it is not shown.
bool Label::Visible() const { return !w_->isHidden(); }
void Label::setVisible(bool on) { w_->setVisible(on); }
void Label::place(int l, int t, int wd, int h) { placeWidget(w_, l, t, wd, h); }

// ---- TextBox
class NumericLineEdit : public QLineEdit {
public:
    NumericLineEdit(QWidget* parent, TextBox* owner) : QLineEdit(parent), owner_(owner) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Paste is caught here because the base class would insert the clipboard without the digit
        // filter.
        if (e->matches(QKeySequence::Paste)) {
            insertTyped(QApplication::clipboard()->text());
            return;
        }
        const QString t = e->text();
        // Backspace and Ctrl combinations give no text or a control character, which is not
        // printable, so they go on to the base class and keep their usual effect.
        const bool isChar = !t.isEmpty() && t.at(0).isPrint();
        const bool isEnter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        // Enter's text is a control character, not a printable one, so without this test it would
        // reach the base class instead of beeping.
        if (owner_->numeric_ && isEnter) {
            owner_->beep();
            return;
        }
        if (isChar) {
            insertTyped(t);
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QLineEdit::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && owner_->onClick) owner_->onClick();
    }

private:
    // What the operator types or pastes: digits only in numeric mode, and
    // no further than MaxLength.
    void insertTyped(const QString& in) {
        QString keep;
        bool rejected = false;
        for (QChar ch : in) {
            // Compares with 0 to 9 because isDigit() would also accept the digits of other
            // scripts. Pasting "12a3" in numeric mode keeps "123".
            if (owner_->numeric_ && !(ch >= u'0' && ch <= u'9')) {
                rejected = true;
                continue;
            }
            keep += ch;
        }
        // One beep for the whole input, however many characters were dropped; text cut by
        // MaxLength does not beep.
        if (rejected) owner_->beep();
        if (owner_->maxLength_ > 0) {
            // The selection is about to be replaced, so it does not use up room: with MaxLength 5
            // and "1234" of which two are selected, room is 5 - (4 - 2) = 3. A text set from code
            // may exceed the limit and make room negative; left() would then return the whole
            // string, hence the floor of 0. A MaxLength of 0 means no limit.
            const int room = owner_->maxLength_ - (text().size() - selectedText().size());
            keep = keep.left(std::max(0, room));
        }
        // insert() deletes the selection even when given nothing, so a fully rejected input must
        // not reach it.
        if (!keep.isEmpty()) insert(keep);
    }
    TextBox* owner_;
};

TextBox::TextBox(Window& parent, const QString& name, const QString& text) {
    w_ = new NumericLineEdit(parent.body(), this);
    w_->setObjectName(name);
    w_->setText(text);
    QObject::connect(w_, &QLineEdit::textChanged, [this] {
        if (onChange) onChange();
    });
    // Qt does not emit textEdited for setText(), which is what separates this handler from
    // onChange.
    QObject::connect(w_, &QLineEdit::textEdited, [this] {
        if (onEdited) onEdited();
    });
}

QString TextBox::Text() const { return w_->text(); }
void TextBox::setText(const QString& text) { w_->setText(text); }
void TextBox::setReadOnly(bool on) { w_->setReadOnly(on); }
void TextBox::setBackColor(const QColor& c) {
    back_ = c;
    paintBack(w_, c);
}
void TextBox::SetFocus() { w_->setFocus(); }
void TextBox::place(int l, int t, int wd, int h) { placeWidget(w_, l, t, wd, h); }
// Counts as well as sounds, so beepCount() shows a rejection that nobody hears.
void TextBox::beep() {
    ++beeps_;
    QApplication::beep();
}

// ---- CommandButton
CommandButton::CommandButton(Window& parent, const QString& name, const QString& caption) {
    w_ = new QPushButton(caption, parent.body());
    w_->setObjectName(name);
    QObject::connect(w_, &QPushButton::clicked, [this] {
        if (onClick) onClick();
    });
}

QString CommandButton::Caption() const { return w_->text(); }
void CommandButton::setCaption(const QString& text) { w_->setText(text); }
bool CommandButton::Enabled() const { return w_->isEnabled(); }
void CommandButton::setEnabled(bool on) { w_->setEnabled(on); }
bool CommandButton::Visible() const { return !w_->isHidden(); }
void CommandButton::setVisible(bool on) { w_->setVisible(on); }
void CommandButton::setBackColor(const QColor& c) {
    back_ = c;
    paintBack(w_, c);
}
void CommandButton::place(int l, int t, int wd, int h) { placeWidget(w_, l, t, wd, h); }
// Goes straight to the handler, so it runs even when the button is disabled or hidden, where
// QPushButton's own click() does nothing on a disabled button.
void CommandButton::click() {
    if (onClick) onClick();
}

// ---- ListBox
namespace {
// Notes which row was current when the mouse went down.
class PressWatcher : public QObject {
public:
    PressWatcher(QListWidget* list, int* row) : QObject(list), list_(list), row_(row) {}
    bool eventFilter(QObject*, QEvent* e) override {
        // The filter sees the press before the list handles it, so this is still the old row.
        // Returning false lets the list then process the press as usual.
        if (e->type() == QEvent::MouseButtonPress) *row_ = list_->currentRow();
        return false;
    }

private:
    QListWidget* list_;
    int* row_;
};
}  // namespace

ListBox::ListBox(Window& parent, const QString& name) {
    w_ = new QListWidget(parent.body());
    w_->setObjectName(name);
    // A press (or a key) that moves the selection clicks at once; a click on
    // the item already selected clicks on release.
    QObject::connect(w_, &QListWidget::currentRowChanged, [this](int) {
        // Changes made by AddItem() and setListIndex() are not operator clicks; setListIndex()
        // runs the handler itself.
        if (fromCode_) return;
        if (onClick) onClick();
    });
    QObject::connect(w_, &QListWidget::itemClicked, [this](QListWidgetItem* it) {
        // With row 2 current, a press on row 5 notes 2 and clicks through the row change, so the
        // release on 5 is skipped. A press on row 2 changes nothing, and its release matches and
        // clicks.
        if (w_->row(it) != rowAtPress_) return;  // the change already clicked
        if (onClick) onClick();
    });
    w_->viewport()->installEventFilter(new PressWatcher(w_, &rowAtPress_));
}

void ListBox::AddItem(const QString& text) {
    fromCode_ = true;
    w_->addItem(text);
    fromCode_ = false;
}
int ListBox::ListCount() const { return w_->count(); }
QString ListBox::List(int i) const { return (i >= 0 && i < w_->count()) ? w_->item(i)->text() : QString(); }
int ListBox::ListIndex() const { return w_->currentRow(); }
// -1 clears the selection. The index already current returns early without a click. The flag is
// lowered before the handler runs, so selections made during the handler are not mistaken for this
// one.
void ListBox::setListIndex(int i) {
    if (i < -1 || i >= w_->count() || i == w_->currentRow()) return;
    fromCode_ = true;
    w_->setCurrentRow(i);
    fromCode_ = false;
    if (onClick) onClick();
}
void ListBox::setBackColor(const QColor& c) { paintBack(w_, c); }
void ListBox::place(int l, int t, int wd, int h) { placeWidget(w_, l, t, wd, h); }

// ---- ComboBox
namespace {
// A text set by the window shows as the chooser's own text, in the ordinary
// colour, where Qt would show a grey placeholder or the chosen item.
class TextCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    void setShownText(const QString& text, bool on) {
        shown_ = text;
        on_ = on;
        // The shown text is only painted, not an item of the box, so accessibility tools get it
        // through the accessible name.
        setAccessibleName(on ? text : QString());
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        if (!on_) return QComboBox::paintEvent(e);
        QStylePainter p(this);
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        // Only this copy of the style option is altered; the box keeps its current index. The icon
        // is cleared so that the chosen item's icon does not appear beside a foreign text.
        opt.currentText = shown_;
        opt.currentIcon = QIcon();
        p.drawComplexControl(QStyle::CC_ComboBox, opt);
        p.drawControl(QStyle::CE_ComboBoxLabel, opt);
    }

private:
    QString shown_;
    bool on_ = false;
};
}  // namespace

ComboBox::ComboBox(Window& parent, const QString& name) {
    w_ = new TextCombo(parent.body());
    w_->setObjectName(name);
    w_->setCurrentIndex(-1);
    // Qt emits activated for the operator's choice even when it is the item already current, so
    // choosing that item again still drops an override text and clicks.
    QObject::connect(w_, &QComboBox::activated, [this](int) {
        if (fromCode_) return;
        setOverride(QString(), false);
        if (onClick) onClick();
    });
}

void ComboBox::AddItem(const QString& text) {
    fromCode_ = true;
    // Qt makes the first item added to an empty box current, moving the index from -1 to 0. Items
    // go in at the end, so an existing choice keeps its index.
    const int keep = w_->currentIndex();
    w_->addItem(text);
    if (keep == -1) w_->setCurrentIndex(-1);  // adding an item selects nothing
    fromCode_ = false;
}
int ComboBox::ListCount() const { return w_->count(); }
QString ComboBox::List(int i) const { return (i >= 0 && i < w_->count()) ? w_->itemText(i) : QString(); }
int ComboBox::ListIndex() const { return w_->currentIndex(); }
void ComboBox::setListIndex(int i) {
    // The current index returns early, so an override text stays as it is and no click runs.
    if (i < -1 || i >= w_->count() || i == w_->currentIndex()) return;
    fromCode_ = true;
    w_->setCurrentIndex(i);
    fromCode_ = false;
    setOverride(QString(), false);
    if (onClick) onClick();
}
QString ComboBox::Text() const { return hasOverride_ ? text_ : w_->currentText(); }
void ComboBox::setText(const QString& text) { setOverride(text, true); }
// The flag is kept apart from the text so that an empty text can be an override too. The cast
// holds because the constructor makes a TextCombo.
void ComboBox::setOverride(const QString& text, bool on) {
    text_ = text;
    hasOverride_ = on;
    static_cast<TextCombo*>(w_)->setShownText(text, on);
}
void ComboBox::place(int l, int t, int wd, int h) { placeWidget(w_, l, t, wd, h); }

// ---- ProgressBar
ProgressBar::ProgressBar(Window& parent, const QString& name) {
    w_ = new QProgressBar(parent.body());
    w_->setObjectName(name);
    w_->setRange(0, max_);
    w_->setValue(0);
}
// A value above the new maximum is pulled down with it: 80 becomes 50 when Max drops to 50, and
// does not come back when Max grows. Qt draws a range of 0 to 0 as a busy bar.
void ProgressBar::setMax(int m) {
    max_ = std::max(0, m);
    if (value_ > max_) value_ = max_;
    w_->setRange(0, max_);
    w_->setValue(value_);
}
void ProgressBar::setValue(int v) {
    // std::clamp needs its bounds in order, which setMax() ensures by never storing a negative
    // maximum. With Max 100, 130 becomes 100.
    value_ = std::clamp(v, 0, max_);
    w_->setValue(value_);
}
void ProgressBar::place(int l, int t, int wd, int h) { placeWidget(w_, l, t, wd, h); }

// ---- StatusBar
namespace {
class PanelLabel : public QLabel {
public:
    PanelLabel(StatusBar* owner, int index) : owner_(owner), index_(index) {}

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        QLabel::mouseReleaseEvent(e);
        // Any mouse button counts here, and the index passed on is counted from 1.
        if (owner_->onPanelClick) owner_->onPanelClick(index_);
    }

private:
    StatusBar* owner_;
    int index_;
};
}  // namespace

StatusBar::StatusBar(Window& parent, const QString& name, int panels) {
    if (auto* mw = parent.mainWindow()) {
        // statusBar() creates the main window's bar on first use, so the name and panels below go
        // onto the bar the window owns.
        w_ = mw->statusBar();
    } else {
        w_ = new QStatusBar(parent.body());
    }
    w_->setObjectName(name);
    w_->setSizeGripEnabled(false);
    for (int i = 1; i <= panels; ++i) {
        auto* l = new PanelLabel(this, i);
        l->setObjectName(QStringLiteral("%1_Panel%2").arg(name).arg(i));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // addWidget() takes ownership of the label, which was made without a parent. Equal stretch
        // shares the spare width evenly.
        w_->addWidget(l, 1);
        panels_.append(l);
    }
}

QString StatusBar::Panel(int i) const { return (i >= 1 && i <= panels_.size()) ? panels_[i - 1]->text() : QString(); }
void StatusBar::setPanel(int i, const QString& text) {
    if (i >= 1 && i <= panels_.size()) panels_[i - 1]->setText(text);
}
void StatusBar::setPanelWidth(int i, int twips) {
    // This is a minimum only: the stretch given at creation can still make the panel wider.
    if (i >= 1 && i <= panels_.size()) panels_[i - 1]->setMinimumWidth(twipsToPx(twips));
}

// ---- MenuItem
MenuItem::MenuItem(Window& parent, const QString& name, const QString& caption, bool submenu) {
    // Without a main window there is no bar: the menu or action is still created, owned by the
    // window's widget, but is attached to no bar.
    QMenuBar* bar = parent.mainWindow() ? parent.mainWindow()->menuBar() : nullptr;
    if (submenu) {
        menu_ = new QMenu(caption, parent.widget());
        a_ = menu_->menuAction();
        if (bar) bar->addMenu(menu_);
    } else {
        a_ = new QAction(caption, parent.widget());
        if (bar) bar->addAction(a_);
    }
    a_->setObjectName(name);
    QObject::connect(a_, &QAction::triggered, [this] {
        if (onClick) onClick();
    });
}

MenuItem::MenuItem(MenuItem& parentMenu, const QString& name, const QString& caption, bool submenu) {
    // The parent must have been made as a submenu, as only then does it have a menu to add to.
    QMenu* pm = parentMenu.menu_;
    if (submenu) {
        menu_ = pm->addMenu(caption);
        a_ = menu_->menuAction();
    } else {
        a_ = pm->addAction(caption);
    }
    a_->setObjectName(name);
    QObject::connect(a_, &QAction::triggered, [this] {
        if (onClick) onClick();
    });
}

QString MenuItem::Caption() const { return a_->text(); }
bool MenuItem::Enabled() const { return a_->isEnabled(); }
void MenuItem::setEnabled(bool on) { a_->setEnabled(on); }
bool MenuItem::Visible() const { return a_->isVisible(); }
void MenuItem::setVisible(bool on) { a_->setVisible(on); }
void MenuItem::setShortcut(const QString& keys) {
    a_->setShortcut(QKeySequence(keys));
    a_->setShortcutContext(Qt::WindowShortcut);
}
void MenuItem::addSeparator() {
    // A plain item has no menu, so the call does nothing there.
    if (menu_) menu_->addSeparator();
}
void MenuItem::click() {
    // A direct call bypasses Qt's own checks, so a disabled or hidden item is refused here.
    if (a_->isEnabled() && a_->isVisible() && onClick) onClick();
}

}  // namespace ui
