#pragma once
#include <QString>

namespace core {

// Data views, reports and histories.
struct ViewsGlobals {};

}  // namespace core
