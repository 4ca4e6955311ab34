#pragma once
// The decoding of one stored history record into the history window's three
// columns: number and date, time, and the event text of its kind.
#include <QString>
#include <array>

namespace views {

// Row r (from 1) of kind "1", "2", "4" or "5"; an unknown kind leaves the event empty.
std::array<QString, 3> decodeRireki(const QString& kind, const QString& record, int row);

}  // namespace views
