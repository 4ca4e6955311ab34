#pragma once
// The master unit's half-hour logs of its slaves, served on request: per day
// a "Y" header and one record per half hour ("M" for air-conditioner,
// temperature and load slaves, "B" for power meters), then "OK".
#include <QByteArray>
#include <QDate>

namespace sim {

class MasterSim;

// The logged record body of a slave for one half hour: `unitOp` is the
// request's address and operation ("E101GL", "E101TL", "E401GL", "E201GP").
// Currents in 0.1 A with control and rest seconds; temperatures as
// 0.1 degC + 1000; power as five digits.
QByteArray slaveLogRecord(const QByteArray& unitOp, int ch, const QDate& day, int slot);

// Answers the one-day and month requests of the four families ("FN" ends a
// running answer, "OK" follows). Operator command "slavelog":
//   slavelog header K          header kind character (default D)
//   slavelog monthend ok|y     a month ends with "OK" or with one more header
//   slavelog fail ADDR CC R    channel CC of unit ADDR answers R1, RM, R2, NG, R5 or silent
//   slavelog fail ADDR CC off  ... answers again
//   slavelog early N           a month answer ends with "OK" after N days (0: off)
//   slavelog pace MS           time between two frames of an answer
// and "snapshot SLOT": the unit reply "E101EM" SLOT, then "EK".
void installSlaveLogs(MasterSim& sim);

}  // namespace sim
