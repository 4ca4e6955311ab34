#pragma once
// The master unit's two link speeds: "BRTE1W" sets the RS485 bus speed and
// its own RS232C line speed, which it switches to once its answer has left.
#include <QByteArray>

namespace sim {

class MasterSim;

// Where the speeds live in the store: the last "BRTE1W" digits (bus + pc,
// also what "BRTE1R" reports) and the line settings now in force.
inline const QByteArray kSpeedsKey = "BRTE1W";
inline const QByteArray kLineKey = "LINE_SPEED";

// "4800,n,8,2" .. "115200,n,8,2" by index 0..5; empty outside.
QByteArray lineSettings(int pcIndex);

void installLinkSpeed(MasterSim& sim);

}  // namespace sim
