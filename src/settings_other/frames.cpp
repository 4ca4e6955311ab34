/*
 * Builds command bodies by joining a fixed command word and its arguments. Block numbers pass
 * through twoDigits(), while records, flags and dates go in as they come. Lengths are not checked
 * here, so callers must pass strings of the full length their command needs.
 */
#include "settings_other/frames.h"

#include "settings_ac/services.h"

namespace settings_other {

QString MPR_Body() { return QStringLiteral("MPR"); }

// The automatic-download switch (record positions 27-29) stays on the console.
QString MPW_Body(const QString& record) { return QStringLiteral("MPW") + record.left(26); }

QString E101CHR_Body() { return QStringLiteral("E101CHR"); }

QString E101CHW_Body(const QString& counts) { return QStringLiteral("E101CHW") + counts; }

QString PCTR_Body() { return QStringLiteral("PCTR"); }

QString PCTW_Body(const QString& record) { return QStringLiteral("PCTW") + record; }

QString JGOY_Body(const QString& dateTime) { return QStringLiteral("JGOY") + dateTime; }

QString E201SKPR_Body(const QString& block) { return QStringLiteral("E201SKPR") + settings_ac::twoDigits(block); }

QString E201SKPW_Body(const QString& block, const QString& flags) {
    return QStringLiteral("E201SKPW") + settings_ac::twoDigits(block) + flags;
}

QString E401SKR_Body(const QString& block) { return QStringLiteral("E401SKR") + settings_ac::twoDigits(block); }

QString E401SKW_Body(const QString& block, const QString& flags) {
    return QStringLiteral("E401SKW") + settings_ac::twoDigits(block) + flags;
}

// Code "LCR" with block "3" and no data gives "E401LCR03". A read leaves the data empty, so its
// body ends after the block; a write appends its codes there.
QString loadBody(const QString& code, const QString& block, const QString& data) {
    return QStringLiteral("E401") + code + settings_ac::twoDigits(block) + data;
}

}  // namespace settings_other
