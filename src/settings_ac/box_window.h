#pragma once
// Master-unit windows: a column of numeric boxes stored as the one quoted
// record of a BASE file, 読取 (Command2) and 書込 (Command1) at the top right,
// the status bar along the bottom.
#include <QString>
#include <optional>
#include <vector>

#include "settings_ac/settings_frame.h"

namespace settings_ac {

struct BoxWindowSpec {
    QString file;       // the BASE file of the record
    QString readText;   // Status_Msg once the read is sent
    QString writeText;  // Status_Msg once the file is written
};

class BoxWindow : public SettingsWindow {
public:
    ui::CommandButton Command2;  // 読取
    ui::CommandButton Command1;  // 書込
    ui::StatusBar StatusBar1;

    void Command2_Click();
    // Boxes checked, record built, file written, text, reload(), frame, written().
    void Command1_Click();

protected:
    BoxWindow(core::App& app, const WindowSpec& desc, const BoxWindowSpec& boxes);
    // The boxes, once the window's own members exist (from its constructor).
    void setBoxes(std::vector<BoxRow> rows, int left = 360, int top = 720);

    virtual QString readBody() const = 0;
    virtual QString writeBody(const QString& record) const = 0;
    // What the boxes cannot check (values kept outside them); refuses and
    // returns false when the write must not go ahead.
    virtual bool restValid() { return true; }
    // The record the write stores: by default the boxes, zero-padded.
    virtual QString record() const { return boxes_->record(); }
    // Refill from the file just written (the window's loader); none by default.
    virtual void reload() {}
    // After the send step, sent or not.
    virtual void written(const QString& /*record*/) {}

private:
    BoxWindowSpec spec_;
    std::optional<BoxColumn> boxes_;
};

}  // namespace settings_ac
