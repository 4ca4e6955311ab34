/*
 * Cuts a pulse record into fields by fixed position and turns the line type and clock mode codes
 * into captions. Parsing checks only those two codes for digits; textFieldsAreDigits covers the
 * fields before them.
 */
#include "core/pulse_record.h"

#include "core/text.h"

namespace core {

namespace {
// 1-based positions of the fields in the record.
constexpr int kTextFields = 19;
}  // namespace

PulseRecord parsePulseRecord(const QString& rec) {
    PulseRecord r;
    r.pt = mid(rec, 1, 4);
    r.ct = mid(rec, 5, 4);
    r.pulse = mid(rec, 9, 5);
    r.cycle = mid(rec, 14, 4);
    r.maxGrp = mid(rec, 18, 2);
    const QString line = mid(rec, 20, 2), clock = mid(rec, 22, 2);
    // Digits alone do not make a known type: "07" is kept as 7, for which lineTypeName gives
    // nothing.
    if (isDigits(line, 2)) r.lineType = line.toInt();
    if (isDigits(clock, 2)) r.clockMode = clock.toInt();
    return r;
}

// The five text fields take 4 + 4 + 5 + 4 + 2 = 19 characters.
bool textFieldsAreDigits(const QString& rec) { return isDigits(rec.left(kTextFields), kTextFields); }

std::optional<QString> lineTypeName(int type) {
    static const char16_t* const kNames[] = {u"有線_1", u"有線_2", u"搬送_1", u"搬送_2"};
    if (type < 0 || type > 3) return std::nullopt;
    return QString::fromUtf16(kNames[type]);
}

std::optional<QString> clockModeName(int mode) {
    static const char16_t* const kNames[] = {u"50_Hz", u"60_Hz", u"外部"};
    if (mode < 0 || mode > 2) return std::nullopt;
    return QString::fromUtf16(kNames[mode]);
}

}  // namespace core
