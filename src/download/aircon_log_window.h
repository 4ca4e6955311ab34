#pragma once
// The air-conditioner log download window; in temperature mode (Temp_Mode
// "ON", set by the menu item before it opens) the same window fetches the
// temperature sensors' logs.
#include "download/log_window.h"

namespace download {

class Form13 : public LogWindow {
public:
    static constexpr int Number = 13;
    explicit Form13(core::App& app);
};

}  // namespace download
