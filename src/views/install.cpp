#include "core/app.h"
#include "views/daily_report_window.h"
#include "views/services.h"

namespace views {

void install(core::App& app) {
    app.forms.registerFactory(Form11::Number, [](core::App& a) { return std::make_unique<Form11>(a); });
    app.entries.set("Show_DMND_Day", [&app] { Show_DMND_Day_Of_Transfer(app); });
}

}  // namespace views
