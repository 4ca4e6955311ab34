/*
 * Converts between tenths of a degree, reply fields and grid cells. The two parsers return nothing
 * unless the whole text fits, so a partial value yields no text.
 */
#include "settings_ac/temperature_texts.h"

#include <cstdlib>

#include "core/text.h"

namespace settings_ac {

namespace {
const QString kUnit = QStringLiteral("_℃");

// The sign comes separately because integer division loses it: -5 has 0 whole degrees and must
// read "-00.5_℃". tenths must not be negative.
QString withSign(QChar sign, int tenths) {
    return sign + QStringLiteral("%1.%2").arg(tenths / 10, 2, 10, QLatin1Char('0')).arg(tenths % 10) + kUnit;
}
}  // namespace

QString temperatureText(int tenths) { return withSign(tenths < 0 ? u'-' : u'+', std::abs(tenths)); }

std::optional<QString> temperatureFromReply(const QString& field) {
    if (field.size() != 4 || (field[0] != u'+' && field[0] != u'-') || !core::isDigits(field.mid(1), 3))
        return std::nullopt;
    return withSign(field[0], field.mid(1).toInt());
}

std::optional<QString> temperatureField(const QString& cell) {
    if (cell.size() != 7 || (cell[0] != u'+' && cell[0] != u'-') || !core::isDigits(cell.mid(1, 2), 2) ||
        cell[3] != u'.' || !core::isDigits(cell.mid(4, 1), 1) || cell.mid(5) != kUnit)
        return std::nullopt;
    return cell.left(5);
}

const QStringList& temperatureItems() {
    static const QStringList items = [] {
        // From, to and step in tenths, warm to cold.
        struct Run {
            int from, to, step;
        };
        // Each run starts one of its own steps below the end of the run before, as 368 after 370,
        // so no value repeats.
        const Run runs[] = {{400, 370, 5},   {368, 360, 2},   {359, -350, 1},
                            {-352, -360, 2}, {-365, -460, 5}, {-470, -500, 10}};
        QStringList out;
        for (const Run& r : runs)
            for (int t = r.from; t >= r.to; t -= r.step) out << temperatureText(t);
        return out;
    }();
    return items;
}

}  // namespace settings_ac
