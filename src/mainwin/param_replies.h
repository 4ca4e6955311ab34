#pragma once
// The master unit's parameter replies: alarm conditions ("MP"), link speeds
// ("BR") and pulse constants ("PT").

namespace core {
class App;
}

namespace mainwin {

void Rcv_MP_Data(core::App& app);
void Rcv_BR_Data(core::App& app);
void Rcv_PT_Data(core::App& app);

}  // namespace mainwin
