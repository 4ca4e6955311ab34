#pragma once
// The day analysis of one controlled slave channel: for every half hour of an
// archived day the power it consumed and the power control took away, one of
// three quantities in the half-day table and both powers in a 48-point
// chart. One design serves the air-conditioner channels (Form46) and the
// load channels (Form53); the family descriptor holds where they differ.
#include "core/app.h"
#include "core/name_target.h"
#include "ui/chart.h"
#include "ui/controls.h"
#include "ui/date_picker.h"
#include "ui/grid.h"
#include "ui/timer.h"
#include "ui/window.h"

namespace views {

// One half hour from its average current a, control current c (0.1 A) and
// control seconds s: the mixed current I and the two powers in watts.
struct HalfHourPower {
    int current = 0;
    int consumption = 0;  // P
    int control = 0;      // Q
};
HalfHourPower halfHourPower(double a, double c, double s);

// "###0.0_kw " of watts shown in kW.
QString kwText(int watts);
// The control ratio Q / (P + Q): one decimal, or whole percent.
QString ratioOneDecimal(int p, int q);
QString ratioWholePercent(int p, int q);

struct DayAnalysisFamily {
    int number;
    QString caption;
    QString kind;  // archive folder of the unit kind: "ZR1", "ZR4"
    void (*loadNames)(core::App&);
    void (*showNames)(core::App&);
    QString (*ratioText)(int p, int q);
    bool groupChoiceLoads;    // the group list reads another group's day
    bool keepDayWhenMissing;  // a missing day leaves the shown one in place
    bool refreshes;           // Timer1 reloads at the minutes after period ends
};

class DayAnalysisWindow : public ui::Window, public core::NameTarget {
public:
    void Form_Load() override;
    void Form_Unload() override;
    ui::ComboBox* nameList() override { return &Combo2; }

    // Loads the day of `path` into the date text, the table and the chart.
    void Get_KOKI_DAY_DAT(const QString& path);
    const QString& chosenChannel() const { return channel_; }

    core::App& app;
    ui::CommandButton Command1;  // the shown quantity
    ui::TextBox Text1;
    ui::ComboBox Combo1, Combo2;
    ui::DatePicker DTPicker1;
    ui::Grid MSFlexGrid1;
    ui::Chart MSChart1;
    ui::Timer Timer1;

protected:
    DayAnalysisWindow(core::App& app, const DayAnalysisFamily& family);

private:
    void Command1_Click();
    void Combo1_Click();
    void Combo2_Click();
    void DTPicker1_Change();
    void Timer1_Timer();
    // The picker's day of the chosen channel in group `grp`.
    QString pickedPath(const QString& grp) const;
    void fill(const QStringList& lines);

    const DayAnalysisFamily& fam_;
    QString channel_ = QStringLiteral("01");
};

class Form46 : public DayAnalysisWindow {
public:
    static constexpr int Number = 46;
    explicit Form46(core::App& app);
};

class Form53 : public DayAnalysisWindow {
public:
    static constexpr int Number = 53;
    explicit Form53(core::App& app);
};

}  // namespace views
