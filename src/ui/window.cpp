#include "ui/window.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "ui/screen_fit.h"
#include "ui/twips.h"

namespace ui {

int twipsToPx(int twips) {
    double dpi = 96.0;
    if (auto* s = QGuiApplication::primaryScreen()) dpi = s->logicalDotsPerInch();
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

QPoint insideScreen(QPoint pos, QSize size, const QRect& screen) {
    auto fit = [](int at, int length, int lo, int hi) { return std::max(lo, std::min(at, hi - length)); };
    return {fit(pos.x(), size.width(), screen.left(), screen.right() + 1),
            fit(pos.y(), size.height(), screen.top(), screen.bottom() + 1)};
}

namespace {

// Positions come from a larger screen than many a PC has: a window that would
// run past the edge is moved in whole.
void keepInsideScreen(QWidget* w) {
    QScreen* s = QGuiApplication::screenAt(w->pos());
    if (!s) s = QGuiApplication::primaryScreen();
    if (!s) return;
    // Qt sizes a window that nothing has sized when it first shows it; that
    // size is needed now.
    if (!w->isVisible() && !w->testAttribute(Qt::WA_Resized)) {
        w->adjustSize();
        w->setAttribute(Qt::WA_Resized, false);
    }
    const QPoint at = insideScreen(w->pos(), w->frameGeometry().size(), s->availableGeometry());
    if (at != w->pos()) w->move(at);
}

// A window manager puts its frame around a window some time after it is
// shown and may push the window down by its title bar: once the frame is
// known the window is placed again. Only shortly after opening, so that
// where the operator later moves a window stays his choice.
class FrameWatch : public QObject {
public:
    explicit FrameWatch(QWidget* w) : QObject(w), w_(w) {
        since_.start();
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != w_ || (e->type() != QEvent::Move && e->type() != QEvent::Resize)) return false;
        const bool framed = w_->frameGeometry() != w_->geometry();
        if (framed && !since_.hasExpired(kWatchMs)) keepInsideScreen(w_);
        if (framed || since_.hasExpired(kWatchMs)) {
            w_->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    static constexpr int kWatchMs = 5000;
    QWidget* w_;
    QElapsedTimer since_;
};

}  // namespace

class CloseFilter : public QObject {
public:
    explicit CloseFilter(Window* w) : w_(w) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Close) return false;
        e->ignore();
        // The registry decides: QueryUnload, Form_Unload, then destruction later.
        if (w_->QueryUnload() && w_->onCloseRequest) w_->onCloseRequest();
        return true;
    }

private:
    Window* w_;
};

Window::Window(int number, const QString& caption, Kind kind) : number_(number) {
    if (kind == Kind::Main) {
        auto* mw = new QMainWindow;
        body_ = new QWidget(mw);
        mw->setCentralWidget(body_);
        widget_.reset(mw);
    } else {
        widget_ = std::make_unique<QWidget>();
        body_ = widget_.get();
    }
    widget_->setWindowTitle(caption);
    filter_ = std::make_unique<CloseFilter>(this);
    widget_->installEventFilter(filter_.get());
}

Window::~Window() {
    if (widget_) widget_->removeEventFilter(filter_.get());
}

QMainWindow* Window::mainWindow() const { return qobject_cast<QMainWindow*>(widget_.get()); }

QString Window::Caption() const { return widget_->windowTitle(); }

void Window::setCaption(const QString& text) { widget_->setWindowTitle(text); }

void Window::setPosition(int leftTwips, int topTwips) {
    left_ = leftTwips;
    top_ = topTwips;
    widget_->move(twipsToPx(leftTwips), twipsToPx(topTwips));
    if (widget_->isVisible()) keepInsideScreen(widget_.get());
}

void Window::setSize(int widthTwips, int heightTwips) {
    widget_->setFixedSize(twipsToPx(widthTwips), twipsToPx(heightTwips));
}

void Window::Show() {
    const bool opening = !widget_->isVisible();
    if (opening) keepInsideScreen(widget_.get());
    widget_->show();
    // Once shown, the frame the window system puts around it counts too; a
    // window manager may give it later.
    if (opening) {
        keepInsideScreen(widget_.get());
        if (widget_->frameGeometry() == widget_->geometry()) new FrameWatch(widget_.get());
    }
    widget_->raise();
}

bool Window::isVisible() const { return widget_->isVisible(); }

void Window::showModal(std::function<void()> then) {
    modal_ = true;
    then_ = std::move(then);
    widget_->setWindowModality(Qt::ApplicationModal);
    Show();
}

std::function<void()> Window::takeModalContinuation() {
    auto t = std::move(then_);
    then_ = nullptr;
    return t;
}

}  // namespace ui
