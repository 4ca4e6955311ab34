#pragma once
// Settings reads in flight. A settings window's read button records the
// reply it waits for and the group and selection it asked for; the reply is
// filed under that record, whatever the shared block globals say by the time
// it arrives.
//
// A reply names its kind (unit and sub-code) and, in positions 7-8, echoes
// the block or channel of the command; it never names the group (every group
// answers as "E101") nor the half day of the load schedule ("LAR" and "LPR"
// both answer "LD"). So a reply is filed only when every read that may still
// be answered by it asked for the same selection; when two such reads asked
// for different groups or half days, the console cannot tell which one was
// answered and drops the reply rather than guess.
//
// A read waits 5 s for its answer and then gives up, saying so when its
// window still shows what it asked for. A late answer may still come after
// that: the read stays a candidate for 15 s from its send, so that its answer
// is not filed under a newer read of another group or half day.
#include <QString>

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

// How long a read waits for its answer, and how long after its send a late
// answer is still taken for its answer.
inline constexpr std::int64_t kSettingsAnswerMs = 5000;
inline constexpr std::int64_t kSettingsLateMs = 15000;

// The status text of a read given up, and the caption of a register's label.
inline const QString kSettingsReadGivenUp =
    QStringLiteral("  応答がないため読み取りを中止しました　もう一度読み取ってください");
inline const QString kRegisterReadGivenUp = QStringLiteral("応答なし");

// Called by a read button just before it sends its read frame (an answer can
// never overtake its record). A second read of the same selection before the
// first is answered keeps one record, timed from the second.
void Record_Settings_Read(App& app, const QString& replyCode, const SettingsSelection& at);

struct SettingsReadMatch {
    enum class Result {
        Taken,    // `at` is the read it answers, taken out
        Unasked,  // no read of that reply may be answered now
        Unclear,  // reads of different selections may be answered by it; they are all dropped
    };
    Result result = Result::Unasked;
    SettingsSelection at;
};

// The read a reply answers. The reads that may be answered are those of that
// reply sent within the last 15 s; those whose block or channel, as two
// digits, is the echo, when there are any, else all of them.
//
// Wrong when a unit does not echo and its positions 7-8 happen to name the
// block of another waiting read of the same reply (the reply is then filed
// under that block): the echo is what tells two blocks apart.
SettingsReadMatch Take_Settings_Read(App& app, const QString& replyCode, const QString& echo);

}  // namespace core
