#include "sim/wiring.h"

#include "sim/master_commands.h"
#include "sim/master_sim.h"

namespace sim {

void installAll(MasterSim& sim) { installMasterCommands(sim); }

}  // namespace sim
