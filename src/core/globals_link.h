#pragma once
#include <QString>
#include <array>

namespace core {

struct LinkGlobals {
};

}  // namespace core
