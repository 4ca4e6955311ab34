/*
 * Turns received record bodies into four-character fields, writes those as TAB-separated work file
 * lines, and names the archive files the lines are copied to. The transfer first checks a body
 * with recordWhole, then recordFields picks the reading by the family's descriptor. The path
 * functions share one validity check and answer an unusable place with an empty path, which the
 * transfer's copy step takes as nothing to file.
 */
#include "download/slave_log_records.h"

#include "core/text.h"

namespace download {

using core::two;

namespace {

constexpr int kZeroAbove = 9000;  // field 1 above it: the whole record is void
constexpr int kNoiseBelow = 3;    // field 1 below it counts as no current
constexpr int kRestBelow = 10;    // corrected field 1 below it: the channel rests
constexpr int kField2Below = 8;
// Both time limits are in seconds; a half hour has 1800.
constexpr int kTimeVoidAbove = 3000;
constexpr int kTimeFullAbove = 1750;
constexpr int kRestTimeBelow = 100;
constexpr double kCoefUnit = 1000.0;
constexpr int kFanFactor = 10;

const QString kZero = QStringLiteral("0000");
const QString kFull = QStringLiteral("1800");

// The fields are digits only by now (core::digitsAt), so their value is read directly.
long long value(const QString& field) {
    long long v = 0;
    for (QChar c : field) v = v * 10 + (c.unicode() - u'0');
    return v;
}

// Fan current off, then the correction value: four digits, halves upward.
QString scaled(const QString& field, int coef, int fanCurrent) {
    // With fan current 2 and correction 1100, "0520" becomes (520 - 20) * 1100 / 1000 = 550,
    // written "0550". A negative difference is set to 0, since value() could not read a minus sign
    // back.
    long long d = value(field) - static_cast<long long>(fanCurrent) * kFanFactor;
    if (d < 0) d = 0;
    return core::format(static_cast<double>(d) * coef / kCoefUnit, QStringLiteral("0000"));
}

// Control and rest seconds: beyond any half hour is void, nearly all of it is all of it.
QString limitedTime(const QString& field) {
    long long v = value(field);
    // The void test must come first, or an impossible time would turn into a full half hour. 3001
    // gives 0, 1751 gives 1800, and 1750 stays.
    if (v > kTimeVoidAbove) v = 0;
    if (v > kTimeFullAbove) v = 1800;
    return core::format(static_cast<double>(v), QStringLiteral("0000"));
}

}  // namespace

// Slot 13 gives "06:30".
QString halfHourLabel(int slot) {
    if (slot < 0 || slot > 47) return {};
    return two(slot / 2) + (slot % 2 ? QStringLiteral(":30") : QStringLiteral(":00"));
}

LogFields correctedRecord(const QString& rawBody, int coef, int fanCurrent) {
    QString body = rawBody;
    LogFields r;
    // Character 1 is the record code, so the fields start at positions 2, 6, 10 and 14.
    const long long raw1 = value(core::digitsAt(body, 2, 4));
    if (raw1 > kZeroAbove) {
        body = QString(20, u'0');
        r.f1 = kZero;
    } else if (raw1 >= kNoiseBelow) {
        r.f1 = scaled(core::digitsAt(body, 2, 4), coef, fanCurrent);
    } else {
        r.f1 = kZero;
    }
    // Judged after the correction: a raw 25 with fan current 2 and factor 1 leaves 5, so the
    // channel rests. The other received fields are then ignored, and the rest time is the whole
    // half hour.
    if (value(r.f1) < kRestBelow) return {kZero, kZero, kZero, kFull};

    QString f2 = core::digitsAt(body, 6, 4);
    if (value(f2) < kField2Below) f2 = kZero;
    // Field 2 is compared as received with the corrected field 1. With field 1 at 550, fan current
    // 2 and correction 1100, a received 600 becomes "0550" and a received 300 becomes "0308".
    r.f2 = value(r.f1) < value(f2) ? r.f1 : scaled(f2, coef, fanCurrent);
    r.f3 = limitedTime(core::digitsAt(body, 10, 4));
    r.f4 = limitedTime(core::digitsAt(body, 14, 4));
    if (value(r.f4) < kRestTimeBelow) r.f4 = kZero;
    return r;
}

LogFields rawRecord(const QString& body) {
    return {core::digitsAt(body, 2, 4), core::digitsAt(body, 6, 4), core::digitsAt(body, 10, 4), core::digitsAt(body, 14, 4)};
}

LogFields powerRecord(const QString& body) {
    QString v = core::digitsAt(body, 2, 5);
    // Tested on all five digits before the cut to four: 99001 is void, while 99000 is kept as
    // "9900".
    if (value(v) > 99000) v = QStringLiteral("00000");
    return {v.left(4), kZero, kZero, kZero};
}

bool recordWhole(LogFamily f, const QString& body) {
    const bool power = familyInfo(f).recordCode == 'B';
    const int digits = power ? 5 : 16;
    // The extra character is the record code, which is not checked here; Rcv_Log_Data compares it
    // before calling.
    return body.size() == digits + 1 && core::isDigits(body.mid(1), digits);
}

// The fan current is passed as 0 for loads, so only their correction value applies. A correction
// value of 0 brings field 1 to zero, and the record comes out as resting.
LogFields recordFields(LogFamily f, const QString& body, int coef, int fanCurrent) {
    const LogFamilyInfo& d = familyInfo(f);
    if (d.recordCode == 'B') return powerRecord(body);
    if (!d.corrected) return rawRecord(body);
    return correctedRecord(body, coef, d.fanCurrent ? fanCurrent : 0);
}

QString Koki_Log_Record(int day, int slot, const LogFields& r) {
    return QStringList{two(day), halfHourLabel(slot), r.f1, r.f2, r.f3, r.f4}.join(u'\t');
}

QString monthLogLine(LogFamily f, int day, int slot, const LogFields& r) {
    if (f == LogFamily::Power) return QStringList{two(day), halfHourLabel(slot), r.f1}.join(u'\t');
    return Koki_Log_Record(day, slot, r);
}

QString dayHeader(int yy, int mm, int dd) { return two(yy) + u'/' + two(mm) + u'/' + two(dd); }
QString monthHeader(int yy, int mm) { return two(yy) + u'/' + two(mm); }

namespace {

// Keeps each path piece at its fixed width of two digits; the group must be digits because it goes
// into the path as text.
bool valid(const LogPlace& p) {
    return core::isDigits(p.group, 2) && p.yy >= 0 && p.yy <= 99 && p.mm >= 1 && p.mm <= 12 && p.ch >= 1 &&
           p.ch <= 99;
}

// Callers check valid() first, because logRoot would be empty here and leave a path without its
// drive.
QString year(const LogPlace& p) { return logRoot(p) + QStringLiteral("\\Y20") + two(p.yy); }
QString chFolder(int ch) { return QStringLiteral("\\CH") + two(ch); }
QString monthFolder(const LogPlace& p) { return year(p) + QStringLiteral("\\M") + two(p.mm) + chFolder(p.ch); }

}  // namespace

QString logRoot(const LogPlace& p) {
    if (!valid(p)) return {};
    const LogFamilyInfo& d = familyInfo(p.family);
    // With group "03", aircon logs go under C:\GRP03\ZR1 but power logs under C:\GRP01\ZR2.
    const QString group = d.groupRoot ? p.group : QStringLiteral("01");
    return QStringLiteral("C:\\GRP") + group + u'\\' + QLatin1String(d.kind);
}

QStringList logFolders(const LogPlace& p) {
    if (!valid(p)) return {};
    // Keeps the first two parts of the root, such as C:\GRP01.
    const QString grp = logRoot(p).section(u'\\', 0, 1);
    const QString y = year(p);
    const QString m = y + QStringLiteral("\\M") + two(p.mm);
    return {grp, y, y + QStringLiteral("\\DAY"), y + QStringLiteral("\\DAY") + chFolder(p.ch), m, m + chFolder(p.ch)};
}

// Day 9 of March for channel 5 ends in \DAY\CH05\m03d09.TXT. The month is in the name because this
// folder holds the whole year.
QString dayFolderCopy(const LogPlace& p, int dd) {
    if (!valid(p) || dd < 1 || dd > 99) return {};
    return year(p) + QStringLiteral("\\DAY") + chFolder(p.ch) + QStringLiteral("\\m") + two(p.mm) +
           QStringLiteral("d") + two(dd) + QStringLiteral(".TXT");
}

QString monthFolderCopy(const LogPlace& p, int dd) {
    if (!valid(p) || dd < 1 || dd > 99 || !familyInfo(p.family).monthFolderDayCopy) return {};
    return monthFolder(p) + QStringLiteral("\\DAY") + two(dd) + QStringLiteral(".TXT");
}

QString monthLogFile(const LogPlace& p) {
    if (!valid(p) || !familyInfo(p.family).monthLog) return {};
    return monthFolder(p) + QStringLiteral("\\MnLog.TXT");
}

}  // namespace download
