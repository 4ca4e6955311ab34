/*
 * Reads the two stored display choices into app.g and registers the windows that edit them. Each
 * file holds one line, a two-digit number followed by ON or OFF, split by position. The
 * temperature loader changes state only, whereas the power loader also brings the labels and an
 * open Form43 into line, so it serves both start-up and the window's own reload.
 */
#include "mainwin/display_choice.h"

#include "core/services.h"
#include "mainwin/display_choice_form37.h"
#include "mainwin/display_choice_form43.h"

namespace mainwin {

using core::App;

QString tempChoiceFile(const QString& grp) {
    // The group goes into a path: only two digits are taken.
    if (!core::isDigits(grp, 2)) return {};
    // Group "02" gives the folder GRP02; "2" or "2A" has already been turned away with an empty
    // path.
    return QStringLiteral("C:\\ZRDAT\\ZR1\\GRP") + grp + QStringLiteral("\\TEMPCH .TXT");
}

void Load_TEMPCH(App& app) {
    auto& g = app.g;
    const QString file = tempChoiceFile(g.Grp_No);
    // A rejected group is never looked up; it gives an empty line and so two empty fields, just
    // like a missing file.
    const QString line = file.isEmpty() ? QString() : app.files.firstLine(file);
    g.Temp_Disp_CH = core::mid(line, 1, 2);
    // Up to three characters, so "05OFF" gives "OFF" and "05ON" gives "ON".
    g.Temp_Disp_OnOff = core::mid(line, 3, 3);
}

void Load_PWRCH(App& app) {
    auto& g = app.g;
    QString line = app.files.firstLine(kPwrChoiceFile);
    if (line.isEmpty()) line = QStringLiteral("00ON");
    g.Pwr_Disp_CH = core::mid(line, 1, 2);
    g.Pwr_Disp_OnOff = core::mid(line, 3, 3);

    // Start-up reads the choice into the state only; an open window follows it.
    Form43* w = app.forms.find<Form43>();
    core::Form1* f = app.form1();
    auto label35 = [f](const QString& text) {
        if (f) f->Label35.setCaption(text);
    };
    // OFF is tested before the number, so "07OFF" shows OFF while Pwr_Disp_CH still holds "07".
    if (g.Pwr_Disp_OnOff == QLatin1String("OFF")) {
        if (w) {
            w->List3.setListIndex(0);
            w->Label2.setCaption(QStringLiteral("OFF"));
            w->Label1.setCaption(QStringLiteral(" 計測電力の表示 OFF "));
        }
        label35(QStringLiteral("OFF"));
    } else if (g.Pwr_Disp_CH == QLatin1String("00")) {
        if (w) {
            w->List3.setListIndex(1);
            w->Label2.setCaption(QStringLiteral("Total"));
        }
        label35(QStringLiteral("Total"));
        if (w) w->Label1.setCaption(QStringLiteral(" 全計測電力の表示"));
    } else {
        // A meter the list does not offer leaves its selection as it is.
        if (w) w->List3.setListIndex(static_cast<int>(core::val(g.Pwr_Disp_CH)) + 1);
        const QString text = QStringLiteral("TR_") + core::formatText(g.Pwr_Disp_CH, QStringLiteral("00"));
        if (w) w->Label2.setCaption(text);
        label35(text);
    }
}

void installDisplayChoices(App& app) {
    app.forms.registerFactory(Form37::Number, [](App& a) { return std::make_unique<Form37>(a); });
    app.forms.registerFactory(Form43::Number, [](App& a) { return std::make_unique<Form43>(a); });
}

}  // namespace mainwin
