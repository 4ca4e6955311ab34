#include "settings_other/frames.h"

namespace settings_other {

QString MPR_Body() { return QStringLiteral("MPR"); }

// The automatic-download switch (record positions 27-29) stays on the console.
QString MPW_Body(const QString& record) { return QStringLiteral("MPW") + record.left(26); }

QString E101CHR_Body() { return QStringLiteral("E101CHR"); }

QString E101CHW_Body(const QString& counts) { return QStringLiteral("E101CHW") + counts; }

}  // namespace settings_other
