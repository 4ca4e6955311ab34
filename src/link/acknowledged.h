#pragma once
// Frames the master unit answers with "AK": the settings writes, the master
// clock and the link speeds. The "AK" names no window, so each of these
// frames records its sender as it leaves; the answer belongs to the last.
#include <QString>

namespace core {
class App;
}

namespace mlink {

// Sends like Send_Body; once the frame has left, `sender` (a window number,
// or 0 for a window that shows the answer through the status text only) is
// the window the next "AK" belongs to. Returns whether it was written.
bool Send_Acknowledged(core::App& app, const QString& body, int sender);

}  // namespace mlink
