/*
 * Makes this folder's windows and procedures reachable through the App, windows by number and
 * procedures by name, so callers need not include their headers. Registering builds no window;
 * each factory constructs one when it is called.
 */
#include "core/app.h"
#include "views/day_analysis_window.h"
#include "views/demand_day_chart.h"
#include "views/graph_scale_window.h"
#include "views/history_window.h"
#include "views/max_demand_view.h"
#include "views/power_day_view.h"
#include "views/daily_report_window.h"
#include "views/day_log_table.h"
#include "views/log_dialogs.h"
#include "views/month_log_table.h"
#include "views/services.h"
#include "views/temperature_day_chart.h"

namespace views {

namespace {
template <class T>
void factory(core::App& app) {
    // The App arrives as an argument, so nothing is captured; T needs a static Number and a
    // constructor taking App&.
    app.forms.registerFactory(T::Number, [](core::App& a) { return std::make_unique<T>(a); });
}
}  // namespace

void install(core::App& app) {
    factory<Form4>(app);
    factory<Form10>(app);
    factory<Form27>(app);
    factory<Form51>(app);
    factory<Form45>(app);
    // The entries capture app by reference, so it must outlive them.
    app.entries.set("Open_Pwr_Day_Log", [&app] { Open_Pwr_Day_Log(app); });
    app.entries.set("Show_MAXDMD_Month", [&app] { Show_MAXDMD_Month(app); });
    app.entries.set("Show_Rireki", [&app] { Show_Rireki(app); });
    factory<Form11>(app);
    // The entry name is shorter than the function it runs.
    app.entries.set("Show_DMND_Day", [&app] { Show_DMND_Day_Of_Transfer(app); });
    factory<Form14>(app);
    factory<Form15>(app);
    app.entries.set("Open_Month_Log", [&app] { Open_Month_Log(app); });
    app.entries.set("Open_Day_Log", [&app] { Open_Day_Log(app); });
    app.entries.set("Save_Log_File", [&app] { Save_Log_File(app); });
    factory<Form46>(app);
    factory<Form52>(app);
    factory<Form53>(app);
}

}  // namespace views
