#pragma once
#include <QString>
#include <array>

namespace core {

struct StatusGlobals {
};

}  // namespace core
