#pragma once
// The master unit's four histories: power failures and restorations ("1"),
// the demand alarms it raised ("2"), the settings written to it ("4") and
// slave communication errors ("5"), newest first, read page by page with
// "AL" k pp and emptied with "AL" k "CL".
#include <QByteArray>
#include <QList>

namespace sim {

class MasterSim;

// Records of page 1-16 of a kind (up to 32), exactly as "RL" carries them.
QList<QByteArray> historyPage(MasterSim& sim, char kind, int page);

// Answers "AL": one "RL" per record of the page, then "RK" (an empty page is
// "RK" alone); "AL" k "CL" empties history k.
void installHistory(MasterSim& sim);

}  // namespace sim
