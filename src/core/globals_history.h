#pragma once
#include <QString>

namespace core {

// A history page transfer, captured when its request leaves: the receivers
// file under it whatever the window does meanwhile.
struct RirekiTransfer {
    bool running = false;
    QString kind;    // "1", "2", "4" or "5"
    QString name;    // the history's name, for the status texts
    QString page;    // "01" to "16"
    QString prefix;  // file prefix of the kind
    int length = 0;  // record length of the kind
    int count = 0;   // records stored so far
};

struct HistoryGlobals {
    RirekiTransfer Rireki_Xfer;
};

}  // namespace core
