#include "core/app.h"
#include "settings_ac/channel_settings_install.h"
#include "settings_ac/services.h"

namespace settings_ac {

void install(core::App& app) {
    registerWindow<Form16>(app);
    registerWindow<Form7>(app);
    registerWindow<Form8>(app);
    registerWindow<Form38>(app);
    // No menu item opens Form26; registered so that it can be shown by number.
    registerWindow<Form26>(app);
    installChannelSettings(app);
}

}  // namespace settings_ac
