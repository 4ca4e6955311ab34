#include "core/app.h"
#include "settings_ac/channel_register_form9.h"
#include "settings_ac/channel_settings_install.h"
#include "settings_ac/services.h"
#include "settings_ac/slave_param_form18.h"
#include "settings_ac/slave_param_form32.h"
#include "settings_ac/slave_read_back.h"

namespace settings_ac {

void install(core::App& app) {
    registerWindow<Form9>(app);
    registerWindow<Form16>(app);
    registerWindow<Form7>(app);
    registerWindow<Form8>(app);
    registerWindow<Form38>(app);
    // No menu item opens Form26; registered so that it can be shown by number.
    registerWindow<Form26>(app);
    installChannelSettings(app);
    registerWindow<Form32>(app);
    registerWindow<Form18>(app);
    app.entries.set("Rcv_FNHN_Data", [&app] { Rcv_FNHN_Data(app); });
}

}  // namespace settings_ac
