#pragma once
// The maximum demand window: for one month, each day's maximum demand and
// its time as a table of 31 day columns and a chart, read from the archived
// MAXDMD file; "読取" asks the master unit for that month's maxima.
#include "core/app.h"
#include "ui/chart.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/window.h"

namespace views {

class Form10 : public ui::Window {
public:
    static constexpr int Number = 10;
    explicit Form10(core::App& app);
    void Form_Load() override;
    void Form_Unload() override;
    // A receiver's text for panel 2.
    void refresh(std::string_view what) override;

    core::App& app;
    ui::Grid MSFlexGrid1;
    ui::Chart MSChart1;
    ui::TextBox Text7;
    ui::Label Label1;
    ui::ListBox List1, List2;
    ui::TextBox Text1;
    ui::CommandButton Command2;
    ui::StatusBar StatusBar1;

    // The month shown, two digits each. The window keeps it to itself: a
    // transfer files under the month it asked for, whatever is picked later.
    QString viewYY, viewMM;
    int yy() const;  // -1 when not two digits
    int mm() const;

    // Fills the table and the chart from the file of the month shown.
    void fill();

private:
    void List1_Click();
    void List2_Click();
    void Command2_Click();
    void showMonth();
    void pick(const ui::ListBox& list, QString& part, int pos);
};

// Fills Form10 when it is open and shows the month archived last
// (MaxDmnd_YY/MM); a closed window stays closed.
void Show_MAXDMD_Month(core::App& app);

}  // namespace views
