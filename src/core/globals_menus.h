/*
 * Declares an empty struct, so no menu state is kept here.
 */
#pragma once
#include <QString>
#include <array>

namespace core {

struct MenusGlobals {
};

}  // namespace core
