#pragma once
// What the view windows share: colours as the window designs give them, the
// resting text of the main status bar, and the day-file paths they read.
#include <QColor>
#include <QDate>
#include <QString>

namespace core {
class App;
}
namespace ui {
class Grid;
}

namespace views {

// A colour written &HBBGGRR.
constexpr QColor bgr(unsigned v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

// Panel 2 of the main window back to its resting text.
void restMainPanel(core::App& app);

// A grid laid out for a view: column widths in twips, every cell and header
// centred, no highlighted selection.
void centreColumns(ui::Grid& grid, int firstWidth, int otherWidth);

// C:\ZRDMDAY\Y20yy\Mmm\DMDAYdd.TXT, or empty when a piece is not two digits
// (the current date comes from the master's frames).
QString dayFilePath(const QString& yy, const QString& mm, const QString& dd);
QString dayFilePath(const QDate& d);

}  // namespace views
