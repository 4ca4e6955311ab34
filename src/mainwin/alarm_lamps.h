#pragma once
// The demand alarm lamps of the main window as the "D" frame sets them, and
// their blinking. The lamp operations themselves are the link layer's (the
// "A" frame uses them too).
#include <QColor>
#include <array>

namespace core {
class App;
class Form1;
}  // namespace core

namespace mainwin {

// The limit lamp steps through these shades, then starts again.
inline const std::array<QColor, 5> Limit_Colors = {QColor(255, 100, 0), QColor(255, 140, 0), QColor(255, 160, 0),
                                                   QColor(255, 180, 0), QColor(255, 255, 0)};

// Sets the lamps from g.Alarm_Cmd, then g.Alarm_Lvl, of the last "D" frame.
void Show_Alarm_Lamp(core::App& app);
// Gives the blink timers Timer1, Timer2 and Timer6 their tick handlers.
void attachLampTimers(core::Form1& f);

}  // namespace mainwin
