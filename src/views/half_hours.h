#pragma once
#include <QString>

namespace views {
// "00:00" for slot 0 to "23:30" for slot 47; empty beyond.
QString halfHourLabel(int slot);
}  // namespace views
