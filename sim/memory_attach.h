#pragma once
// The simulator on the far side of a MemoryCommPort, for in-process tests:
// frames the console writes reach the simulator, its frames reach the
// console's receiver when the simulator's time is advanced.
namespace mlink {
class MemoryCommPort;
}

namespace sim {

class MasterSim;

void attach(mlink::MemoryCommPort& port, MasterSim& sim);

}  // namespace sim
