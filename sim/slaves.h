#pragma once
// The slaves behind the master unit: air-conditioner channels, temperature
// sensors, power meters and load groups, answering the console's polling
// with states that move with the simulator's time.
#include <QDate>

namespace sim {

class MasterSim;

// Power meter m in 0.1 kW over half hour `slot` (0 to 47) of a day: the
// "WP" replies give the half hour in progress, the "GP" logs every half hour.
int meterPower(int m, const QDate& day, int slot);

// Answers "E101RS", "E101RT", "E201PS" and "E401LS"; adds the operator
// commands "slave fail N", "slave ok N" and "transport on|off".
void installSlaves(MasterSim& sim);

}  // namespace sim
