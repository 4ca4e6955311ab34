#pragma once
// What the other layers use of the air-conditioner controller settings
// windows, and the settings-window frame the other settings windows share.
namespace core {
class App;
}

namespace settings_ac {
// Registers the air-conditioner settings windows by number.
void install(core::App& app);
}  // namespace settings_ac
