#include "mainwin/display_choice_form43.h"

#include "core/services.h"
#include "mainwin/display_choice.h"

namespace mainwin {

using core::App;

namespace {
const QColor kLightGreen(192, 255, 192);
}

Form43::Form43(App& a)
    : ui::Window(Number, QStringLiteral("電力測定表示子機設定")),
      app(a),
      Label3(*this, QStringLiteral("Label3"), QStringLiteral("電力測定表示子機 ：")),
      List3(*this, QStringLiteral("List3")),
      Label2(*this, QStringLiteral("Label2"), QStringLiteral("TR_01")),
      Label1(*this, QStringLiteral("Label1")),
      Command2(*this, QStringLiteral("Command2"), QStringLiteral("設定")),
      Label4(*this, QStringLiteral("Label4")),
      mirror(a, Label4) {
    setSize(5400, 4700);
    Label3.place(240, 240, 2400, 360);
    List3.place(240, 660, 2000, 3000);
    Label2.place(2520, 660, 2500, 360);
    Label1.place(2520, 1140, 2500, 360);
    Command2.place(3120, 3060, 1900, 600);
    Label4.place(240, 3900, 4780, 360);
    for (ui::Label* l : {&Label2, &Label1}) l->setBackColor(kLightGreen);
    Command2.setBackColor(kLightGreen);
    List3.AddItem(QStringLiteral("OFF"));
    List3.AddItem(QStringLiteral("全 体"));
    for (int tr = 1; tr <= 99; ++tr) List3.AddItem(QStringLiteral("TR_") + core::two(tr));
    List3.onClick = [this] { List3_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

void Form43::Form_Load() {
    auto& g = app.g;
    setPosition(2000, 4200);
    List3.setListIndex(0);
    g.TR_Block = QStringLiteral("1");
    core::Load_TR_Names(app);
    Label1.setCaption(QStringLiteral("TR_01: ") + g.Form40.cell(1, core::Power_Channel_Record::Name));
    Load_PWRCH(app);
}

void Form43::List3_Click() {
    auto& g = app.g;
    const int i = List3.ListIndex();
    if (i < 0) return;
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
        g.Pwr_Disp_CH = QString::number(i - 1);
        g.Form_No = 43;
        core::Load_TR_Names(app);
        Label1.setCaption(List3.List(i) + QStringLiteral(": ") +
                          g.Form40.cell(i - 1, core::Power_Channel_Record::Name));
        Label2.setCaption(List3.List(i));
    }
    g.Status_Msg = QStringLiteral("  電力測定表示子機 TR の設定");
}

void Form43::Command2_Click() {
    auto& g = app.g;
    const QString line = core::formatText(g.Pwr_Disp_CH, QStringLiteral("00")) + g.Pwr_Disp_OnOff;
    // Not stored: stay open with the failure in the status line.
    if (!app.files.writeLines(kPwrChoiceFile, {line})) return;
    Load_PWRCH(app);
    app.forms.unload<Form43>();
}

void Form43::Form_Unload() {
    app.g.Status_Msg.clear();
    app.g.Form_No = 1;
    app.setPanel2(QStringLiteral("Tolvane_Viewer"));
}

}  // namespace mainwin
