#include "ui/window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <cmath>

#include "ui/twips.h"

namespace ui {

int twipsToPx(int twips) {
    double dpi = 96.0;
    if (auto* s = QGuiApplication::primaryScreen()) dpi = s->logicalDotsPerInch();
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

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
}

void Window::setSize(int widthTwips, int heightTwips) {
    widget_->setFixedSize(twipsToPx(widthTwips), twipsToPx(heightTwips));
}

void Window::Show() {
    widget_->show();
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
