/*
 * Turns cell texts into the data part of write frames and the weekday file line. The three Payload
 * builders share joined(), which applies one field rule to the cells in order and stops at the
 * first that fails; the two weekday builders have no failure result.
 */
#include "settings_ac/channel_settings_frames.h"

#include <functional>
#include <optional>

#include "settings_ac/band_cells.h"
#include "settings_ac/frames.h"
#include "settings_ac/temperature_texts.h"

namespace settings_ac {

namespace {
const QString kExecute = QStringLiteral("実行");
const QString kRelease = QStringLiteral("解除");

Payload joined(const QStringList& cells, const std::function<std::optional<QString>(const QString&)>& field) {
    Payload p;
    for (int i = 0; i < cells.size(); ++i) {
        const auto f = field(cells[i]);
        // The data gathered so far is dropped, so a failed payload holds the index and no partial
        // text.
        if (!f) return {QString(), i};
        p.data += *f;
    }
    return p;
}
}  // namespace

QString weekdayLine(const QStringList& days) {
    QString line;
    for (const QString& d : days) line += d.size() == 2 ? d : kRelease;
    return line;
}

QString HSW_Data(const QStringList& days) {
    QString flags;
    // A two-character word other than 実行 is kept by weekdayLine() but becomes 0 here.
    for (const QString& d : days) flags += d == kExecute ? u'1' : u'0';
    return flags;
}

Payload SNW_Data(const QStringList& cells) {
    return joined(cells, [](const QString& c) { return bandDigits(c, kMonthDay); });
}

Payload ZNW_Data(const QStringList& cells) {
    return joined(cells, [](const QString& c) { return bandDigits(c, kHourMinute); });
}

Payload TMW_Data(const QStringList& cells) { return joined(cells, temperatureField); }

}  // namespace settings_ac
