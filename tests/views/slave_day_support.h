#pragma once
// Slave day logs as the downloads file them, for the day view tests.
#include <QStringList>

#include "support/test_app.h"

namespace viewtest {

// The PC's clock and the master unit's date (as its frames leave them) at
// `now`, with the master's minute `mn`.
inline void atMastersDay(testkit::TestApp& t, const QDateTime& now, const char* mn = "05") {
    t.setNow(now);
    t.g().Now_YY = QString::number(now.date().year() % 100).rightJustified(2, u'0');
    t.g().Now_MM = QString::number(now.date().month()).rightJustified(2, u'0');
    t.g().Now_DD = QString::number(now.date().day()).rightJustified(2, u'0');
    t.g().Now_MN = QString::fromLatin1(mn);
}

// One record line: day, the slot's half-hour label and four fields, TAB
// separated (28 characters).
inline QString kokiLine(int slot, int f1, int f2 = 0, int f3 = 0, int f4 = 0) {
    auto d4 = [](int v) { return QStringLiteral("%1").arg(v, 4, 10, QLatin1Char('0')); };
    return QStringLiteral("17\t%1:%2\t%3\t%4\t%5\t%6")
        .arg(slot / 2, 2, 10, QLatin1Char('0'))
        .arg(slot % 2 ? QStringLiteral("30") : QStringLiteral("00"))
        .arg(d4(f1), d4(f2), d4(f3), d4(f4));
}

// A day file: its header line, then the records; CR LF after each line.
inline QByteArray kokiDay(const QStringList& records) {
    QByteArray out = "26/12/17\r\n";
    for (const QString& r : records) out += r.toLatin1() + "\r\n";
    return out;
}

// Message boxes telling that a day has no data.
inline int noDataBoxes(testkit::TestApp& t) {
    int n = 0;
    for (const auto& p : t.dialogs().prompts)
        n += p.text == QStringLiteral("ﾃﾞｰﾀがありません") && p.title == QStringLiteral("設定ﾃﾞｰﾀ不在");
    return n;
}

}  // namespace viewtest
