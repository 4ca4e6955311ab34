#pragma once
#include <QString>

namespace ui {
// The number a text starts with: blanks skipped, optional sign, digits and one
// decimal point; a text without leading digits gives 0. Written once here, at
// the lowest layer, so that the chart and the text rules read numbers alike.
double leadingNumber(const QString& text);
}  // namespace ui
