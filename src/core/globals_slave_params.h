#pragma once
#include <QString>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "core/globals_settings.h"

namespace core {

// A read of every parameter of one slave ("XA7") whose answer has not been
// taken yet.
struct SlaveRead {
    int form = 0;  // the window that asked; 0 for none
    SettingsSelection at;
    std::int64_t sentMs = 0;  // on the timer service's clock
};

// The last answer taken: the master may send it once more.
struct SlaveAnswer {
    QString body;
    std::vector<SlaveRead> owners;  // the reads it may have answered
    std::int64_t takenMs = 0;
};

// Slave parameter windows: the item being stored and its line.
struct SlaveParamGlobals {
    QString Koki_Set_Item;   // "01".."13"
    QString Koki_Set_Value;  // the line its item file keeps
    // Oldest first.
    std::deque<SlaveRead> Slave_Reads;
    std::optional<SlaveAnswer> Slave_Last_Answer;
};

}  // namespace core
