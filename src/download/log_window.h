#pragma once
// What the slave-log download windows of the air-conditioner (and
// temperature) slaves and of the power meters share: the channel list, the
// mode toggle, the two sides of a range with their colours, the calendar,
// the toolbar dispatched by button index, the erase of a year, and the
// status panel and progress bar that a running transfer writes. Each window
// declares only its particulars in a LogWindowFamily.
#include <QDate>
#include <vector>

#include "download/log_commands.h"
#include "download/log_progress.h"
#include "ui/controls.h"
#include "ui/month_view.h"
#include "ui/toolbar.h"
#include "ui/window.h"

namespace core {
class App;
}

namespace download {

class LogWindow;

struct LogButton {
    QString caption, key;  // a separator has neither
    LogCommand command = LogCommand::None;
};

// Texts of the erase of a year for one mode.
struct EraseTexts {
    QString panel;  // window panel 2 before the question; empty: unchanged
    QString question, title;
    QString mainPanel;  // main panel 2 once confirmed
};

// The particulars of one log window.
struct LogWindowFamily {
    QString caption;  // designed caption
    QString prefix;   // channel label prefix: "CH_" or "TR_"
    int listCount;    // fixed items of List1
    QString startHeading, endHeading;
    QString groupPanel;              // status panel 3
    std::vector<LogButton> buttons;  // in toolbar order, from index 1
    // The family a download asks for now (by the window's own mode), the
    // group of its archive and the channel count that bounds the all-slaves
    // range and the erase.
    core::LogFamily (*family)(const LogWindow&);
    QString (*group)(const core::App&);
    int (*maxChannels)(const core::App&);
    // Texts of the erase of year yy; ch is the channel picked.
    EraseTexts (*eraseTexts)(const core::App&, bool all, const QString& yy, const QString& ch);
    // Texts, progress and waits of a download of channel n; `before` is the
    // channel the questions name (the one chosen before the command).
    LogCommandTexts (*commandTexts)(const LogWindow&, LogCommand c, int n, int before, bool allSlaves);
    // Family steps of the load, before the list picks channel 01.
    void (*load)(LogWindow&);
    // After a list click: the names (and group) the family reloads.
    void (*reloadNames)(core::App&, bool allSlaves);
    // After a download has started: what the family sets besides the transfer.
    void (*started)(LogWindow&, LogCommand);
    // The log tables and views the window opens.
    void (*openTable)(LogWindow&, LogCommand);
    // The family's close.
    void (*close)(core::App&);
};

// The window's selection: the working date of its month, day and erase
// commands, the range and the channel picked in individual mode.
struct LogSelection {
    // Kept by the window, not in globals (the console's names of each
    // field follow, air-conditioner then power): a transfer takes its own
    // copy when it starts, so a close or a new load changes none of it.
    bool allSlaves = false;      // All_Koki_Mode, Pwr_All_Mode
    int side = 1;                // Range_Side, Pwr_Range_Side: 1 the start, 2 the end
    QDate picked;                // Sel_YY/Sel_MM/Sel_DD
    QDate from, to;              // Range_Start_*/Range_End_*, Pwr_From_*/Pwr_To_*
    int startCh = 1, endCh = 0;  // Range_Start_CH/Range_End_CH, Pwr_Range_Start_CH/Pwr_Range_End_CH
    int chosen = 1;              // Koki_No, Pwr_Koki_No: the channel the questions name
    // Temp_Mode "ON" as the menu item that opened or turned the window left
    // it: a job's end or another window's close clears the global, not this.
    bool temperature = false;
};

class LogWindow : public ui::Window, public LogProgressView {
public:
    void Form_Load() override;
    void Form_Unload() override { desc_.close(app); }
    // kModeItem: the menu item that shows the open window has set Temp_Mode.
    void refresh(std::string_view what) override;

    core::App& app;
    ui::CommandButton Command1;  // mode toggle
    ui::ListBox List1;
    ui::Label Label2, Label4, Label6;  // range start: heading, date, channel
    ui::Label Label3, Label5, Label7;  // range end
    ui::MonthView MonthView1;
    ui::ToolBar Toolbar1;
    ui::StatusBar StatusBar1;  // panel 2: messages; panel 3: the group
    ui::ProgressBar ProgressBar1;

    void Command1_Click();
    void RangeLabel_Click(int side);
    void List1_Click();
    void MonthView1_DateClick(const QDate& d);
    void Toolbar1_ButtonClick(int index);

    // LogProgressView: what a running transfer shows here.
    void setLogStatus(const QString& text) override { StatusBar1.setPanel(2, text); }
    int logProgress() const override { return ProgressBar1.Value(); }
    void setLogProgress(int value) override { ProgressBar1.setValue(value); }

    const LogSelection& selection() const { return sel_; }
    // The channel of List1's selection (index + 1).
    int listChannel() const { return List1.ListIndex() + 1; }
    int maxChannels() const { return desc_.maxChannels(app); }
    core::LogFamily family() const { return desc_.family(*this); }
    QString group() const { return desc_.group(app); }
    const LogWindowFamily& desc() const { return desc_; }

    // yy "y_" mm "m_" dd "d".
    static QString dateLabel(const QDate& d);

protected:
    LogWindow(core::App& app, int number, const LogWindowFamily& desc);

    friend bool Run_Log_Download(core::App&, LogWindow&, LogCommand);
    LogSelection sel_;

private:
    void showSide();
    void erase();
    QString chLabel(int ch) const;
    const LogWindowFamily& desc_;
};

}  // namespace download
