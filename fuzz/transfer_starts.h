#pragma once
// Every kind of transfer the console runs, started as its window or job
// would start it, on the console that Console_Setup prepared: the fuzzers'
// starting states and the line-fault matrix's rows. A new kind of transfer
// is one more row.
#include <functional>
#include <vector>

namespace core {
class App;
}

namespace fuzzkit {

struct TransferStartRow {
    const char* name;
    std::function<bool(core::App&)> start;
};
const std::vector<TransferStartRow>& Transfer_Starts();

// The clock (2023/03/10 10:05), the master clock of the last "D" frame, and
// the channel counts and corrections that the slave-log starts read.
void Console_Setup(core::App& app);

}  // namespace fuzzkit
