#pragma once
// The settings the slave units keep: every block, channel and half day the
// console writes is kept per unit and group, and each read is answered with
// the kept data (zeros until written), echoing the block or channel.
#include <QByteArray>

namespace sim {

class MasterSim;

// Answers the settings reads and writes of the air-conditioner unit ("E1gg"
// + code + selection), the channel counts ("E101CHR"/"E101CHW"), the power
// slave register ("E201SKPR"/"E201SKPW") and the load unit ("E401LAR", "LPR",
// "LCR", "LGR", "SKR" and their writes).
void installUnitSettings(MasterSim& sim);

// The store key of one unit's settings: unit, group, reply code, selection
// ("E102AG03"); tests and operator commands read the store with it.
QByteArray unitSettingsKey(const QByteArray& unit, const QByteArray& replyCode, const QByteArray& selection);

}  // namespace sim
