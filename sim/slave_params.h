#pragma once
// The operating parameters of the control slaves: each "XA" item written to
// a channel ("E1" + group) or load ("E401") is kept and acknowledged with
// "HNOK" ("HNNG" when the value is not all digits); "XA7" answers "FNHN"
// with everything kept for that slave.
#include <QByteArray>

namespace sim {

class MasterSim;

// Handlers and the operator command "percent NORMAL LIMIT" (the two
// two-digit control percentages every "FNHN" carries).
void installSlaveParams(MasterSim& sim);

// The value kept for one item of one slave, empty when never written
// ("E102", '1'..'E', "05").
QByteArray slaveParam(const MasterSim& sim, const QByteArray& unit, char code, const QByteArray& slave);

}  // namespace sim
