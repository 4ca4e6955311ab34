#pragma once
// The frame every settings window is built on. A window declares its
// particulars (caption, place, controls, files, frames, texts) and hands the
// shared behaviour to these pieces:
//   SettingsWindow  placing, status mirror (Timer1), unload steps;
//   Read / runRead  the read button; Write / runWrite  the write button;
//   refuse / digitBox  the one refusal path for values that cannot be stored;
//   numericBox, fillButton, valueList  the common controls.
// Block windows build on BlockWindow (block_window.h), channel windows use
// ChannelList (channel_list.h).
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/app.h"
#include "core/globals_settings.h"
#include "core/settings_file_layouts.h"
#include "core/status_mirror.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/window.h"

namespace settings_ac {

inline const QString kViewerTitle = QStringLiteral("Tolvane_Viewer");

// The fixed particulars of a settings window.
// {number, caption, left, top, width, height[, keepsFormNo[, keepsStatus]]}
struct WindowSpec {
    int number = 0;
    QString caption;
    int left = 0, top = 0;      // twips from the screen's top-left corner, taken at load
    int width = 0, height = 0;  // twips; 0 keeps Qt's size
    bool keepsFormNo = false;   // unload leaves Form_No (2, 18, 28, 32, 56)
    bool keepsStatus = false;   // unload leaves Status_Msg (the registers 9, 39, 47)
};

class SettingsWindow : public ui::Window {
public:
    core::App& app;

    // Places the window, then runs load().
    void Form_Load() final;
    // Stops the mirror, Status_Msg := "" and Form_No := 1 (unless the desc
    // keeps them), main panel 2 := "Tolvane_Viewer", then unloaded().
    void Form_Unload() final;

    // Ticks of the status mirror; nothing when the window has none.
    ui::Timer* Timer1() { return mirror_ ? &mirror_->Timer1 : nullptr; }

protected:
    SettingsWindow(core::App& app, const WindowSpec& desc);

    // Starts the status mirror into panel 2 of the window's status bar, or
    // into a label. Call once from the constructor; registers call neither.
    void mirrorInto(ui::StatusBar& bar, int intervalMs = 200);
    void mirrorInto(ui::Label& label, int intervalMs = 200);

    // What the window shows: block, page or channel as its lists number them
    // ("1", "12"), and the half day where it has one. Set only by its own load
    // and choosers: the shared globals may have been moved by another window.
    QString shownSel = QStringLiteral("1");
    QString shownHalf;
    core::SettingsSelection selectionFor(core::SettingsKind kind) const;
    // Fills the window's grid from the file of what it shows.
    void loadShown(core::SettingsKind kind);

    // The window's own load steps, after it has been placed.
    virtual void load() {}
    // Extra unload steps, after the frame's.
    virtual void unloaded() {}

private:
    WindowSpec spec_;
    std::optional<core::StatusMirror> mirror_;
};

// Makes a window class known by its number (the openers and Form_No).
template <class T>
void registerWindow(core::App& app) {
    app.forms.registerFactory(T::Number, [](core::App& a) { return std::make_unique<T>(a); });
}

// ---- read and write buttons ----

// A read button. Nothing is sent while the port is closed.
struct Read {
    QString body;  // from the folder's frame builder
    // The reply the read waits for (core::reply::...) and what it asked for;
    // leave `reply` empty for replies that name no selection (MP, CH, PT).
    QString reply;
    core::SettingsSelection at;
    QString text;                 // Status_Msg once sent; empty sets none
    bool textWhenClosed = false;  // the text is set before the port test
    std::function<void()> sent;   // own steps once sent (a label of its own)
};
// True when the frame was sent.
bool runRead(core::App& app, const Read& r);

// A write button: the local file first, the frame second.
struct Write {
    enum class TextAt { BeforeFile, AfterFile, AfterSend };
    QString file;                   // console path, replaced whole
    QStringList lines;              // its lines, or
    std::optional<QString> record;  // the one quoted record of a BASE file
    QString text;                   // write text (Status_Msg); empty sets none
    TextAt textAt = TextAt::AfterFile;
    std::function<void()> refill;  // the window's refill from the file just written
    QString body;                  // the write frame; empty: the file only (local resets)
    int sender = 0;                // the register whose label shows its "AK"; 0: the status text
    std::function<void()> sent;    // own steps once the frame left
    std::function<void()> done;    // own steps after the send step, sent or not
};
// Runs the steps in the order above. A file that cannot be written stops
// the write there: reported in the status text and a message box, no frame.
// True when the file was written.
bool runWrite(core::App& app, const Write& w);

// ---- refusal of values that cannot be stored ----

// Message box (OK, exclamation) "<where> は <accepted> で入力してください",
// the same text in Status_Msg. The caller writes and sends nothing.
void refuse(core::App& app, const QString& where, const QString& accepted);
// "<row label> <heading>" of a grid cell, for refuse().
QString cellName(const ui::Grid& grid, int row, int col);
// A box caption without its trailing colon and blanks ("注意実行目標値 ：").
QString boxName(const QString& caption);
// A numeric box holds 1..maxLen digits; otherwise refuses, naming the box.
bool digitBox(core::App& app, const ui::TextBox& box, const QString& caption, int maxLen);

// ---- common controls ----

// Digits and Backspace only (other keys beep), at most maxLen characters; a
// click shows the hint as the status text (an empty hint: none).
void numericBox(core::App& app, ui::TextBox& box, int maxLen, const QString& hint);
// The button writes its value into every selected setting cell.
void fillButton(ui::CommandButton& button, ui::Grid& grid, const QString& value);
// A click on an item writes its text into every selected setting cell.
void valueList(ui::ListBox& list, ui::Grid& grid);

// A column of numeric boxes, each with its caption on the left and its unit
// on the right (the master-unit windows).
struct BoxRow {
    ui::TextBox* box;
    QString caption;  // "注意実行目標値 ："
    int maxLen;
    QString hint;  // Status_Msg on a click
    QString unit;  // "_kw", "_分", "_CH"
};

class BoxColumn {
public:
    // Rows from `top`, `rowHeight` twips apart; captions `captionWidth` wide.
    BoxColumn(core::App& app, ui::Window& window, std::vector<BoxRow> rows, int left, int top, int rowHeight = 480,
              int captionWidth = 2800);
    // Every box holds 1..maxLen digits; the first that does not is refused.
    bool valid() const;
    // Each box's number zero-padded to its full width, in order.
    QString record() const;
    const ui::Label& captionOf(int row) const { return *captions_[row]; }

private:
    core::App& app_;
    std::vector<BoxRow> rows_;
    std::vector<std::unique_ptr<ui::Label>> captions_, units_;
};

}  // namespace settings_ac
