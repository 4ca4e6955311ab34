#pragma once
// The main window's link timers: the polling cycle (Timer5), the demand
// request (Timer8), the link watchdog (Timer4) and the download reply
// time-out (Timer7).
#include <QString>

namespace core {
class App;
class Form1;
}  // namespace core

namespace mlink {

// Timer5: one status request per tick, phases 1, 2, 3, 0 (temperature,
// power, load, air-conditioner); re-arms itself with 2000 ms.
void Poll_Cycle(core::App& app);
// Timer8: "GTDM" unless LAN_Mode is "OFF".
void Demand_Request(core::App& app);
// Timer4: 50 s without a live frame marks the link as failed.
void Link_Watchdog(core::App& app);
// Timer7: resends Last_Cmd every 3 s up to three times, then gives up. A
// download that stops its answer first ("Transfer_Timed_Out" leaves
// Xfer.draining set) has it resent once the line is quiet.
void Reply_Timeout(core::App& app);
// The resend itself: one more try counted, Last_Cmd again with the transfer
// restarted, or the fourth try given up.
void Resend_Download(core::App& app);

// A file of the running download could not be written: the download ends
// as at the last time-out, with `reason` (the file) in the box and the status.
void Give_Up_Download(core::App& app, const QString& reason);

// Status requests between the frames of a download or a job would break it:
// polling comes back only when neither runs, and not while Poll_Held.
bool pollingMayResume(const core::App& app);

// Gives the four timers of the main window their ticks.
void Attach_Link_Timers(core::Form1& f);
// Registers the above for when the main window loads (called from the wiring).
void installPolling(core::App& app);

}  // namespace mlink
