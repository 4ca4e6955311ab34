#include "core/app.h"
#include "settings_ac/services.h"

namespace settings_ac {

void install(core::App& app) { registerWindow<Form16>(app); }

}  // namespace settings_ac
