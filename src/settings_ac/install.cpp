#include "core/app.h"
#include "settings_ac/services.h"

namespace settings_ac {

void install(core::App&) {}

}  // namespace settings_ac
