#pragma once
// The control and alarm ON/OFF, weekday execution, band and temperature
// range windows, and the temperature reply's entry.
namespace core {
class App;
}

namespace settings_ac {
void installChannelSettings(core::App& app);
}  // namespace settings_ac
