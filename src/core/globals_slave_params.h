#pragma once
#include <QString>
#include <cstdint>
#include <deque>

#include "core/globals_settings.h"

namespace core {

// A read of every parameter of one slave ("XA7") whose answer has not been
// taken yet.
struct SlaveRead {
    int form = 0;  // the window that asked; 0 for none
    SettingsSelection at;
    std::int64_t sentMs = 0;  // on the timer service's clock
};

// Slave parameter windows: the item being stored and its line.
struct SlaveParamGlobals {
    QString Koki_Set_Item;   // "01".."13"
    QString Koki_Set_Value;  // the line its item file keeps
    // Oldest first.
    std::deque<SlaveRead> Slave_Reads;
    // When the last answer came, on the same clock; -1 before the first.
    std::int64_t Slave_Answer_Ms = -1;
};

}  // namespace core
