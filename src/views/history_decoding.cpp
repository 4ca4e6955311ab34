/*
 * Cuts one fixed-position history record into three display texts. decodeRireki builds the number
 * and date alike for every kind, then the kind picks the time layout and the helper that reads the
 * event field.
 */
#include "views/history_decoding.h"

#include "core/text.h"

namespace views {

using core::mid;

namespace {

// A code other than ON or OF is shown as it stands in the record.
QString powerEvent(const QString& rec) {
    const QString s = mid(rec, 12, 2);
    if (s == QLatin1String("ON")) return QStringLiteral("電源再投入");
    if (s == QLatin1String("OF")) return QStringLiteral("停電 発生");
    return s;
}

// Each level reached shows its name; one not reached keeps its place in blanks.
QString alarmEvent(const QString& rec) {
    QString out;
    out += mid(rec, 12, 2) == QLatin1String("A1") ? QStringLiteral("注意,") : QString(4, u' ');
    out += mid(rec, 14, 2) == QLatin1String("A2") ? QStringLiteral("警戒,") : QString(7, u' ');
    out += mid(rec, 16, 2) == QLatin1String("A3") ? QStringLiteral("限界") : QString(6, u' ');
    return out;
}

// The change codes name the settings command that was written.
QString changeEvent(const QString& rec) {
    // Indexed by letter, B for the first entry to K for the tenth, so the order must not change.
    // Other characters are skipped: "B K" gives "AG,HC,".
    static const char* kCodes[] = {"AG,", "ON,", "AF,", "CN,", "AC,", "SN,", "CH,", "ZN,", "HS,", "HC,"};
    QString out;
    for (QChar c : mid(rec, 11, 5)) {
        if (c >= u'B' && c <= u'K') out += QString::fromLatin1(kCodes[c.unicode() - u'B']);
    }
    return out;
}

// Two blanks mean no channel: "03" followed by blanks gives "CH_03 ".
QString channelEvent(const QString& rec) {
    const QString a = mid(rec, 12, 2), b = mid(rec, 14, 2);
    const QString blank = QStringLiteral("  ");
    return (a == blank ? QStringLiteral(" ") : QStringLiteral("CH_") + a) +
           (b == blank ? QStringLiteral(" ") : QStringLiteral(" : CH_") + b);
}

}  // namespace

std::array<QString, 3> decodeRireki(const QString& kind, const QString& rec, int row) {
    std::array<QString, 3> cols;
    cols[0] = core::two(row) + QStringLiteral("_ ") + mid(rec, 2, 2) + u'/' + mid(rec, 4, 2) + u'/' + mid(rec, 6, 2);
    // Kind 4 has no minutes: position 10 is a flag and the change codes start at 11, so it returns
    // before the hour:minute reading below.
    if (kind == QLatin1String("4")) {
        cols[1] = mid(rec, 8, 2) + QStringLiteral("時:") + (mid(rec, 10, 1) == QLatin1String("A") ? QStringLiteral("目票") : QString());
        cols[2] = changeEvent(rec);
        return cols;
    }
    cols[1] = mid(rec, 8, 2) + u':' + mid(rec, 10, 2);
    if (kind == QLatin1String("1")) cols[2] = powerEvent(rec);
    if (kind == QLatin1String("2")) cols[2] = alarmEvent(rec);
    if (kind == QLatin1String("5")) cols[2] = channelEvent(rec);
    return cols;
}

}  // namespace views
