#include "core/app.h"
#include "download/services.h"
#include "download/slave_log_transfer.h"

namespace download {

void install(core::App& app) { installSlaveLogs(app); }

}  // namespace download
