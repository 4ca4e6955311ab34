#include "app/wiring.h"

#include "core/services.h"
#include "link/services.h"
#include "mainwin/services.h"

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
}

}  // namespace app
