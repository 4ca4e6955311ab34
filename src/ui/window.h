#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <string_view>

class QWidget;
class QMainWindow;

namespace ui {

// Base of every FormN. Composition over a Qt top-level widget: controls are
// members of the FormN class and their Qt widgets children of widget().
class Window {
public:
    enum class Kind { Plain, Main };
    Window(int number, const QString& caption, Kind kind = Kind::Plain);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    int number() const { return number_; }
    QWidget* widget() const { return widget_.get(); }
    QMainWindow* mainWindow() const;  // null unless Kind::Main
    // Where controls go: the window itself, or the central widget of a main window.
    QWidget* body() const { return body_; }

    QString Caption() const;
    void setCaption(const QString& text);

    // Requested outer position in twips; readable even where a window manager ignores it.
    void setPosition(int leftTwips, int topTwips);
    int Left() const { return left_; }
    int Top() const { return top_; }
    void setSize(int widthTwips, int heightTwips);

    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    // Asked when the operator closes the window; false keeps it open.
    virtual bool QueryUnload() { return true; }
    // A reader or reply asks an open window to show what it just stored.
    virtual void refresh(std::string_view /*what*/) {}

    void Show();
    bool isVisible() const;
    // Shown modally without a nested event loop; `then` runs when it closes.
    void showModal(std::function<void()> then);
    bool isModal() const { return modal_; }

    // Set by the window registry: the operator asked to close this window.
    std::function<void()> onCloseRequest;
    // Run by the registry after Form_Unload of a modal window.
    std::function<void()> takeModalContinuation();

private:
    int number_;
    std::unique_ptr<QWidget> widget_;
    QWidget* body_ = nullptr;
    std::unique_ptr<class CloseFilter> filter_;
    int left_ = 0, top_ = 0;
    bool modal_ = false;
    std::function<void()> then_;
};

}  // namespace ui
