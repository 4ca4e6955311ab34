#pragma once
// Menu items that do more than open a window: the download items (refused
// while a download runs), the two master-unit commands, the printer set-up
// and the starting of the sibling viewer programs.
#include <QString>

namespace core {
class App;
}

namespace mainwin::cmd {

void mnuDEMAND(core::App&);
void mnuDEMANDGET(core::App&);
void mnuAircon(core::App&);
void mnuGet_Temp_Data(core::App&);
void mnuGet_Power(core::App&);
void mnuGet_Blower_log(core::App&);

void mnuReset_Log(core::App&);   // "CL" after confirmation
void mnuReset_Main(core::App&);  // "EP" after confirmation
void mnuPrint_set(core::App&);

void mnuDmandView(core::App&);
void mnuZorvdatViiew(core::App&);
void mnuPwr_Trend(core::App&);

// The program files of the sibling viewers, as the console names them.
inline const QString kDemandViewer = QStringLiteral("C:\\Pemnarik\\Pemnarik.exe");
inline const QString kAirconViewer = QStringLiteral("C:\\Mirsola\\Mirsola.exe");
inline const QString kPowerViewer = QStringLiteral("C:\\Brixolt\\Brixolt.exe");

// Starts a program by its console path, detached, without a shell or
// arguments. A missing program is left alone; one that exists but cannot
// be started is reported in the status texts. Returns whether it started.
bool Start_Program(core::App& app, const QString& logicalPath);

}  // namespace mainwin::cmd
