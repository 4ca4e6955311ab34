#pragma once
// A window's toolbar: buttons numbered from 1, left to right, separators
// counted. Each button has a caption, a key, a tooltip and a picture; the
// window's handler receives the index of the clicked button.
#include <QIcon>
#include <QString>
#include <functional>
#include <vector>

class QToolBar;
class QAction;

namespace ui {

class Window;

class ToolBar {
public:
    // On a main window the toolbar docks at the top; elsewhere it is a child
    // placed with place().
    ToolBar(Window& parent, const QString& name);

    // Returns the new button's index.
    int addButton(const QString& caption, const QString& key, const QString& toolTip, const QIcon& picture = {});
    int addSeparator();

    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    // Out of range: empty text, not a separator, not enabled.
    QString Caption(int index) const;
    QString Key(int index) const;
    QString ToolTip(int index) const;
    bool isSeparator(int index) const;
    bool Enabled(int index) const;
    void setEnabled(int index, bool on);
    QAction* action(int index) const;

    // Runs the handler for an enabled button, as an operator click does; a
    // separator or an index the toolbar does not have does nothing.
    void click(int index);
    void place(int left, int top, int width, int height);
    QToolBar* widget() const { return w_; }

    std::function<void(int)> onButtonClick;

private:
    struct Button {
        QAction* action = nullptr;
        QString key;
        bool separator = false;
    };
    const Button* at(int index) const;
    QToolBar* w_;
    std::vector<Button> buttons_;
};

}  // namespace ui
