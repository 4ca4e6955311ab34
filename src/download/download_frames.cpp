// Every demand request the console sends, built here and nowhere else.
#include "core/services.h"
#include "download/services.h"
#include "link/services.h"

namespace download {

using core::two;

namespace {
QByteArray frameOf(const QString& body) { return mlink::Master_Frame(body); }
}  // namespace

// Gives "0" for a leap year and "1" otherwise: 24 gives "0", 25 gives "1". The plain yy % 4 test
// holds for 2000 to 2099, the century the day archive writes as Y20.
QString Year_Flag(int yy) { return yy % 4 == 0 ? QStringLiteral("0") : QStringLiteral("1"); }

int Month_Length(int yy, int mm) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Months outside 1 to 12 leave here with 0, which keeps the index mm - 1 within the table.
    if (mm < 1 || mm > 12) return 0;
    return mm == 2 && yy % 4 == 0 ? 29 : kDays[mm - 1];
}

QByteArray Dmnd_Month_Req(const QString& flag, int yy, int mm) {
    // The caller supplies the flag, while the day request works it out itself. Flag "0" with 24
    // and 12 gives the body DMM0241201.
    return frameOf(QStringLiteral("DMM") + flag + two(yy) + two(mm) + QStringLiteral("01"));
}

QByteArray Dmnd_Day_Req(int yy, int mm, int dd) {
    return frameOf(QStringLiteral("DMD") + Year_Flag(yy) + two(yy) + two(mm) + two(dd));
}

QByteArray Relay_Month_Req(int yy, int mm) {
    return frameOf(QStringLiteral("LDOYM1") + two(yy) + two(mm) + QStringLiteral("01"));
}

QByteArray Relay_Day_Req(int yy, int mm, int dd) {
    return frameOf(QStringLiteral("LDOYD") + Year_Flag(yy) + two(yy) + two(mm) + two(dd));
}

QByteArray Max_Dmnd_Req(int yy, int mm) {
    // This flag runs opposite to Year_Flag: a leap year sends "1" here, so that function cannot
    // stand in for it.
    return frameOf(QStringLiteral("MXD") + (yy % 4 == 0 ? QStringLiteral("1") : QStringLiteral("0")) + two(yy) +
                   two(mm));
}

QByteArray Stop_Req() { return frameOf(QStringLiteral("FN")); }

QString Dmday_Archive(int yy, int mm, int dd) {
    // Out-of-range parts give an empty path. The day limit is 31 whatever the month; 24, 12, 15
    // gives C:\ZRDMDAY\Y2024\M12\DMDAY15.TXT.
    if (yy < 0 || yy > 99 || mm < 1 || mm > 12 || dd < 1 || dd > 31) return {};
    return QStringLiteral("C:\\ZRDMDAY\\Y20") + two(yy) + QStringLiteral("\\M") + two(mm) + QStringLiteral("\\DMDAY") +
           two(dd) + QStringLiteral(".TXT");
}

QString Dmnd_Month_Archive(int yy, int mm) {
    if (yy < 0 || yy > 99 || mm < 1 || mm > 12) return {};
    return QStringLiteral("C:\\ZRDMLOG\\DMD") + two(yy) + two(mm) + QStringLiteral(".TXT");
}

QString MaxDmnd_Archive(int yy, int mm) {
    if (yy < 0 || yy > 99 || mm < 1 || mm > 12) return {};
    return QStringLiteral("C:\\ZRDMLOG\\MAXDMD") + two(yy) + two(mm) + QStringLiteral(".TXT");
}

}  // namespace download
