/*
 * Registers the nine settings windows of this group with the application, one call for each window
 * type, so a further window of the group needs its own call here.
 */
#include "core/app.h"
#include "settings_other/services.h"

namespace settings_other {

void install(core::App& app) {
    settings_ac::registerWindow<Form2>(app);
    settings_ac::registerWindow<Form28>(app);
    settings_ac::registerWindow<Form34>(app);
    settings_ac::registerWindow<Form56>(app);
    settings_ac::registerWindow<Form39>(app);
    settings_ac::registerWindow<Form47>(app);
    settings_ac::registerWindow<Form33>(app);
    settings_ac::registerWindow<Form48>(app);
    settings_ac::registerWindow<Form50>(app);
}

}  // namespace settings_other
