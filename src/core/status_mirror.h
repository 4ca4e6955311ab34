#pragma once
// Most secondary windows copy the status text of the running operation into
// their status bar (or a label) every 200 ms while they are open.
#include <functional>

#include "core/app.h"
#include "ui/controls.h"
#include "ui/timer.h"

namespace core {

class StatusMirror {
public:
    // Into panel 2 of a status bar.
    StatusMirror(App& app, ui::StatusBar& bar, int intervalMs = 200);
    // Into a label's caption.
    StatusMirror(App& app, ui::Label& label, int intervalMs = 200);
    ui::Timer Timer1;

private:
    StatusMirror(App& app, std::function<void()> copy, int intervalMs);
};

}  // namespace core
