/*
 * Converts between text and numbers and cuts fields out of strings. The functions hold no state
 * and build on one another: formatText relies on isNumeric before it converts, and digitsAt takes
 * its raw field from mid.
 */
#include "core/text.h"

#include <cmath>

#include "ui/leading_number.h"

namespace core {

double val(const QString& text) { return ui::leadingNumber(text); }

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
long long cint(double v) { return static_cast<long long>(std::nearbyint(v)); }

bool isNumeric(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    bool ok = false;
    t.toDouble(&ok);
    if (!ok) return false;
    for (QChar ch : t)
        if (!(ch.isDigit() || ch == u'.' || ch == u'-' || ch == u'+')) return false;
    return true;
}

QString format(double v, const QString& pattern) {
    const int dot = pattern.indexOf(u'.');
    const QString intPart = dot < 0 ? pattern : pattern.left(dot);
    const int decimals = dot < 0 ? 0 : pattern.size() - dot - 1;
    const int minDigits = intPart.count(u'0');
    // Halves go away from zero, as a display format does.
    const double scale = std::pow(10.0, decimals);
    const double r = std::round(std::fabs(v) * scale) / scale;
    QString s = QString::number(r, 'f', decimals);
    QString ip = dot < 0 ? s : s.left(s.indexOf(u'.'));
    const QString dp = decimals > 0 ? s.mid(s.indexOf(u'.')) : QString();
    if (ip == QLatin1String("0") && minDigits == 0) ip.clear();
    while (ip.size() < minDigits) ip.prepend(u'0');
    QString out = ip + dp;
    // The sign is decided after rounding: -0.04 in "0.0" gives r = 0 and so "0.0", without a
    // minus.
    if (v < 0 && r != 0.0) out.prepend(u'-');
    return out;
}

QString formatText(const QString& text, const QString& pattern) {
    return isNumeric(text) ? format(text.trimmed().toDouble(), pattern) : text;
}

QString mid(const QString& s, int pos, int len) {
    if (pos < 1 || pos > s.size()) return {};
    return len < 0 ? s.mid(pos - 1) : s.mid(pos - 1, len);
}

// With a width of 4, "1A" read from position 1 becomes "10" and is then padded to "1000".
QString digitsAt(const QString& body, int pos, int width) {
    QString out = mid(body, pos, width);
    for (QChar& c : out)
        if (c < u'0' || c > u'9') c = u'0';
    return out.leftJustified(width, u'0');
}

bool isDigits(const QString& s, int n) {
    if (s.size() != n) return false;
    for (QChar ch : s)
        if (ch < u'0' || ch > u'9') return false;
    return true;
}

QString two(int v) { return QString::number(v).rightJustified(2, u'0'); }

}  // namespace core
