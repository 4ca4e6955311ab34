/*
 * Passes one simulator to each subsystem's installer in turn, so their handlers work on the same
 * object; unit settings and slave parameters, for instance, both keep their values in its store.
 */
#include "sim/wiring.h"

#include "sim/demand.h"
#include "sim/demand_download.h"
#include "sim/history.h"
#include "sim/link_speed.h"
#include "sim/master_commands.h"
#include "sim/master_sim.h"
#include "sim/slave_params.h"
#include "sim/slave_logs.h"
#include "sim/slaves.h"
#include "sim/unit_settings.h"

namespace sim {

void installAll(MasterSim& sim) {
    installMasterCommands(sim);
    installSlaves(sim);
    installLinkSpeed(sim);
    installDemand(sim);
    installDemandDownload(sim);
    installUnitSettings(sim);
    installHistory(sim);
    installSlaveParams(sim);
    installSlaveLogs(sim);
}

}  // namespace sim
