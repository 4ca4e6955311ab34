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

QString ONR_Body(const QString& grp, const QString& block) { return unitBody(grp, QStringLiteral("ONR"), block); }
QString ONW_Body(const QString& grp, const QString& block, const QString& flags) {
    return unitBody(grp, QStringLiteral("ONW"), block, flags);
}
QString AFR_Body(const QString& grp, const QString& block) { return unitBody(grp, QStringLiteral("AFR"), block); }
QString AFW_Body(const QString& grp, const QString& block, const QString& flags) {
    return unitBody(grp, QStringLiteral("AFW"), block, flags);
}
QString HSR_Body(const QString& grp, const QString& ch) { return unitBody(grp, QStringLiteral("HSR"), ch); }
QString HSW_Body(const QString& grp, const QString& ch, const QString& flags) {
    return unitBody(grp, QStringLiteral("HSW"), ch, flags);
}
QString SNR_Body(const QString& grp, const QString& ch) { return unitBody(grp, QStringLiteral("SNR"), ch); }
QString SNW_Body(const QString& grp, const QString& ch, const QString& digits) {
    return unitBody(grp, QStringLiteral("SNW"), ch, digits);
}
QString ZNR_Body(const QString& grp, const QString& ch) { return unitBody(grp, QStringLiteral("ZNR"), ch); }
QString ZNW_Body(const QString& grp, const QString& ch, const QString& digits) {
    return unitBody(grp, QStringLiteral("ZNW"), ch, digits);
}
QString TMR_Body(const QString& grp, const QString& ch) { return unitBody(grp, QStringLiteral("TMR"), ch); }
QString TMW_Body(const QString& grp, const QString& ch, const QString& temperatures) {
    return unitBody(grp, QStringLiteral("TMW"), ch, temperatures);
}

}  // namespace settings_ac
