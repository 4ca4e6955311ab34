#pragma once
// Slave-log records and the archive they are filed in: the lines of the day
// and month work files, the correction of the current records, and the paths
// of the day, month-folder and month-log copies.
#include <QString>
#include <QStringList>

#include "download/slave_log_frames.h"

namespace download {

inline const QString kKokiDayFile = QStringLiteral("C:\\ZRDAT\\TEMP\\KOKI_DAY.TXT");
inline const QString kKokiMonFile = QStringLiteral("C:\\ZRDAT\\TEMP\\KOKI_MON.TXT");

// "00:00" for slot 0 up to "23:30" for slot 47.
QString halfHourLabel(int slot);

// The four fields of a record as they are written, four characters each.
struct LogFields {
    QString f1, f2, f3, f4;
    bool operator==(const LogFields&) const = default;
};

// An "M" record of the air-conditioner or load family with its correction
// value (1000 = factor 1) and fan current (0.1 A units of ten; 0 for loads),
// limited as the viewers expect.
LogFields correctedRecord(const QString& body, int coef, int fanCurrent);
// An "M" record of a temperature sensor: the four fields as received, a
// missing or non-digit character written as "0".
LogFields rawRecord(const QString& body);
// A "B" record: the first four of the five power digits, then three zero fields.
LogFields powerRecord(const QString& body);
// An "M" record of 16 digits or a "B" record of 5, exactly: anything else
// was damaged on the line.
bool recordWhole(LogFamily f, const QString& body);
// The fields of a record body by family.
LogFields recordFields(LogFamily f, const QString& body, int coef, int fanCurrent);

// Day, label and the four fields, separated by TAB.
QString Koki_Log_Record(int day, int slot, const LogFields& r);
// The month work file's line: a power record keeps only day, label and field 1.
QString monthLogLine(LogFamily f, int day, int slot, const LogFields& r);

// Header lines of the work files: yy/mm/dd and yy/mm.
QString dayHeader(int yy, int mm, int dd);
QString monthHeader(int yy, int mm);

// Archive of a family: the root, the folders a request creates (parent
// first) and the three copies. Every piece is checked: a group that is not
// two digits, or a number out of its range, gives empty paths.
struct LogPlace {
    LogFamily family;
    QString group;  // two digits; families without a group root use "01"
    int yy = 0, mm = 0, ch = 0;
};
QString logRoot(const LogPlace& p);
QStringList logFolders(const LogPlace& p);
QString dayFolderCopy(const LogPlace& p, int dd);
QString monthFolderCopy(const LogPlace& p, int dd);  // empty for a family without one
QString monthLogFile(const LogPlace& p);             // empty for a family without one

}  // namespace download
