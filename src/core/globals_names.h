#pragma once
#include <QString>
#include <array>

namespace core {

struct NamesGlobals {
};

}  // namespace core
