#include "app/wiring.h"

#include "core/services.h"
#include "mainwin/services.h"

namespace app {

void wire(core::App& app) {
    mainwin::install(app);
}

}  // namespace app
