/*
 * Lets the operator pick the channel whose temperature is shown, on top of the load, click and
 * store sequence of DisplayChoiceWindow. List position and channel number are the same, because
 * the base puts OFF at 0. Choosing changes only the shared state and this window's labels; the
 * file is written by the base, after which reload reads it back.
 */
#include "mainwin/display_choice_form37.h"

#include <QComboBox>
#include <QPushButton>

#include "core/services.h"
#include "mainwin/display_choice.h"

namespace mainwin {

using core::App;

Form37::Form37(App& a)
    : DisplayChoiceWindow(a, Number,
                          {QStringLiteral("温度ﾃﾞｰﾀ表示子機CH設定"), QStringLiteral(" 温度表示 子機 ＣＨ ："),
                           QStringLiteral("CH_01"), QStringLiteral("  温度表示子機 ＣＨ の設定")},
                          a.g.Temp_Disp_CH, a.g.Temp_Disp_OnOff),
      Combo2(*this, QStringLiteral("Combo2")) {
    Combo2.place(2520, 1620, 2500, 360);
    // The group list comes before "設定" when tabbing, as it stands above it.
    QWidget::setTabOrder(Combo2.widget(), Command2.widget());
    Combo2.setText(QStringLiteral("GRP_1:"));
    // The base constructor has already added OFF at position 0, so CH_05 lands at position 5 and
    // no offset is needed.
    for (int ch = 1; ch <= 89; ++ch) List3.AddItem(QStringLiteral("CH_") + core::two(ch));
}

void Form37::loadChoice() {
    auto& g = app.g;
    g.Sel_CH = QStringLiteral("1");
    g.CH_Block = QStringLiteral("1");
    core::Load_CH_Names(app);
    Label1.setCaption(QStringLiteral("CH_01: ") + g.Form19.cell(1, core::Aircon_Channel_Record::Name));
    core::fillGroupList(app, Combo2);
    Load_TEMPCH(app);
    if (g.Temp_Disp_OnOff != QLatin1String("OFF")) {
        // The stored "05" selects position 5. Load_TEMPCH touches no window, so the list and
        // Label2 are set here.
        List3.setListIndex(static_cast<int>(core::val(g.Temp_Disp_CH)));
        Label2.setCaption(QStringLiteral("CH_") + core::formatText(g.Temp_Disp_CH, QStringLiteral("00")));
    } else {
        List3.setListIndex(0);
        Label2.setCaption(QStringLiteral("OFF"));
    }
}

void Form37::choose(int i) {
    auto& g = app.g;
    if (i == 0) {
        g.Temp_Disp_OnOff = QStringLiteral("OFF");
        // OFF resets the channel to 01, so the file gets "01OFF" and the earlier channel is not
        // remembered.
        g.Sel_CH = QStringLiteral("01");
    } else {
        g.Temp_Disp_OnOff = QStringLiteral("ON");
        g.Sel_CH = QString::number(i);
    }
    // May be a single digit such as "5"; the base pads it to "05" when it writes the file.
    g.Temp_Disp_CH = g.Sel_CH;
    g.Form_No = 37;
    core::Load_CH_Names(app);
    Label1.setCaption(List3.List(i) + QStringLiteral(": ") + g.Form19.cell(i, core::Aircon_Channel_Record::Name));
    Label2.setCaption(List3.List(i));
}

QString Form37::choiceFile() const { return tempChoiceFile(app.g.Grp_No); }

void Form37::reload() {
    Load_TEMPCH(app);
    // Puts a zero reading in the main window so that the former channel's value is not taken for
    // the new one's.
    if (core::Form1* f = app.form1()) f->Label27.setCaption(QStringLiteral("  00.0_℃ IN"));
}

}  // namespace mainwin
