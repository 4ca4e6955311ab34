#pragma once
// Slave logs as the receivers file them, for the log table tests.
#include <QString>

#include "download/services.h"

namespace logtest {

// Channel 05's month log of March 2024 and temperature channel 07's day log of 17 May 2024.
inline const QString kMonthLog = QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\M03\\CH05\\MnLog.TXT");
inline const QString kDayLog = QStringLiteral("C:\\GRP01\\ZR3\\Y2024\\DAY\\CH07\\m05d17.TXT");

// A record line as the receivers write it.
inline QString rec(int day, int slot, const QString& f1, const QString& f2 = QStringLiteral("0000"),
                   const QString& f3 = QStringLiteral("0000"), const QString& f4 = QStringLiteral("0000")) {
    return download::Koki_Log_Record(day, slot, {f1, f2, f3, f4});
}

}  // namespace logtest
