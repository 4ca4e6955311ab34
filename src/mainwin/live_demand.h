#pragma once
// The running demand period of the "D" frame on the main window: read-outs,
// date and time panels, remaining time, and the trend on Pict_1.

namespace core {
class App;
}

namespace mainwin {

// Reads g.Rcv_Buf (a "D" frame body).
void Show_Live_Demand(core::App& app);

}  // namespace mainwin
