/*
 * Copies the longest plain decimal number at the front of a text and converts just that copy, so
 * whatever follows it cannot spoil the result.
 */
#include "ui/leading_number.h"

namespace ui {

double leadingNumber(const QString& text) {
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
    QString num;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) num += text[i++];
    bool digits = false, point = false;
    for (; i < n; ++i) {
        const QChar ch = text[i];
        if (ch >= u'0' && ch <= u'9') {
            num += ch;
            digits = true;
        } else if (ch == u'.' && !point) {
            num += ch;
            point = true;
        } else {
            break;
        }
    }
    // "-12.5kg" stops at k and gives -12.5; "-." has no digit and gives 0.
    return digits ? num.toDouble() : 0.0;
}

}  // namespace ui
