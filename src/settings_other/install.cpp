#include "core/app.h"
#include "settings_other/services.h"

namespace settings_other {

void install(core::App&) {}

}  // namespace settings_other
