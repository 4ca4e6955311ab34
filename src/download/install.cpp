#include "core/app.h"
#include "download/services.h"

namespace download {

void install(core::App&) {}

}  // namespace download
