// The power register pauses the 30-second refresh of the power window; a
// window that is not open is left alone (never created for this).
#include "core/services.h"
#include "mainwin/power_status_window.h"
#include "mainwin/services.h"

namespace mainwin {

void Stop_Power_Refresh(core::App& app) {
    app.forms.ifLoaded<Form41>([](Form41& f) { f.Timer1.setEnabled(false); });
}

void Resume_Power_Refresh(core::App& app) {
    app.forms.ifLoaded<Form41>([](Form41& f) { f.Timer1.setEnabled(true); });
}

}  // namespace mainwin
