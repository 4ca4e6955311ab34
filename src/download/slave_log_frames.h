#pragma once
// The slave-log families and their request frames. Every family differs only
// in the particulars of its descriptor; the transfer itself is written once.
#include <QByteArray>
#include <QString>

#include "core/globals_slave_log.h"

namespace download {

using core::LogFamily;

// What one family of slaves means for a log transfer: its frames, its archive,
// how its records are read and the texts and waits of its transfer.
struct LogFamilyInfo {
    LogFamily family;
    const char* address;    // unit address of the requests
    const char* operation;  // operation code of the requests
    const char* kind;       // archive kind folder (ZR1, ZR3, ZR4, ZR2)
    bool groupRoot;         // archive under the transfer's group; else always GRP01
    bool monthFolderDayCopy;
    bool monthLog;
    char recordCode;     // 'M' or 'B'
    bool corrected;      // correction value and limits applied to "M" records
    bool fanCurrent;     // the fan current is taken off before the correction
    int window;          // the download window that shows progress (13, 49, 42)
    int monthFirstWait;  // first reply wait of a month request, ms
    int fallbackWait;    // reply wait of a next-day request after an early end, ms
    QString startText;   // main panel 2 after "CH_nn" at a job's month request
    QString dayHead;     // start of the day text
    QString rangeHead;   // start of the range text
    QString endText;     // download window panel 2 at the end of a transfer by hand
    QString failText, failTitle;  // box for a slave that does not answer
};

const LogFamilyInfo& familyInfo(LogFamily f);

// "AC" in a year divisible by four (20yy: 00 counts), "AA" otherwise.
QString Span_Code(int yy);
// 0xFF STX address operation cc mm dd "BB" yy ETX (19 bytes).
QByteArray Slave_Log_Day_Req(LogFamily f, int ch, int yy, int mm, int dd);
// The all-channel window's one-day request: no year field, the master unit
// takes its own year (17 bytes).
QByteArray Slave_Log_Day_Req_Yearless(LogFamily f, int ch, int mm, int dd);
// 0xFF STX address operation cc mm first span last yy ETX (21 bytes).
QByteArray Slave_Log_Month_Req(LogFamily f, int ch, int yy, int mm, int firstDay, int lastDay);

}  // namespace download
