#pragma once
namespace core {
class App;
}
namespace app {
// Connects the layers of one App: start-up of the main window, the reply
// handlers the dispatch calls by name, the window factories.
void wire(core::App& app);
}  // namespace app
