#pragma once
// The frame of the demand trend graph on the main window's Pict_1.
#include <QString>
#include <array>

namespace core {
class App;
struct Globals;
}  // namespace core

namespace mainwin {

struct GraphScale {
    int fullScaleKw;
    short div;                      // full scale / 50
    std::array<QString, 5> labels;  // 100 %, 80 %, 60 %, 40 % and 20 %
};

// The row of scale index 1..18; any other index reads as 3 (10000 kW), the
// scale a missing MAXPWR.TXT gives, so nothing divides by zero.
int Graph_Scale_Index(int maxPwrScale);
const GraphScale& Graph_Scale(int maxPwrScale);

// A trend height in user units, computed wide and clamped to the surface
// (0 at the bottom edge to 600 at the top), so no value can overflow.
short Graph_Height(double y);

// Reads Max_Pwr_Scale, sets Graph_Div and draws axes, ticks, labels and the
// dashed grid. It does not clear the surface.
void Draw_Dmnd_Graph_Frame(core::App& app);

}  // namespace mainwin
