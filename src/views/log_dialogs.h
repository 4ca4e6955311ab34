#pragma once
// The saved slave logs: the operator picks a month or day log of one channel
// in the open dialog and sees it in the month or day table; the save dialog
// copies the file a table shows. Other folders call them by name through
// app.entries ("Open_Month_Log", "Open_Day_Log", "Save_Log_File").
namespace core {
class App;
}

namespace views {

// Window code 13 (air-conditioner, or temperature with Temp_Mode "ON") or 49
// (load) in Form_No: the month dialog opens in the year folder of Dl_YY, the
// chosen file goes into Log_File and Form14 shows it modally. A cancel keeps
// Log_File.
void Open_Month_Log(core::App& app);
// The same for day logs and Form15, the dialog opening in the year's DAY
// folder; a cancel empties Log_File. Any other window code shows Form15 at
// once with the file Log_File already names.
void Open_Day_Log(core::App& app);
// Copies Log_File to the place chosen in the save dialog (Save_File). A copy
// onto the file itself does nothing; a failed copy is reported.
void Save_Log_File(core::App& app);

}  // namespace views
