/*
 * Supplies the wording that the one-day log table adds to LogTableWindow: its title settings, the
 * date and channel captions and the seconds text.
 */
#include "views/day_log_table.h"

#include "core/services.h"

namespace views {

Form15::Form15(core::App& app)
    : LogTableWindow(app, {Number, QStringLiteral("一日子機ﾃﾞｰﾀの表示"), 1, 1705, QStringLiteral("時刻"), false}) {}

// Positions 3 and 6 are skipped as separators: 25/01/14 gives 25年01月14日.
QString Form15::dateLabel(const QString& header) const {
    return core::mid(header, 1, 2) + QStringLiteral("年") + core::mid(header, 4, 2) + QStringLiteral("月") +
           core::mid(header, 7, 2) + QStringLiteral("日");
}

QString Form15::channelLabel(const QString& cc) const {
    return (temperature() ? QStringLiteral("温度子機番号： CH_") : QStringLiteral("空調子機番号： CH_")) + cc;
}

// The seconds as they stand in the file.
QString Form15::secondsText(const QString& field) const { return field + QStringLiteral("_sec"); }

}  // namespace views
