#include "core/app.h"
#include "download/history_transfer.h"
#include "download/services.h"

namespace download {

void install(core::App& app) { installHistory(app); }

}  // namespace download
