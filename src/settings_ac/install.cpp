#include "core/app.h"
#include "settings_ac/channel_settings_install.h"
#include "settings_ac/services.h"

namespace settings_ac {

void install(core::App& app) {
    registerWindow<Form16>(app);
    installChannelSettings(app);
}

}  // namespace settings_ac
