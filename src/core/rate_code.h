#pragma once
// The two-digit control-rate code of the air-conditioner slaves and the cell
// texts the settings windows show for it. Both directions rest on one table.
#include <QString>
#include <optional>

namespace core {

class App;

// Cell text ("休止", "35 _%", "15 _秒", "100_秒") -> two-digit code. Nothing when
// the text gives no two-digit code (empty, unknown, out of range): a writer
// must not send a payload shifted by a short or long code.
std::optional<QString> encodeContRate(const QString& cellText);

// Code -> cell text. `weekday`: the weekday-rate table, where 00 and 99 are
// percentages; `percent`: the percent column, where 01-09 are percentages too
// (00, 99 and the longer times read as in the plain table).
QString decodeContRate(const QString& code, bool weekday, bool percent);

// The common-module forms over the work globals. Encode: Cont_Rate holds the
// number part (first three characters), Cont_Rate_Unit the fifth character;
// afterwards Cont_Rate holds the code, or "" with false when there is none.
bool Encode_Cont_Rate(App& app);
// Decode: Cont_Rate in place; weekday mode while Rcv_Sub is "HC", percent
// while Cont_Rate_Pct is "1".
void Decode_Cont_Rate(App& app);

}  // namespace core
