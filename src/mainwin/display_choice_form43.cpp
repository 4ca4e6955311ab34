/*
 * Lets the operator pick a power meter, the total or OFF, on top of the sequence in
 * DisplayChoiceWindow. The total is stored as meter "00" and has its own list entry, so meters sit
 * one position further down than their number. Load_PWRCH fills this window's widgets both at load
 * and after storing.
 */
#include "mainwin/display_choice_form43.h"

#include "core/services.h"
#include "mainwin/display_choice.h"

namespace mainwin {

using core::App;

Form43::Form43(App& a)
    : DisplayChoiceWindow(a, Number,
                          {QStringLiteral("電力測定表示子機設定"), QStringLiteral("電力測定表示子機 ："),
                           QStringLiteral("TR_01"), QStringLiteral("  電力測定表示子機 TR の設定")},
                          a.g.Pwr_Disp_CH, a.g.Pwr_Disp_OnOff) {
    // Takes position 1, after the base's OFF, so TR_07 is at position 8. Load_PWRCH adds 1 and
    // choose subtracts 1 to match.
    List3.AddItem(QStringLiteral("全 体"));
    for (int tr = 1; tr <= 99; ++tr) List3.AddItem(QStringLiteral("TR_") + core::two(tr));
}

void Form43::loadChoice() {
    auto& g = app.g;
    g.TR_Block = QStringLiteral("1");
    core::Load_TR_Names(app);
    Label1.setCaption(QStringLiteral("TR_01: ") + g.Form40.cell(1, core::Power_Channel_Record::Name));
    // Comes last because it replaces the Label1 text for OFF and for the total; for a single meter
    // it leaves the TR_01 text set above.
    Load_PWRCH(app);
}

void Form43::choose(int i) {
    auto& g = app.g;
    if (i == 0) {
        // The meter is kept, so the file keeps the last one with "OFF".
        g.Pwr_Disp_OnOff = QStringLiteral("OFF");
        Label1.setCaption(QStringLiteral(" 計測電力の表示 OFF "));
    } else if (i == 1) {
        g.Pwr_Disp_OnOff = QStringLiteral("ON");
        g.Pwr_Disp_CH = QStringLiteral("00");
        Label2.setCaption(QStringLiteral("Total"));
        if (core::Form1* f = app.form1()) f->Label35.setCaption(QStringLiteral("Total"));
        Label1.setCaption(QStringLiteral(" 全計測電力の表示"));
    } else {
        g.Pwr_Disp_OnOff = QStringLiteral("ON");
        // Position 8 gives "7", which the base writes as "07".
        g.Pwr_Disp_CH = QString::number(i - 1);
        g.Form_No = 43;
        core::Load_TR_Names(app);
        Label1.setCaption(List3.List(i) + QStringLiteral(": ") +
                          g.Form40.cell(i - 1, core::Power_Channel_Record::Name));
        Label2.setCaption(List3.List(i));
    }
}

QString Form43::choiceFile() const { return kPwrChoiceFile; }

void Form43::reload() { Load_PWRCH(app); }

}  // namespace mainwin
