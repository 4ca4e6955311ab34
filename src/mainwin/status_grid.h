#pragma once
// What the status windows share: the look of their grids, the hidden
// repaint, and the marks and state texts of a status field.
#include <QChar>
#include <QColor>
#include <QString>
#include <functional>
#include <span>

#include "mainwin/status_decoders.h"

namespace core {
class App;
}
namespace ui {
class ComboBox;
class Grid;
class Timer;
}  // namespace ui

namespace mainwin {

// One status cell: its text on its lamp colour.
struct Mark {
    QString text;
    QColor color = kUnlit;
};

struct StatusColumn {
    int width;
    QString header;
};

// Compact rows on the light-green ground of every status grid.
void styleStatusGrid(ui::Grid& grid);
// Widths and header texts of the columns, from column 0.
void setStatusColumns(ui::Grid& grid, std::span<const StatusColumn> columns);
// Items "<P>01--<P>nn" .. for `blocks` blocks of `size`, showing the first.
void fillBlockCombo(ui::ComboBox& combo, const QString& prefix, int blocks, int size);
// Repaints every second while the window is open.
void refreshEverySecond(ui::Timer& timer, std::function<void()> refresh);
// Closing a status window: no more refreshes, and the main window's own
// message and title come back.
void closeStatusWindow(core::App& app, ui::Timer& timer);

// Runs `change` with the grid hidden and unhighlighted, so the operator never
// sees a half-painted table.
void whileHidden(ui::Grid& grid, const std::function<void()>& change);
// The same for a refresh, which then puts the grid back on its first cell.
void repaintHidden(ui::Grid& grid, const std::function<void()>& paintRows);
void paintMark(ui::Grid& grid, int row, int col, const Mark& m);

// Character `pos` (1-based) of a field; null past its end.
QChar fieldChar(const QString& field, int pos);

// The run character of a field: '1' run, '3' control, '0' stop.
struct RunMarks {
    Mark run, ctl, stop;
    bool known = true;
};
RunMarks runMarks(QChar c);

// The state character of a field: its text and the fault mark; `known`
// false where the field shows no power.
struct OperatingState {
    QString text;
    Mark fault;
    bool known = true;
    bool clearsStop = false;  // a communication error leaves no stop mark
};
OperatingState operatingState(QChar c, const RunMarks& marks);

// Run, control and stop marks into columns 2-4, the fault mark into column 5.
void paintMarks(ui::Grid& grid, int row, const RunMarks& marks, const OperatingState& state);

}  // namespace mainwin
