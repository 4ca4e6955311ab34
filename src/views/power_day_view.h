#pragma once
// The power slave day view: one archived day of one power measurement slave,
// its half-hour power in four half-day rows and in a chart of 24 hours by two
// half hours. The slave comes from a list, the day from a date picker, or a
// saved day file from the open dialog.
#include "core/app.h"
#include "core/name_target.h"
#include "ui/chart.h"
#include "ui/controls.h"
#include "ui/date_picker.h"
#include "ui/grid.h"
#include "ui/window.h"

namespace views {

class Form45 : public ui::Window, public core::NameTarget {
public:
    static constexpr int Number = 45;
    explicit Form45(core::App& app);
    void Form_Load() override;
    void Form_Unload() override;
    ui::ComboBox* nameList() override { return &Combo2; }

    // Fills the window from the file named in Pwr_Log_File.
    void Get_KOKI_DAY_LOG_Data();

    core::App& app;
    ui::Grid MSFlexGrid1;
    ui::Chart MSChart1;
    ui::ComboBox Combo2;  // the slaves TR1 to TR99
    ui::ComboBox Combo1;  // the groups, shown only
    ui::DatePicker DTPicker1;
    ui::TextBox Text1;  // date of the file on display
    ui::TextBox Text2;  // slave of the file on display

    // The slave chosen in the list, two digits; the view's own choice.
    const QString& chosenSlave() const { return slave_; }

private:
    void Combo2_Click();
    void DTPicker1_Change();
    void showChosen();
    void clearDay();
    QString slave_ = QStringLiteral("01");
};

// The open dialog of saved power-slave day files: the chosen file in the view.
void Open_Pwr_Day_Log(core::App& app);

}  // namespace views
