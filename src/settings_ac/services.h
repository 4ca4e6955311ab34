#pragma once
// What the other layers use of the air-conditioner controller settings
// windows, and the settings-window frame the other settings windows share:
// settings_frame.h (window base, read and write cycles, refusals, common
// controls), block_window.h (block grid and chooser), box_window.h (boxes
// stored as one BASE record), channel_list.h, name_register.h and
// register_rules.h (the name registers), and frames.h (the frame builders of
// unit kind 1).
#include "settings_ac/alarm_order_window.h"
#include "settings_ac/block_window.h"
#include "settings_ac/box_window.h"
#include "settings_ac/channel_list.h"
#include "settings_ac/control_rate_window.h"
#include "settings_ac/forced_stop_rate_window.h"
#include "settings_ac/frames.h"
#include "settings_ac/name_register.h"
#include "settings_ac/rate_cells.h"
#include "settings_ac/rate_value_lists.h"
#include "settings_ac/register_rules.h"
#include "settings_ac/settings_frame.h"
#include "settings_ac/settings_reset_window.h"
#include "settings_ac/weekday_rate_window.h"

namespace core {
class App;
}

namespace settings_ac {
// Registers the air-conditioner settings windows by number.
void install(core::App& app);
}  // namespace settings_ac
