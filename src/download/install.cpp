/*
 * Wires the download code into the application: window factories by number, receivers and starters
 * by entry name, and the two timers that drive the daily job. Entries are looked up by their text
 * at run time, as the step runner does with the starters in its table, so a name changed here must
 * change at its callers too.
 */
#include "core/app.h"
#include "core/form1.h"
#include "download/aircon_log_window.h"
#include "download/all_channel_log_window.h"
#include "download/history_transfer.h"
#include "download/load_log_window.h"
#include "download/power_log_window.h"
#include "download/services.h"
#include "download/slave_log_transfer.h"
#include "download/transfer.h"

namespace download {

void install(core::App& app) {
    core::App* a = &app;
    app.forms.registerFactory(Form5::Number, [](core::App& a) { return std::make_unique<Form5>(a); });
    app.forms.registerFactory(Form13::Number, [](core::App& a) { return std::make_unique<Form13>(a); });
    app.forms.registerFactory(Form42::Number, [](core::App& a) { return std::make_unique<Form42>(a); });
    app.forms.registerFactory(Form30::Number, [](core::App& a) { return std::make_unique<Form30>(a); });
    app.forms.registerFactory(Form49::Number, [](core::App& a) { return std::make_unique<Form49>(a); });
    app.entries.set("Rcv_Dmnd_Data", [a] { Rcv_Dmnd_Data(*a); });
    app.entries.set("Rcv_MaxDmnd_Data", [a] { Rcv_MaxDmnd_Data(*a); });
    app.entries.set("Rcv_Dmnd_End", [a] { Rcv_Dmnd_End(*a); });
    app.entries.set("Start_Dmnd_Month_Get", [a] { Start_Dmnd_Month_Get(*a); });
    app.entries.set("Start_Dmnd_Day_Get", [a] { Start_Dmnd_Day_Get(*a); });
    // Asked by the reply time-out of the link.
    app.entries.set("Transfer_Resend", [a] {
        Reset_Transfer(*a);
        Restore_Log_Request(*a);
    });
    app.entries.set("Transfer_Given_Up", [a] { Transfer_Given_Up(*a); });
    app.entries.set("Job_Failed", [a] { Job_Failed(*a); });
    installTransferFaults(app);
    installSlaveLogs(app);
    app.entries.set("Rcv_Koki_30Min_End", [a] { Rcv_Koki_30Min_End(*a); });

    // The arm and stop entries set in here share ownership of the watch and its timer, so it lives
    // as long as they do.
    installHistory(app);

    // Taken out before form1Load is replaced, so a load hook set earlier is kept and called from
    // the new one.
    auto earlier = std::move(app.form1Load);
    app.form1Load = [earlier = std::move(earlier)](core::Form1& f) {
        core::App& app = f.app;
        // Both handlers are in place before the earlier hook runs, so a timer started there
        // already has its tick; the kept move-on boxes come last.
        f.Timer3.onTick = [&app] { Step_Runner(app); };
        f.Timer9.onTick = [&app] { Daily_Check(app); };
        if (earlier) earlier(f);
        Show_Move_On_Box(app);
    };
}

}  // namespace download
