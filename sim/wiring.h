#pragma once
// Every subsystem's part of the simulated master unit, installed in one place.
namespace sim {

class MasterSim;

// Installs every handler, command and schedule (each subsystem adds one line).
void installAll(MasterSim& sim);

}  // namespace sim
