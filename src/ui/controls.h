#pragma once
// The small controls of the windows, named and behaving as the window code
// expects. Each is a real Qt widget, so its text reaches accessibility tools.
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QListWidget;
class QComboBox;
class QProgressBar;
class QStatusBar;
class QAction;
class QMenu;
class QWidget;

namespace ui {

class Window;

// Places a control in twips (left, top, width, height) inside its window.
void placeWidget(QWidget* w, int left, int top, int width, int height);

class Label {
public:
    Label(Window& parent, const QString& name, const QString& caption = {});
    QString Caption() const { return caption_; }
    void setCaption(const QString& text);
    QColor BackColor() const { return back_; }
    void setBackColor(const QColor& c);
    bool Visible() const;
    void setVisible(bool on);
    void place(int left, int top, int width, int height);
    QLabel* widget() const { return w_; }
    std::function<void()> onClick;

private:
    QLabel* w_;
    QString caption_;
    QColor back_;
};

class TextBox {
public:
    TextBox(Window& parent, const QString& name, const QString& text = {});
    QString Text() const;
    void setText(const QString& text);  // kept whole, even beyond MaxLength
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int n) { maxLength_ = n; }
    // Numeric mode: only digits and Backspace; anything else beeps.
    void setNumeric(bool on) { numeric_ = on; }
    bool numeric() const { return numeric_; }
    void setReadOnly(bool on);
    QColor BackColor() const { return back_; }
    void setBackColor(const QColor& c);
    void SetFocus();
    void place(int left, int top, int width, int height);
    QLineEdit* widget() const { return w_; }
    int beepCount() const { return beeps_; }

    std::function<void()> onChange;  // every change, code or operator
    std::function<void()> onEdited;  // operator edits only
    std::function<void()> onClick;

private:
    friend class NumericLineEdit;
    void beep();
    QLineEdit* w_;
    int maxLength_ = 0;
    bool numeric_ = false;
    int beeps_ = 0;
    QColor back_;
};

class CommandButton {
public:
    CommandButton(Window& parent, const QString& name, const QString& caption = {});
    QString Caption() const;
    void setCaption(const QString& text);
    bool Enabled() const;
    void setEnabled(bool on);
    bool Visible() const;
    void setVisible(bool on);
    QColor BackColor() const { return back_; }
    void setBackColor(const QColor& c);
    void place(int left, int top, int width, int height);
    // Runs the handler, as the window code calls a click.
    void click();
    QPushButton* widget() const { return w_; }
    std::function<void()> onClick;

private:
    QPushButton* w_;
    QColor back_;
};

class ListBox {
public:
    ListBox(Window& parent, const QString& name);
    void AddItem(const QString& text);
    int ListCount() const;
    QString List(int i) const;  // out of range: empty
    int ListIndex() const;
    // From code: runs onClick when the selection changes; an index the list
    // does not have changes nothing.
    void setListIndex(int i);
    void setBackColor(const QColor& c);
    void place(int left, int top, int width, int height);
    QListWidget* widget() const { return w_; }
    std::function<void()> onClick;

private:
    QListWidget* w_;
    bool fromCode_ = false;
    int rowAtPress_ = -1;
};

class ComboBox {
public:
    ComboBox(Window& parent, const QString& name);
    void AddItem(const QString& text);
    int ListCount() const;
    QString List(int i) const;
    int ListIndex() const;
    void setListIndex(int i);
    // Shown text; may be a text that is no item while ListIndex is -1.
    QString Text() const;
    void setText(const QString& text);
    void place(int left, int top, int width, int height);
    QComboBox* widget() const { return w_; }
    std::function<void()> onClick;

private:
    void setOverride(const QString& text, bool on);
    QComboBox* w_;
    bool fromCode_ = false;
    bool hasOverride_ = false;
    QString text_;
};

class ProgressBar {
public:
    ProgressBar(Window& parent, const QString& name);
    int Max() const { return max_; }
    void setMax(int m);
    int Value() const { return value_; }
    // Clamped into 0..Max; a receiver stepping past the end never fails.
    void setValue(int v);
    void place(int left, int top, int width, int height);
    QProgressBar* widget() const { return w_; }

private:
    QProgressBar* w_;
    int max_ = 100;
    int value_ = 0;
};

// Panels numbered from 1. On a main window it is the window's status bar.
class StatusBar {
public:
    StatusBar(Window& parent, const QString& name, int panels);
    int PanelCount() const { return panels_.size(); }
    QString Panel(int i) const;  // out of range: empty
    void setPanel(int i, const QString& text);
    void setPanelWidth(int i, int twips);
    QStatusBar* widget() const { return w_; }
    std::function<void(int)> onPanelClick;

private:
    QStatusBar* w_;
    QList<QLabel*> panels_;
};

class MenuItem {
public:
    // A top-level menu (parentMenu null) on a main window, or an item of a menu.
    MenuItem(Window& parent, const QString& name, const QString& caption, bool submenu = true);
    MenuItem(MenuItem& parentMenu, const QString& name, const QString& caption, bool submenu = false);
    QString Caption() const;
    bool Enabled() const;
    void setEnabled(bool on);
    bool Visible() const;
    void setVisible(bool on);
    void setShortcut(const QString& keys);
    void addSeparator();
    void click();  // runs the handler when the item can be chosen
    QAction* action() const { return a_; }
    QMenu* menu() const { return menu_; }
    std::function<void()> onClick;

private:
    QAction* a_ = nullptr;
    QMenu* menu_ = nullptr;
};

}  // namespace ui
