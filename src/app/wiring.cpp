/*
 * Passes one App to the install functions of the link, core, window, download, view and settings
 * layers, one after another in a fixed order. Each call receives only this App, so another App
 * needs its own wire call.
 */
#include "app/wiring.h"

#include "core/services.h"
#include "link/services.h"
#include "mainwin/services.h"
#include "download/services.h"
#include "settings_ac/services.h"
#include "settings_other/services.h"
#include "views/services.h"

namespace app {

void wire(core::App& app) {
    mlink::install(app);
    core::installNames(app);
    mainwin::install(app);
    mainwin::installStatus(app);
    mlink::installPolling(app);
    mainwin::installMenus(app);
    mainwin::installDemand(app);
    mainwin::installUnitReplies(app);
    download::install(app);
    views::install(app);
    settings_ac::install(app);
    settings_other::install(app);
}

}  // namespace app
