#pragma once
// Control temperatures as the temperature range window shows them: sign, two
// whole degrees, point, tenths and "_℃" ("+25.0_℃", "-05.5_℃").
#include <QString>
#include <QStringList>
#include <optional>

namespace settings_ac {

// The text of a temperature in tenths of a degree; zero takes "+".
QString temperatureText(int tenths);

// The text of a reply field: its sign ("+" or "-") and three digits in
// tenths ("-055" -> "-05.5_℃"); nothing for any other field.
std::optional<QString> temperatureFromReply(const QString& field);

// The five characters a whole cell sends ("+25.0"); nothing for an empty or
// partial cell.
std::optional<QString> temperatureField(const QString& cell);

// The value list, warm to cold, each temperature once: coarse steps at the
// ends, tenths from +35.9 to -35.0.
const QStringList& temperatureItems();

inline const QString kTemperatureAccepted = QStringLiteral("+00.0_℃ (一覧の値)");

}  // namespace settings_ac
