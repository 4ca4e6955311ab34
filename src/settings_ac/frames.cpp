#include "settings_ac/frames.h"

#include "core/text.h"
#include "settings_ac/block_window.h"

namespace settings_ac {

QString unitBody(const QString& grp, const QString& code, const QString& sel, const QString& data) {
    return QStringLiteral("E1") + twoDigits(grp) + code + twoDigits(sel) + data;
}

QString AGR_Body(const QString& grp, const QString& block) { return unitBody(grp, QStringLiteral("AGR"), block); }

QString AGW_Body(const QString& grp, const QString& block, const QString& flags) {
    return unitBody(grp, QStringLiteral("AGW"), block, flags);
}

QString TCNR_Body(const QString& grp, const QString& page) { return unitBody(grp, QStringLiteral("TCNR"), page); }

QString TCNW_Body(const QString& grp, const QString& page, const QString& data) {
    return unitBody(grp, QStringLiteral("TCNW"), page, data);
}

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

}  // namespace settings_ac
