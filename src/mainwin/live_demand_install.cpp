// Registers the live demand, lamp, period-end and parameter-reply handlers
// with the reply dispatch.
#include "core/services.h"
#include "mainwin/alarm_lamps.h"
#include "mainwin/live_demand.h"
#include "mainwin/param_replies.h"
#include "mainwin/period_end.h"
#include "mainwin/services.h"

namespace mainwin {

void installDemand(core::App& app) {
    core::App* a = &app;
    app.entries.set("Show_Live_Demand", [a] { Show_Live_Demand(*a); });
    app.entries.set("Show_Alarm_Lamp", [a] { Show_Alarm_Lamp(*a); });
    app.entries.set("Rcv_S_Frame", [a] { Rcv_S_Frame(*a); });
    app.entries.set("Rcv_MP_Data", [a] { Rcv_MP_Data(*a); });
    app.entries.set("Rcv_BR_Data", [a] { Rcv_BR_Data(*a); });
    app.entries.set("Rcv_PT_Data", [a] { Rcv_PT_Data(*a); });
    // The blink timers belong to the main window: give them their ticks when it loads.
    auto earlier = std::move(app.form1Load);
    app.form1Load = [earlier = std::move(earlier)](core::Form1& f) {
        if (earlier) earlier(f);
        attachLampTimers(f);
    };
}

}  // namespace mainwin
