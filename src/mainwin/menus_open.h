#pragma once
// The window-opening command shared by nearly every menu item and toolbar
// button: close the settings and table windows, set the window code and the
// status texts, fill the store the window reads, show the window.
#include <QString>
#include <functional>
#include <optional>

namespace core {
class App;
}
namespace ui {
class Window;
}

namespace mainwin {

struct OpenCommand {
    int window = 0;                 // number of the window shown
    bool closeSubForms = true;      // step 1
    bool transportGuard = false;    // ends after step 1 in transport mode
    int code = 0;                   // Form_No; 0 leaves it
    bool codeAfterLoad = false;     // Form_No set once the window has loaded
    std::optional<QString> status;  // Status_Msg; none leaves it
    std::optional<QString> panel;   // panel 2 of the main window; none leaves it
    // State and store loaders the window's load reads, before the panel text.
    std::function<void(core::App&)> before;
    // Writes into the shown window (grids of settings loaders, captions, own panels).
    std::function<void(core::App&, ui::Window&)> fill;
};

// Runs the command; returns the window shown, or nullptr (guard, or no window of that number).
ui::Window* Open_Window(core::App& app, const OpenCommand& c);

// Transport mode: the installation answers with "ZZ" in its status replies.
bool inTransportMode(const core::App& app);
// Panel `panel` of a window's own status bar (StatusBar1), as its opener writes it.
void setWindowPanel(ui::Window& w, int panel, const QString& text);
QString windowPanel(const ui::Window& w, int panel);

}  // namespace mainwin
