/*
 * Builds the archive files that a month of slave logs should leave, as paths with their exact
 * bytes. For each day the simulator's half-hour records are corrected one by one into text lines;
 * the day's text is listed under two folders, and its lines are also gathered for the month file.
 * The list therefore holds two entries per day and MnLog.TXT last, 61 for 30 days.
 */
#include "support/slave_log_model.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "sim/slave_logs.h"

namespace testkit {

namespace {

QString d2(int v) { return QString::number(v).rightJustified(2, u'0'); }
// Slots count half hours from midnight: slot 27 is 13:30.
QString label(int slot) { return d2(slot / 2) + (slot % 2 ? QStringLiteral(":30") : QStringLiteral(":00")); }
QByteArray crlf(const QStringList& lines) {
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

}  // namespace

QString correctedFields(const QByteArray& body, int coef, int fan) {
    auto f = [&](int i) { return body.mid(1 + 4 * i, 4).toInt(); };
    // The fan share comes off first and cannot push the value below 0. With fan 1 and coef 1100,
    // 105 becomes 95, then 104.5, which rounds up to 105.
    auto scale = [&](int v) { return static_cast<int>(std::floor(std::max(0, v - fan * 10) * coef / 1000.0 + 0.5)); };
    auto d4 = [](int v) { return QString::number(v).rightJustified(4, u'0'); };
    const QString rest = QStringLiteral("0000\t0000\t0000\t1800");
    if (f(0) > 9000) return rest;
    const int a = f(0) >= 3 ? scale(f(0)) : 0;
    if (a < 10) return rest;
    const int raw2 = f(1) < 8 ? 0 : f(1);
    // The corrected first current is compared with the second one still uncorrected. With coef
    // 1000 and fan 5, raw values 100 and 60 give a = 50, and as 50 < 60, b is 50 too, not the 10
    // that scaling 60 would give.
    const int b = a < raw2 ? a : scale(raw2);
    auto time = [](int v) { return v > 3000 ? 0 : v > 1750 ? 1800 : v; };
    // Only the fourth field has a lower limit: 99 becomes 0 here but stays 0099 in the third.
    int rest4 = time(f(3));
    if (rest4 < 100) rest4 = 0;
    return QStringList{d4(a), d4(b), d4(time(f(2))), d4(rest4)}.join(u'\t');
}

QList<ArchiveFile> expectedLogMonth(const QByteArray& unitOp, const QString& root, int ch, int yyyy, int mm,
                                    int days, int lastDayRecords, int coef, int fan) {
    const QString year = root + QStringLiteral("\\Y") + QString::number(yyyy) + u'\\';
    const QString cc = QStringLiteral("CH") + d2(ch);
    QList<ArchiveFile> out;
    QStringList month{d2(yyyy % 100) + u'/' + d2(mm)};
    for (int d = 1; d <= days; ++d) {
        const QDate date(yyyy, mm, d);
        QStringList lines{d2(yyyy % 100) + u'/' + d2(mm) + u'/' + d2(d)};
        for (int s = 0; s < (d == days ? lastDayRecords : 48); ++s)
            lines << d2(d) + u'\t' + label(s) + u'\t' +
                         correctedFields(sim::slaveLogRecord(unitOp, ch, date, s), coef, fan);
        out.append({year + QStringLiteral("DAY\\") + cc + QStringLiteral("\\m") + d2(mm) + u'd' + d2(d) +
                        QStringLiteral(".TXT"),
                    crlf(lines)});
        out.append({year + u'M' + d2(mm) + u'\\' + cc + QStringLiteral("\\DAY") + d2(d) + QStringLiteral(".TXT"),
                    crlf(lines)});
        // The day's own date heading is left out, since the month file starts with a single yy/mm
        // heading.
        month += lines.mid(1);
    }
    out.append({year + u'M' + d2(mm) + u'\\' + cc + QStringLiteral("\\MnLog.TXT"), crlf(month)});
    return out;
}

}  // namespace testkit
