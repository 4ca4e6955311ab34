#pragma once
// The refusal of anything that would start a transfer while another one or
// the daily job runs.
namespace core {

class App;

// True, after the box "ﾃﾞｰﾀ取得中", while the console is busy.
bool Refuse_While_Busy(App& app);

}  // namespace core
