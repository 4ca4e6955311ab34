#include "settings_other/frames.h"

#include "settings_ac/services.h"

namespace settings_other {

QString MPR_Body() { return QStringLiteral("MPR"); }

// The automatic-download switch (record positions 27-29) stays on the console.
QString MPW_Body(const QString& record) { return QStringLiteral("MPW") + record.left(26); }

QString E101CHR_Body() { return QStringLiteral("E101CHR"); }

QString E101CHW_Body(const QString& counts) { return QStringLiteral("E101CHW") + counts; }

QString loadBody(const QString& code, const QString& block, const QString& data) {
    return QStringLiteral("E401") + code + settings_ac::twoDigits(block) + data;
}

}  // namespace settings_other
