#pragma once
// Windows are kept inside the screen they open on.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui {

// Where a window of `size` asked for at `pos` goes so that it lies inside
// `screen`: moved in by as little as it takes, keeping its size; a window
// larger than the screen keeps its top or left edge on it.
QPoint insideScreen(QPoint pos, QSize size, const QRect& screen);

}  // namespace ui
