#pragma once
// What tests and the console's demo use of the simulated master unit.
#include "sim/demand_download.h"
#include "sim/link_speed.h"
#include "sim/master_commands.h"
#include "sim/master_sim.h"
#include "sim/memory_attach.h"
#include "sim/pty_endpoint.h"
#include "sim/unit_settings.h"
#include "sim/wiring.h"
