#pragma once
#include <QString>

namespace core {

// Data views, reports and histories.
struct ViewsGlobals {
    // The history page file the history window shows.
    QString Rireki_File;
};

}  // namespace core
