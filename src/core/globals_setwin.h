#pragma once
#include <QString>

namespace core {

// Settings windows: what each window shows and picked (blocks, channels, items).
struct SetWinGlobals {};

}  // namespace core
