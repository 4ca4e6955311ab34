#pragma once
// What the other layers use of the downloads and the archive.
#include <QString>

namespace core {
class App;
}

namespace download {
// Registers the download receivers by name, the download windows by number
// and the download timers' ticks for when the main window loads.
void install(core::App& app);

// History pages. A page request is refused (false) while the console is busy
// or the port is closed; otherwise it becomes the running transfer.
bool Start_Rireki_Page_Get(core::App& app, const QString& page);
// The erase request of the history Rireki_Kind; false when the port is closed.
bool Send_Rireki_Erase(core::App& app);
// The work file a page is received into.
QString Rireki_Work_File();
// True, after telling the operator, while a transfer or the daily job runs.
bool Refuse_While_Busy(core::App& app);
}  // namespace download
