#pragma once
// The demand download window: a date on the calendar, and the demand data of
// its whole month or of that one day (with the daily received-power report)
// from the master unit, directly or through the repeater.
#include <QDate>

#include "ui/controls.h"
#include "ui/month_view.h"
#include "ui/toolbar.h"
#include "ui/window.h"

namespace core {
class App;
}

namespace download {

// Asks the open report window to await the day transfer just started (g.Xfer):
// its date into the status panels, its records into the table at its end.
inline constexpr const char* kDayReport = "Day_Report";
// What the receivers ask of this window at a download that ended well: the bar full.
inline constexpr const char* kDlFull = "Dl_Full";

class Form5 : public ui::Window {
public:
    static constexpr int Number = 5;
    explicit Form5(core::App& app);
    void Form_Load() override;
    void Form_Unload() override;
    void refresh(std::string_view what) override;

    core::App& app;
    ui::MonthView MonthView1;
    ui::ToolBar Toolbar1;
    ui::StatusBar StatusBar1;  // panel 2: the window's messages
    ui::ProgressBar ProgressBar1;

    void MonthView1_DateClick(const QDate& d);
    void Toolbar1_ButtonClick(int index);

private:
    void monthDownload();
    void dayDownload();
    void monthTable();
    bool repeater() const;
    // The operator's pick: a daily check or a job's step may move the working
    // date meanwhile, the window's commands still act on this day.
    QDate picked_;
};

}  // namespace download
