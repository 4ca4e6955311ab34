/*
 * Normalises typed register cells, one function without state per rule; three always return a text
 * to store, while controlNumber can return nothing.
 */
#include "settings_ac/register_rules.h"

#include "core/text.h"

namespace settings_ac {

QString skipFlag(const QString& cell) {
    const QString whole = core::formatText(cell, QStringLiteral("0"));
    return whole == QLatin1String("1") ? whole : QStringLiteral("0");
}

QString correctionValue(const QString& cell) {
    const double v = core::val(cell);
    return v > 200 && v < 2900 ? cell : QStringLiteral("1000");
}

QString fanCurrent(const QString& cell) {
    const QString unit = QStringLiteral("_A");
    QString t = cell.isEmpty() ? QStringLiteral("0") : cell;
    // A unit with no number before it counts as empty: "_A" becomes "0" here and "0_A" below.
    if (t.endsWith(unit) && (t.startsWith(u' ') || t.startsWith(u'_') || t.startsWith(u'A'))) t = QStringLiteral("0");
    if (!t.endsWith(unit)) t += unit;
    return t;
}

std::optional<QString> controlNumber(const QString& cell) {
    if (cell.isEmpty()) return QStringLiteral("00");
    const QString two = core::formatText(cell, QStringLiteral("00"));
    // The formatted text is checked too, because "100" is numeric but comes out three digits long.
    if (!core::isNumeric(cell) || !core::isDigits(two, 2)) return std::nullopt;
    return two;
}

}  // namespace settings_ac
