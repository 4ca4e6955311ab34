#pragma once
// The archive files a transfer should leave, built from the simulated master
// unit's model and the filing rules written out plainly here, never from the
// console's own code: what the tests compare the console's files against.
#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "sim/demand_download.h"
#include "sim/slave_logs.h"
#include "support/slave_log_model.h"

namespace simmodel {

inline QByteArray two(int v) { return QByteArray::number(v).rightJustified(2, '0'); }
inline QByteArray label(int slot) { return two(slot / 2) + (slot % 2 ? ":30" : ":00"); }

// DMDAYdd.TXT: slot, demand, energy, alarm.
inline QByteArray demandDayFile(const QDate& day, int halfHours, const QByteArray& targets) {
    QByteArray out;
    for (int s = 0; s < halfHours; ++s) {
        const sim::DemandRecord r = sim::demandRecord(day, s, targets);
        out += two(s) + '\t' + QByteArray::number(r.demand).rightJustified(6, '0') + '\t' +
               QByteArray::number(r.energy).rightJustified(6, '0') + '\t' + r.alarm + "\r\n";
    }
    return out;
}

// DMDyymm.TXT: date and label in front of each day line.
inline QByteArray demandMonthFile(int year, int month, int days, int lastSlots, const QByteArray& targets) {
    QByteArray out;
    for (int d = 1; d <= days; ++d) {
        const QDate day(year, month, d);
        const QByteArray date = two(year % 100) + '/' + two(month) + '/' + two(d);
        for (const QByteArray& line : demandDayFile(day, d == days ? lastSlots : 48, targets).split('\n')) {
            if (line.isEmpty()) continue;
            out += date + '\t' + label(line.left(2).toInt()) + line.mid(2) + '\n';
        }
    }
    return out;
}

// MAXDMDyymm.TXT: date, time and value of each day's maximum.
inline QByteArray maximaFile(int year, int month, int days, const QByteArray& targets) {
    QByteArray out;
    for (int d = 1; d <= days; ++d) {
        const QByteArray mx = sim::maxDemandBody(QDate(year, month, d), targets);
        out += two(year % 100) + '/' + two(month) + '/' + two(d) + '\t' + mx.mid(3, 2) + ':' + mx.mid(5, 2) + '\t' +
               mx.mid(7, 6) + "\r\n";
    }
    return out;
}

// The four fields of a slave-log record as filed. Currents: fan current off,
// the correction value applied (halves upward), limits on currents and times.
// Temperatures as received; power: the first four of five digits.
enum class Kind { Aircon, Temperature, Load, Power };
inline QByteArray unitOp(Kind k) {
    switch (k) {
        case Kind::Temperature: return "E101TL";
        case Kind::Load: return "E401GL";
        case Kind::Power: return "E201GP";
        default: return "E101GL";
    }
}
inline QString logFields(Kind k, const QByteArray& body, int coef, int fan) {
    auto d4 = [](int v) { return QString::number(v).rightJustified(4, u'0'); };
    if (k == Kind::Power) {
        const int v = body.mid(1, 5).toInt();
        return (v > 99000 ? QStringLiteral("0000") : QString::fromLatin1(body.mid(1, 4))) +
               QStringLiteral("\t0000\t0000\t0000");
    }
    auto f = [&](int i) { return body.mid(1 + 4 * i, 4).toInt(); };
    if (k == Kind::Temperature) return QStringList{d4(f(0)), d4(f(1)), d4(f(2)), d4(f(3))}.join(u'\t');
    // Air-conditioners and loads share one correction; loads have no fan current.
    return testkit::correctedFields(body, coef, k == Kind::Load ? 0 : fan);
}

// A day file of channel `ch`: header yy/mm/dd, then the records.
inline QStringList logDayLines(Kind k, int ch, const QDate& d, int records, int coef, int fan) {
    QStringList out{QString::fromLatin1(two(d.year() % 100) + '/' + two(d.month()) + '/' + two(d.day()))};
    for (int s = 0; s < records; ++s)
        out << QString::fromLatin1(two(d.day()) + '\t' + label(s) + '\t') +
                   logFields(k, sim::slaveLogRecord(unitOp(k), ch, d, s), coef, fan);
    return out;
}
inline QByteArray crlf(const QStringList& lines) {
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

}  // namespace simmodel
