/*
 * Converts a rate between its two-digit code and its text, a number with a unit or one of two
 * words. Codes below 60 hold the number itself, higher ones seconds in steps of 5 from 10, apart
 * from the special cases of 00 and 99. The two functions on App work in place on g.Cont_Rate.
 */
#include "core/rate_code.h"

#include "core/app.h"
#include "core/text.h"

namespace core {

namespace {

const QString kRest = QStringLiteral("休止");
const QString kContinuous = QStringLiteral("連続");
const QString kSec = QStringLiteral("秒");

std::optional<QString> encodeParts(const QString& number, const QString& unit) {
    QString code;
    if (unit.isEmpty()) {
        if (number == kRest)
            code = QStringLiteral("00");
        else if (number == kContinuous)
            code = QStringLiteral("99");
    } else {
        // 30 seconds becomes 60 + (30 - 10) / 5 = 64. Up to 9 the unit is lost: 5 seconds and 5 %
        // both give 05.
        const double v = val(number);
        if (v <= 9)
            code = format(v, QStringLiteral("00"));
        else if (unit == kSec)
            code = format(60 + (v - 10) / 5, QStringLiteral("00"));
        else
            code = format(v, QStringLiteral("00"));
    }
    // Negative numbers, 100 % and more, or seconds past 200 give no code of two digits.
    if (!isDigits(code, 2)) return std::nullopt;
    return code;
}

}  // namespace

std::optional<QString> encodeContRate(const QString& cellText) {
    // The unit is the fifth character, as in "30 _秒" and "100_秒"; the two words are shorter and so
    // give an empty unit.
    return encodeParts(cellText.left(3), cellText.mid(4, 1));
}

QString decodeContRate(const QString& code, bool weekday, bool percent) {
    if (!weekday) {
        if (code == QLatin1String("00")) return kRest;
        if (code == QLatin1String("99")) return kContinuous;
    }
    const long long v = cint(val(code));
    QString number = code;
    QString unit;
    if (weekday && (v == 0 || v == 99)) {
        unit = QStringLiteral(" _%");
    } else if (v < 10) {
        unit = QStringLiteral(" _秒");
    } else if (v < 60) {
        unit = QStringLiteral(" _%");
    } else {
        number = QString::number((v - 60) * 5 + 10);
        // Code 77 is 95 seconds; from 78, 100 seconds, the third digit takes the blank's place,
        // which keeps the unit at the fifth character.
        unit = v <= 77 ? QStringLiteral(" _秒") : QStringLiteral("_秒");
    }
    // Only the short times read as percentages in a percent column: a time
    // of 10 s or more shown as "10 _%" would be written back as code 10.
    if (percent && v < 10) unit = QStringLiteral(" _%");
    return number + unit;
}

bool Encode_Cont_Rate(App& app) {
    auto& g = app.g;
    const auto code = encodeParts(g.Cont_Rate, g.Cont_Rate_Unit);
    // A failed encoding leaves Cont_Rate empty, so the text it held is gone.
    g.Cont_Rate = code.value_or(QString());
    return code.has_value();
}

void Decode_Cont_Rate(App& app) {
    auto& g = app.g;
    g.Cont_Rate = decodeContRate(g.Cont_Rate, g.Rcv_Sub == QLatin1String("HC"), g.Cont_Rate_Pct == QLatin1String("1"));
}

}  // namespace core
