#pragma once
// What the other layers use of the load-control, power-slave and master-unit
// settings windows.
namespace core {
class App;
}

namespace settings_other {
// Registers the load, power-slave and master settings windows by number.
void install(core::App& app);
}  // namespace settings_other
