#include "mainwin/display_choice_form37.h"

#include "core/services.h"
#include "mainwin/display_choice.h"

namespace mainwin {

using core::App;

namespace {
const QColor kLightGreen(192, 255, 192);
}

Form37::Form37(App& a)
    : ui::Window(Number, QStringLiteral("温度ﾃﾞｰﾀ表示子機CH設定")),
      app(a),
      Label3(*this, QStringLiteral("Label3"), QStringLiteral(" 温度表示 子機 ＣＨ ：")),
      List3(*this, QStringLiteral("List3")),
      Label2(*this, QStringLiteral("Label2"), QStringLiteral("CH_01")),
      Label1(*this, QStringLiteral("Label1")),
      Combo2(*this, QStringLiteral("Combo2")),
      Command2(*this, QStringLiteral("Command2"), QStringLiteral("設定")),
      Label4(*this, QStringLiteral("Label4")),
      mirror(a, Label4) {
    setSize(5400, 4700);
    Label3.place(240, 240, 2400, 360);
    List3.place(240, 660, 2000, 3000);
    Label2.place(2520, 660, 2500, 360);
    Label1.place(2520, 1140, 2500, 360);
    Combo2.place(2520, 1620, 2500, 360);
    Command2.place(3120, 3060, 1900, 600);
    Label4.place(240, 3900, 4780, 360);
    for (ui::Label* l : {&Label2, &Label1}) l->setBackColor(kLightGreen);
    Command2.setBackColor(kLightGreen);
    Combo2.setText(QStringLiteral("GRP_1:"));
    List3.AddItem(QStringLiteral("OFF"));
    for (int ch = 1; ch <= 89; ++ch) List3.AddItem(QStringLiteral("CH_") + core::two(ch));
    List3.onClick = [this] { List3_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

void Form37::Form_Load() {
    auto& g = app.g;
    setPosition(2000, 4200);
    List3.setListIndex(0);
    g.Sel_CH = QStringLiteral("1");
    g.CH_Block = QStringLiteral("1");
    core::Load_CH_Names(app);
    Label1.setCaption(QStringLiteral("CH_01: ") + g.Form19.cell(1, core::Aircon_Channel_Record::Name));
    core::fillGroupList(app, Combo2);
    Load_TEMPCH(app);
    if (g.Temp_Disp_OnOff != QLatin1String("OFF")) {
        List3.setListIndex(static_cast<int>(core::val(g.Temp_Disp_CH)));
        Label2.setCaption(QStringLiteral("CH_") + core::formatText(g.Temp_Disp_CH, QStringLiteral("00")));
    } else {
        List3.setListIndex(0);
        Label2.setCaption(QStringLiteral("OFF"));
    }
}

void Form37::List3_Click() {
    auto& g = app.g;
    const int i = List3.ListIndex();
    if (i < 0) return;
    if (i == 0) {
        g.Temp_Disp_OnOff = QStringLiteral("OFF");
        g.Sel_CH = QStringLiteral("01");
    } else {
        g.Temp_Disp_OnOff = QStringLiteral("ON");
        g.Sel_CH = QString::number(i);
    }
    g.Temp_Disp_CH = g.Sel_CH;
    g.Form_No = 37;
    core::Load_CH_Names(app);
    Label1.setCaption(List3.List(i) + QStringLiteral(": ") + g.Form19.cell(i, core::Aircon_Channel_Record::Name));
    Label2.setCaption(List3.List(i));
    g.Status_Msg = QStringLiteral("  温度表示子機 ＣＨ の設定");
}

void Form37::Command2_Click() {
    auto& g = app.g;
    const QString file = tempChoiceFile(g.Grp_No);
    const QString line = core::formatText(g.Temp_Disp_CH, QStringLiteral("00")) + g.Temp_Disp_OnOff;
    if (file.isEmpty()) {
        app.reportFailure(QStringLiteral("  グループ番号が不正です: ") + g.Grp_No);
        return;
    }
    // A choice that could not be stored keeps the window open with the
    // failure in its status line, instead of closing as if it were kept.
    if (!app.files.writeLines(file, {line})) return;
    Load_TEMPCH(app);
    if (core::Form1* f = app.form1()) f->Label27.setCaption(QStringLiteral("  00.0_℃ IN"));
    app.forms.unload<Form37>();
}

void Form37::Form_Unload() {
    app.g.Status_Msg.clear();
    app.g.Form_No = 1;
    app.setPanel2(QStringLiteral("Tolvane_Viewer"));
}

}  // namespace mainwin
