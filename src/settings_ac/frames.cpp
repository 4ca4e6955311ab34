/*
 * Joins the fields of the air-conditioner commands into plain strings without separators, so a
 * field is known by its position alone. Most builders add only a fixed code and leave the layout
 * to unitBody; the two XA builders take a ready unit prefix instead. A read ends after the
 * selection, while a write appends the caller's data unchanged. The builders keep no state and
 * check nothing, so the caller must bring the data in the right length and order.
 */
#include "settings_ac/frames.h"

#include "core/text.h"
#include "settings_ac/block_window.h"

namespace settings_ac {

// Only the group and the selection go through twoDigits; code and data are taken as they come.
// Group "01", code "AGR" and selection "03" give "E101AGR03".
QString unitBody(const QString& grp, const QString& code, const QString& sel, const QString& data) {
    return QStringLiteral("E1") + twoDigits(grp) + code + twoDigits(sel) + data;
}

QString AGR_Body(const QString& grp, const QString& block) { return unitBody(grp, QStringLiteral("AGR"), block); }

// The 48 flags make a body of 57 characters: 2 for "E1", 2 for the group, 3 for the code, 2 for
// the block, then the flags.
QString AGW_Body(const QString& grp, const QString& block, const QString& flags) {
    return unitBody(grp, QStringLiteral("AGW"), block, flags);
}

// The code has four letters, so the page starts one character later than the block or channel of a
// three-letter command.
QString TCNR_Body(const QString& grp, const QString& page) { return unitBody(grp, QStringLiteral("TCNR"), page); }

QString TCNW_Body(const QString& grp, const QString& page, const QString& data) {
    return unitBody(grp, QStringLiteral("TCNW"), page, data);
}

// Bypasses unitBody, which would put "E1" and a group in front, while the unit here may be "E401".
// Unit "E401", command "XA1", slave 5 and value "12" give "E401XA10512".
QString XA_Body(const QString& unit, const QString& command, int n, const QString& value) {
    return unit + command + core::two(n) + value;
}

QString XA7_Body(const QString& unit, int n) { return unit + QStringLiteral("XA7") + core::two(n); }

QString CNR_Body(const QString& grp, const QString& channel) { return unitBody(grp, QStringLiteral("CNR"), channel); }

QString CNW_Body(const QString& grp, const QString& channel, const QString& codes) {
    return unitBody(grp, QStringLiteral("CNW"), channel, codes);
}

QString ACR_Body(const QString& grp, const QString& block) { return unitBody(grp, QStringLiteral("ACR"), block); }

QString ACW_Body(const QString& grp, const QString& block, const QString& codes) {
    return unitBody(grp, QStringLiteral("ACW"), block, codes);
}

QString HCR_Body(const QString& grp, const QString& block) { return unitBody(grp, QStringLiteral("HCR"), block); }

QString HCW_Body(const QString& grp, const QString& block, const QString& codes) {
    return unitBody(grp, QStringLiteral("HCW"), block, codes);
}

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
