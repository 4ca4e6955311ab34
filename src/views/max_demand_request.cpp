/*
 * Turns a two-digit year and month into the maxima file path, the request text and the month's
 * length.
 */
#include "views/max_demand_request.h"

#include "core/text.h"

namespace views {

QString maxDemandFile(const QString& yy, const QString& mm) {
    if (!core::isDigits(yy, 2) || !core::isDigits(mm, 2)) return {};
    return QStringLiteral("C:\\ZRDMLOG\\MAXDMD%1%2.TXT").arg(yy, mm);
}

int monthDays(int yy, int mm) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // This check also keeps the table index within 0 to 11.
    if (mm < 1 || mm > 12) return 0;
    return mm == 2 && yy % 4 == 0 ? 29 : kDays[mm - 1];
}

QString mxdBody(const QString& yy, const QString& mm) {
    // Year 12, month 02 gives "MXD11202"; year 11 gives "MXD01102".
    const bool leap = static_cast<int>(core::val(yy)) % 4 == 0;
    return QStringLiteral("MXD") + (leap ? u'1' : u'0') + yy + mm;
}

}  // namespace views
