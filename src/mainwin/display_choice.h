#pragma once
// Which temperature channel and which power meter the main window shows, and
// whether each is drawn in the trend: two one-line files, their loaders and
// the two windows that change them (Form37, Form43).
#include <QString>

namespace core {
class App;
}

namespace mainwin {

// "TEMPCH .TXT" (the blank is part of the name) of the group in Grp_No.
QString tempChoiceFile(const QString& grp);
inline const QString kPwrChoiceFile = QStringLiteral("C:\\ZRDAT\\ZR2\\GRP01\\PWRCH.TXT");

// Temp_Disp_CH / Temp_Disp_OnOff from the current group's file; a missing
// file leaves both empty. Touches no window.
void Load_TEMPCH(core::App& app);
// Pwr_Disp_CH / Pwr_Disp_OnOff (a missing file counts as 00ON), the main
// window's Label35, and Form43's list and labels when it is open.
void Load_PWRCH(core::App& app);

// Factories of Form37 and Form43.
void installDisplayChoices(core::App& app);

}  // namespace mainwin
