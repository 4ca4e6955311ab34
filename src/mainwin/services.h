#pragma once
// What the app wiring uses of the main window layer.
namespace core {
class App;
class Form1;
}  // namespace core

namespace mainwin {
// Gives the App the main window's start-up.
void install(core::App& app);
// Live demand, alarm lamps, period end and the master's parameter replies.
void installDemand(core::App& app);
// The unit replies E101/E201/E401, registered under their names.
void installUnitReplies(core::App& app);
void Rcv_E101_Data(core::App& app);
void Rcv_E201_Data(core::App& app);
void Rcv_E401_Data(core::App& app);
// Menus and toolbar of the main window, and the link set-up windows.
void installMenus(core::App& app);
// Live status decoders and the status windows 12, 25 and 41.
void installStatus(core::App& app);
// Stops / starts again the 30-second refresh of the power window, when it is open.
void Stop_Power_Refresh(core::App& app);
void Resume_Power_Refresh(core::App& app);
// Draws the trend graph frame on Form1's Pict_1 for Max_Pwr_Scale (no clear).
void Draw_Dmnd_Graph_Frame(core::App& app);
// The main window's load event.
void Form1_Load(core::Form1& f);
}  // namespace mainwin
