#pragma once
// The text and number rules every window uses.
#include <QString>

namespace core {

// Leading number of a text: blanks skipped, optional sign, digits and one
// decimal point; no digits gives 0.
double val(const QString& text);
// Whole number with halves going to the even neighbour.
long long cint(double v);
// A text that reads wholly as a number (blanks around allowed).
bool isNumeric(const QString& text);
// A number in a pattern of '0' (forced digit), '#' (optional digit) and an
// optional ".0..." decimal part: "00", "00000", "####0", "#0", "0.0".
QString format(double v, const QString& pattern);
// A text formatted when it reads as a number, otherwise unchanged.
QString formatText(const QString& text, const QString& pattern);
// Characters from 1-based position `pos`; beyond the end gives what is there.
QString mid(const QString& s, int pos, int len = -1);
// A field of `width` characters from 1-based `pos` of a received body: a
// short or garbled reply keeps the layout, every missing or non-digit
// character written as "0".
QString digitsAt(const QString& body, int pos, int width);
// Exactly `n` ASCII digits.
bool isDigits(const QString& s, int n);
// Two digits with a leading zero ("1" -> "01").
QString two(int v);

}  // namespace core
