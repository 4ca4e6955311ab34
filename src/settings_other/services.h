#pragma once
// What the other layers use of the load-control, power-slave and master-unit
// settings windows.
#include "settings_other/alarm_conditions_window.h"
#include "settings_other/channel_count_window.h"
#include "settings_other/frames.h"
#include "settings_other/load_register_window.h"
#include "settings_other/master_clock_window.h"
#include "settings_other/power_register_window.h"
#include "settings_other/pulse_window.h"
#include "settings_other/load_alarm_order_window.h"
#include "settings_other/load_rate_window.h"
#include "settings_other/load_schedule_window.h"

namespace core {
class App;
}

namespace settings_other {
// Registers the load, power-slave and master settings windows by number.
void install(core::App& app);
}  // namespace settings_other
