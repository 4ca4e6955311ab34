#pragma once
#include <QString>
#include <array>

namespace core {

struct SettingsGlobals {
};

}  // namespace core
