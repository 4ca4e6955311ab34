#include "settings_ac/frames.h"

#include "settings_ac/block_window.h"

namespace settings_ac {

QString unitBody(const QString& grp, const QString& code, const QString& sel, const QString& data) {
    return QStringLiteral("E1") + twoDigits(grp) + code + twoDigits(sel) + data;
}

QString AGR_Body(const QString& grp, const QString& block) { return unitBody(grp, QStringLiteral("AGR"), block); }

QString AGW_Body(const QString& grp, const QString& block, const QString& flags) {
    return unitBody(grp, QStringLiteral("AGW"), block, flags);
}

}  // namespace settings_ac
