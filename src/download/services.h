#pragma once
// What the other layers use of the downloads and the archive.
#include "download/log_progress.h"
#include "download/slave_log_frames.h"
#include "download/slave_log_records.h"
#include "download/slave_log_transfer.h"
namespace core {
class App;
}

namespace download {
// Registers the download receivers by name, the download windows by number
// and the download timers' ticks for when the main window loads.
void install(core::App& app);
}  // namespace download
