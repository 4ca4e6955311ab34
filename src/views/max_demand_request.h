#pragma once
// The daily-maxima request of the maximum demand window and the file it fills.
#include <QString>

namespace views {

// C:\ZRDMLOG\MAXDMD<yy><mm>.TXT, or empty when a piece is not two digits.
QString maxDemandFile(const QString& yy, const QString& mm);

// Days of month mm of year 20yy; February has 29 exactly when yy is a multiple of 4.
int monthDays(int yy, int mm);

// "MXD" k yy mm: k is "1" when yy is a multiple of 4 (the reverse of the day request's flag).
QString mxdBody(const QString& yy, const QString& mm);

}  // namespace views
