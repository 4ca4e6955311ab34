#pragma once
#include <QString>

namespace core {

// The pulse constant window's own copy of PULSE.TXT (set at its load only;
// the "PT" reply keeps its fields apart, see DemandGlobals).
struct PulseGlobals {
    QString PT_Val, CT_Val, Pulse_Const, Cycle_Time, Pulse_Max_Grp;
};

}  // namespace core
