/*
 * Resets the main window's status text, lays out view grids and builds day-file paths; the QDate
 * overload goes through the text one, so both pass the same digit check.
 */
#include "views/view_common.h"

#include "core/services.h"
#include "ui/grid.h"

namespace views {

void restMainPanel(core::App& app) { app.setPanel2(QStringLiteral("Tolvane_Viewer")); }

void centreColumns(ui::Grid& grid, int firstWidth, int otherWidth) {
    grid.setHighLight(false);
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.setColWidth(c, c == 0 ? firstWidth : otherWidth);
        grid.setColAlignment(c, ui::Align::Center);
        grid.setFixedAlignment(c, ui::Align::Center);
    }
}

QString dayFilePath(const QString& yy, const QString& mm, const QString& dd) {
    if (!core::isDigits(yy, 2) || !core::isDigits(mm, 2) || !core::isDigits(dd, 2)) return {};
    return QStringLiteral("C:\\ZRDMDAY\\Y20%1\\M%2\\DMDAY%3.TXT").arg(yy, mm, dd);
}

QString dayFilePath(const QDate& d) {
    // The path already spells the century, so only the last two digits go in: 2024 gives "24" and
    // folder Y2024.
    return dayFilePath(core::two(d.year() % 100), core::two(d.month()), core::two(d.day()));
}

}  // namespace views
