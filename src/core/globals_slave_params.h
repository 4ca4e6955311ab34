#pragma once
#include <QString>
#include <cstdint>
#include <deque>

#include "core/globals_settings.h"

namespace core {

// A read of every parameter of one slave ("XA7") that a later answer may
// still be for.
struct SlaveRead {
    int form = 0;  // the window that asked; 0 for none
    SettingsSelection at;
    std::int64_t sentMs = 0;  // on the timer service's clock
    // Reads this entry stands for: more than one where the oldest were
    // merged to bound the list, and then it is no window's.
    int reads = 1;
};

// Slave parameter windows: the item being stored and its line.
struct SlaveParamGlobals {
    QString Koki_Set_Item;   // "01".."13"
    QString Koki_Set_Value;  // the line its item file keeps
    // Oldest first.
    std::deque<SlaveRead> Slave_Reads;
};

}  // namespace core
