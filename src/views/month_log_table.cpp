#include "views/month_log_table.h"

#include "core/services.h"

namespace views {

Form14::Form14(core::App& app)
    : LogTableWindow(app, {Number, QStringLiteral("月間子機ﾃﾞｰﾀの表示"), 31, 1700, QStringLiteral("日 時刻"), true}) {}

QString Form14::dateLabel(const QString& header) const {
    return core::mid(header, 1, 2) + QStringLiteral("年") + core::mid(header, 4, 2) + QStringLiteral("月");
}

QString Form14::channelLabel(const QString& cc) const { return QStringLiteral("機械番号： CH_") + cc; }

QString Form14::secondsText(const QString& field) const {
    return core::formatText(field, QStringLiteral("0000")) + QStringLiteral("_sec");
}

// The record's own day and time: a short month shifts later records up past
// the fixed labels, and this shows where each one belongs.
void Form14::timeCell(int row, const QString& line) {
    MSFlexGrid1.setTextMatrix(row, 0, core::mid(line, 1, 2) + QStringLiteral("\t日: ") + core::mid(line, 4, 5) + u'\t');
}

}  // namespace views
