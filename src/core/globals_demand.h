#pragma once
#include <QString>
#include <array>

namespace core {

struct DemandGlobals {
};

}  // namespace core
