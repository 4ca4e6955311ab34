/*
 * Builds a window's toolbar from Qt actions and addresses them by an index counted from 1. Adding
 * a button or separator appends to buttons_ and nothing is taken out, so an index once returned
 * stays valid. The lookups go through at(), whose null for an unknown index they turn into an
 * empty or false answer. A click by the operator and a call of click() both end in the action's
 * triggered signal, which calls onButtonClick.
 */
#include "ui/toolbar.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>

#include "ui/controls.h"
#include "ui/window.h"

namespace ui {

ToolBar::ToolBar(Window& parent, const QString& name) {
    if (QMainWindow* mw = parent.mainWindow()) {
        w_ = new QToolBar(mw);
        mw->addToolBar(Qt::TopToolBarArea, w_);
    } else {
        w_ = new QToolBar(parent.body());
    }
    w_->setObjectName(name);
    // The toolbar is part of the window's design: it neither moves nor hides.
    w_->setMovable(false);
    w_->setFloatable(false);
    // This action is the toolbar's entry in the main window's context menu; left enabled, it would
    // let the operator hide the toolbar.
    w_->toggleViewAction()->setEnabled(false);
    w_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    w_->setIconSize(QSize(20, 20));
}

// Only the first blank splits a caption, and a leading one does not: "A B C" shows as "A" above "B
// C".
int ToolBar::addButton(const QString& caption, const QString& key, const QString& toolTip, const QIcon& picture) {
    QAction* a = w_->addAction(picture, caption);
    a->setObjectName(key);
    // Captions with a blank show on two lines under the picture, so that the
    // nine buttons of the main window fit its width; the caption stays whole.
    if (const int blank = caption.indexOf(u' '); blank > 0)
        a->setIconText(caption.left(blank) + u'\n' + caption.mid(blank + 1));
    a->setToolTip(toolTip);
    // Kept apart because QAction answers with its own text when the tooltip is empty; ToolTip()
    // must return what was given.
    a->setProperty("toolTipText", toolTip);
    buttons_.push_back({a, key, false});
    const int index = ButtonCount();
    // The index is captured by value, while onButtonClick is looked up at each click, so the
    // handler may be set after the buttons are added.
    QObject::connect(a, &QAction::triggered, [this, index] {
        if (onButtonClick) onButtonClick(index);
    });
    return index;
}

int ToolBar::addSeparator() {
    // A separator uses up an index: button, separator, button are 1, 2 and 3.
    buttons_.push_back({w_->addSeparator(), {}, true});
    return ButtonCount();
}

const ToolBar::Button* ToolBar::at(int index) const {
    if (index < 1 || index > ButtonCount()) return nullptr;
    return &buttons_[index - 1];
}

QString ToolBar::Caption(int index) const {
    const Button* b = at(index);
    return b && !b->separator ? b->action->text() : QString();
}

QString ToolBar::Key(int index) const {
    const Button* b = at(index);
    return b ? b->key : QString();
}

QString ToolBar::ToolTip(int index) const {
    const Button* b = at(index);
    return b && !b->separator ? b->action->property("toolTipText").toString() : QString();
}

bool ToolBar::isSeparator(int index) const {
    const Button* b = at(index);
    return b && b->separator;
}

bool ToolBar::Enabled(int index) const {
    const Button* b = at(index);
    return b && !b->separator && b->action->isEnabled();
}

void ToolBar::setEnabled(int index, bool on) {
    if (const Button* b = at(index); b && !b->separator) b->action->setEnabled(on);
}

QAction* ToolBar::action(int index) const {
    const Button* b = at(index);
    // Unlike the other lookups this one also hands out a separator's action.
    return b ? b->action : nullptr;
}

void ToolBar::click(int index) {
    const Button* b = at(index);
    if (!b || b->separator || !b->action->isEnabled()) return;
    // The handler runs inside this call, before click() returns.
    b->action->trigger();
}

void ToolBar::place(int left, int top, int width, int height) { placeWidget(w_, left, top, width, height); }

}  // namespace ui
