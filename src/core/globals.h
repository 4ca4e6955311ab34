/*
 * Joins the state structs of the separate areas into one type by inheritance, so that code holding
 * a Globals reaches their fields directly, without naming the area.
 */
#pragma once
// `g`: every shared global under its own name. Each area keeps its own part.
#include "core/globals_base.h"
#include "core/globals_demand.h"
#include "core/globals_download.h"
#include "core/globals_link.h"
#include "core/globals_log_tables.h"
#include "core/globals_menus.h"
#include "core/globals_names.h"
#include "core/globals_power_view.h"
#include "core/globals_pulse.h"
#include "core/globals_settings.h"
#include "core/globals_slave_log.h"
#include "core/globals_setwin.h"
#include "core/globals_slave_params.h"
#include "core/globals_status.h"
#include "core/globals_views.h"

namespace core {

// Field names must differ between the bases: a name present in two of them makes plain access
// ambiguous and stops the build.
struct Globals : BaseGlobals, LinkGlobals, DemandGlobals, StatusGlobals, NamesGlobals, SettingsGlobals, MenusGlobals,
                 DownloadGlobals, ViewsGlobals, SetWinGlobals, SlaveParamGlobals, SlaveLogGlobals,
                 LogTableGlobals, PowerViewGlobals, PulseGlobals {};

}  // namespace core
