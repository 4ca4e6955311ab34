#pragma once
// Inside the downloads: what the reply time-out asks of the transfer.
namespace core {
class App;
}

namespace download {

// The counters and work files of the running transfer as at its start: a
// resend makes the master unit start its answer again.
void Reset_Transfer(core::App& app);
// The reply time-out gave up: the transfer is over, and a job with it.
void Transfer_Given_Up(core::App& app);

}  // namespace download
