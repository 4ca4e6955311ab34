#pragma once
// What the other layers use of the data views, reports and histories.
namespace core {
class App;
}

namespace views {
// Registers the views by window number and their fillers by name.
void install(core::App& app);
}  // namespace views
