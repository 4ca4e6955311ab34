#pragma once
// The slaves behind the master unit: air-conditioner channels, temperature
// sensors, power meters and load groups, answering the console's polling
// with states that move with the simulator's time.
namespace sim {

class MasterSim;

// Answers "E101RS", "E101RT", "E201PS" and "E401LS"; adds the operator
// commands "slave fail N", "slave ok N" and "transport on|off".
void installSlaves(MasterSim& sim);

}  // namespace sim
