#pragma once
// The demand analysis window: one archived day of half-hour demand as four
// half-day rows coloured by alarm state, a chart of 24 hours by two half
// hours, and the day's received energy and maximum demand. It follows today's
// file, reloading shortly after each period end.
#include "core/app.h"
#include "ui/chart.h"
#include "ui/controls.h"
#include "ui/date_picker.h"
#include "ui/grid.h"
#include "ui/timer.h"
#include "ui/window.h"

namespace views {

class Form51 : public ui::Window {
public:
    static constexpr int Number = 51;
    explicit Form51(core::App& app);
    void Form_Load() override;
    void Form_Unload() override;

    // Fills the table, the chart and the totals from a day file, or tells the
    // operator there is none (and keeps what is shown).
    void Get_KOKI_DAY_DMND(const QString& path);

    core::App& app;
    ui::Grid MSFlexGrid1;
    ui::Chart MSChart1;
    ui::TextBox Text7, Text5, Text6;
    ui::TextBox Text1, Text2, Text3, Text4;  // legend of the alarm colours
    ui::DatePicker DTPicker1;
    ui::Timer Timer1;

private:
    void DTPicker1_Change();
    void Timer1_Timer();
    void drawChart(const std::vector<double>& halfHours);
};

}  // namespace views
