#pragma once
// Settings reads in flight. A settings window's read button records the
// reply it waits for and the group and selection it asked for; the reply is
// filed under that record, whatever the shared block globals say by the time
// it arrives. The reply's positions 7-8 echo the block or channel of the
// command and pick the record first; failing that, the oldest read of the
// same reply takes it. A reply that no read of its kind waits for is not filed.
#include <QString>
#include <optional>

#include "core/globals_settings.h"

namespace core {

class App;

// Replies a read waits for (unit and sub-code).
namespace reply {
inline const QString AlarmOrder = QStringLiteral("E101AG");       // "AGR"
inline const QString ControlOnOff = QStringLiteral("E101ON");     // "ONR"
inline const QString AlarmOnOff = QStringLiteral("E101AF");       // "AFR"
inline const QString AlarmRates = QStringLiteral("E101AC");       // "ACR"
inline const QString ControlRates = QStringLiteral("E101CN");     // "CNR"
inline const QString SeasonBands = QStringLiteral("E101SN");      // "SNR"
inline const QString TimeBands = QStringLiteral("E101ZN");        // "ZNR"
inline const QString WeekdayOnOff = QStringLiteral("E101HS");     // "HSR"
inline const QString WeekdayRates = QStringLiteral("E101HC");     // "HCR"
inline const QString TempRanges = QStringLiteral("E101TM");       // "TMR"
inline const QString ChannelRegister = QStringLiteral("E101TC");  // "TCNR"
inline const QString PowerSkip = QStringLiteral("E201SK");        // "SKPR"
inline const QString LoadSchedule = QStringLiteral("E401LD");     // "LAR" / "LPR"
inline const QString LoadAlarmOrder = QStringLiteral("E401LG");   // "LGR"
inline const QString LoadRates = QStringLiteral("E401LC");        // "LCR"
inline const QString LoadSkip = QStringLiteral("E401SK");         // "SKR"
}  // namespace reply

// Called by a read button just before it sends its read frame (an answer can
// never overtake its record). A second read of the same selection before the
// first is answered keeps one record.
void Record_Settings_Read(App& app, const QString& replyCode, const SettingsSelection& at);

// The record a reply answers, taken out: the oldest read of that reply whose
// block or channel, as two digits, is the echo, else the oldest read of that
// reply. Nothing when no read of that reply waits.
std::optional<SettingsSelection> Take_Settings_Read(App& app, const QString& replyCode, const QString& echo);

}  // namespace core
