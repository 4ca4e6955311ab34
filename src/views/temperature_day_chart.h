#pragma once
// The temperature window: one temperature channel over one day, eight samples
// an hour as a table and a chart, with the day's highest and lowest.
#include "core/app.h"
#include "core/name_target.h"
#include "ui/chart.h"
#include "ui/controls.h"
#include "ui/date_picker.h"
#include "ui/grid.h"
#include "ui/timer.h"
#include "ui/window.h"

namespace views {

class Form52 : public ui::Window, public core::NameTarget {
public:
    static constexpr int Number = 52;
    explicit Form52(core::App& app);
    void Form_Load() override;
    void Form_Unload() override;
    ui::ComboBox* nameList() override { return &Combo2; }

    // Fills the table, the chart, the date and the extremes from a day file,
    // or tells the operator there is none.
    void Get_KOKI_DAY_TEMP(const QString& path);
    const QString& chosenChannel() const { return channel_; }

    core::App& app;
    ui::Grid MSFlexGrid1;
    ui::Chart MSChart1;
    ui::ComboBox Combo2, Combo1;
    ui::DatePicker DTPicker1;
    ui::TextBox Text1, Text2, Text3, Text7;
    ui::Timer Timer1;  // never runs

private:
    void Combo2_Click();
    QString channel_ = QStringLiteral("01");
};

}  // namespace views
