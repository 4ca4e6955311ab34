#pragma once
// The all-channel day log window: for one chosen date, which air-conditioner
// channels of the current group have their day log in the archive ("OK"),
// with the day log of one channel fetched from the master unit, erased from
// the day folder, or opened in the day log table.
#include <QDate>

#include "download/log_progress.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/month_view.h"
#include "ui/timer.h"
#include "ui/window.h"

namespace core {
class App;
}

namespace download {

class Form30 : public ui::Window, public LogProgressView {
public:
    static constexpr int Number = 30;
    explicit Form30(core::App& app);
    void Form_Load() override;
    void Form_Unload() override;
    // kLogEnded: a fetch by hand (from any window) ended well; the cell of its
    // channel is tested afresh, the bar is full and the status names what ran.
    void refresh(std::string_view what) override;
    // What the other download windows write while this one is open.
    void setLogStatus(const QString& text) override { StatusBar1.setPanel(1, text); }
    int logProgress() const override { return ProgressBar1.Value(); }
    void setLogProgress(int value) override { ProgressBar1.setValue(value); }

    core::App& app;
    ui::MonthView MonthView1;
    ui::Grid MSFlexGrid1;  // rows 1-8 x columns 1-10: channels 1 to 80
    ui::ProgressBar ProgressBar1;
    ui::StatusBar StatusBar1;  // panel 1: the status text
    ui::CommandButton Command1, Command4, Command2;
    ui::Timer Timer1;

    void MonthView1_DateClick(const QDate& d);
    void MSFlexGrid1_Click();
    void Command1_Click();
    void Command4_Click();
    void Command2_Click();
    void Timer1_Timer();
    // "OK" in the cell of every channel up to the channel limit whose day file
    // of the chosen date exists, empty otherwise.
    void Chk_Koki_Log_Files();

    // The selected channel (Koki_No of the window), 1 to 80.
    int selectedChannel() const { return channel_; }

private:
    QString dayFile(int ch) const;
    QString dateText() const;  // yy年mm月dd日
    void testCell(int ch);
    QDate chosen_;
    int channel_ = 1;
    int limit_ = 0;  // channels the check covers, at most 80
    QString group_;  // the group taken at load
};

}  // namespace download
