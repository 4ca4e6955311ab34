#include "core/app.h"
#include "views/graph_scale_window.h"
#include "views/services.h"

namespace views {

void install(core::App& app) {
    app.forms.registerFactory(Form4::Number, [](core::App& a) { return std::make_unique<Form4>(a); });
}

}  // namespace views
