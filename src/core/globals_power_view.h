#pragma once
#include <QString>

namespace core {

// The power slave day view.
struct PowerViewGlobals {
    // The day file the view shows last; kept when the view closes.
    QString Pwr_Log_File;
};

}  // namespace core
