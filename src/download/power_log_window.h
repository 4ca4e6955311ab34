#pragma once
// The power log download window: the half-hour logs of the power meters.
#include "download/log_window.h"

namespace download {

class Form42 : public LogWindow {
public:
    static constexpr int Number = 42;
    explicit Form42(core::App& app);
};

}  // namespace download
