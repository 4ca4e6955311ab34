#pragma once
// The master unit's own commands: erasing its logs, initialising its settings,
// acknowledging a write; and the frames it sends when asked by the operator.
#include <QByteArray>

namespace sim {

class MasterSim;

// Time between the start ("CS", "ES") and the end ("CF", "EF") of an erase or initialisation.
constexpr int kMasterJobMs = 3000;

// "CL" -> "CS", then "CF"; "EP" -> "ES", then "EF"; the simple writes -> "AK".
void installMasterCommands(MasterSim& sim);
// A handler that answers a write with "AK" and keeps its body in the store under its code.
void acknowledgeWrite(MasterSim& sim, const QByteArray& code);

}  // namespace sim
