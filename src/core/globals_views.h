#pragma once
#include <QString>

namespace core {

// Data views, reports and histories.
struct ViewsGlobals {
    // Month shown by the maximum demand window (two digits each).
    QString MaxDmnd_YY, MaxDmnd_MM;
    // The history page file the history window shows.
    QString Rireki_File;
};

}  // namespace core
