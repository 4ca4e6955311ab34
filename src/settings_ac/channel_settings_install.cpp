/*
 * Registers the six channel settings windows and sets the "Rcv_E101_TM" entry. The lambda keeps a
 * reference to app, so app must live as long as the entry can be called.
 */
#include "settings_ac/channel_settings_install.h"

#include "core/app.h"
#include "settings_ac/alarm_onoff_window.h"
#include "settings_ac/control_onoff_window.h"
#include "settings_ac/season_band_window.h"
#include "settings_ac/temperature_range_window.h"
#include "settings_ac/time_band_window.h"
#include "settings_ac/weekday_exec_window.h"

namespace settings_ac {

void installChannelSettings(core::App& app) {
    registerWindow<Form20>(app);
    registerWindow<Form21>(app);
    registerWindow<Form22>(app);
    registerWindow<Form23>(app);
    registerWindow<Form24>(app);
    registerWindow<Form35>(app);
    app.entries.set("Rcv_E101_TM", [&app] { Rcv_E101_TM(app); });
}

}  // namespace settings_ac
