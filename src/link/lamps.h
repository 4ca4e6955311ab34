#pragma once
// The three alarm lamps of the main window: one lit at a time, blinking on
// its own timer. Nothing happens while the main window is not there.
#include <QColor>

namespace core {
class App;
}

namespace mlink {

enum class Lamp { Caution, Warning, Limit };

inline const QColor Lamp_Off_Color{200, 255, 200};
inline const QColor Lamp_On_Color{254, 255, 0};
inline const QColor Limit_First_Color{255, 100, 0};

// The other two lamps out, this one in its first lit colour, its timer at 1000 ms.
void Light_Lamp(core::App& app, Lamp lamp);
// This lamp out and its timer stopped.
void Clear_Lamp(core::App& app, Lamp lamp);
// All three timers stopped, then all three lamps out.
void Clear_All_Lamps(core::App& app);

}  // namespace mlink
