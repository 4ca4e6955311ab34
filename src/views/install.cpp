#include "core/app.h"
#include "views/services.h"

namespace views {

void install(core::App&) {}

}  // namespace views
