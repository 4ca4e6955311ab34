#pragma once
// Files as the receivers leave them, for the view tests.
#include <QStringList>

#include "support/test_app.h"

namespace viewtest {

// Lines joined with CR LF, as the console writes them.
inline QByteArray crlf(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines) out += l.toLatin1() + "\r\n";
    return out;
}

// One half-hour line of a day file: slot, two values, alarm digit, tab-separated.
inline QString dayLine(int slot, int value, char alarm = '0') {
    return QStringLiteral("%1\t%2\t000000\t%3")
        .arg(slot, 2, 10, QLatin1Char('0'))
        .arg(value, 6, 10, QLatin1Char('0'))
        .arg(QLatin1Char(alarm));
}

// One line of a MAXDMD file: date, time, value.
inline QString maxLine(int yy, int mm, int dd, const QString& time, int value) {
    return QStringLiteral("%1/%2/%3\t%4\t%5")
        .arg(yy, 2, 10, QLatin1Char('0'))
        .arg(mm, 2, 10, QLatin1Char('0'))
        .arg(dd, 2, 10, QLatin1Char('0'))
        .arg(time)
        .arg(value, 6, 10, QLatin1Char('0'));
}

// The "no data" boxes a view has shown so far.
inline int missingDayBoxes(const core::ScriptedDialogs& d) {
    int n = 0;
    for (const auto& p : d.prompts)
        n += p.text == QStringLiteral("ﾃﾞｰﾀがありません") && p.title == QStringLiteral("設定ﾃﾞｰﾀ不在");
    return n;
}

}  // namespace viewtest
