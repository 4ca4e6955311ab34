#pragma once
#include <QString>

namespace core {

// The saved-log tables and the demand month table.
struct LogTableGlobals {
    // The log file the tables show and the save dialog copies; the last one
    // chosen survives the tables' closing.
    QString Log_File;
    // Where the save dialog copied it to.
    QString Save_File;
    // Year and month (two digits) the demand month table shows.
    QString Dmd_YY, Dmd_MM;
};

}  // namespace core
