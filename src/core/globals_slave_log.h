#pragma once
// Where a slave-log transfer stands: its receive phase, the day and half hour
// being received, how it stopped, and the request as sent (for a resend).
// What was asked for lies in the transfer context (core::Transfer).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "ui/timer.h"

namespace core {

enum class LogFamily { Aircon, Temperature, Load, Power };

struct SlaveLogState {
    // "Q" one day, "M" month not begun, "1" month running, "E" month closed
    // at a header with "FN" sent; empty when none runs.
    QString rcvState;
    QString headKind, headDay;
    int dayNo = 0, restDays = 0, slot = 0;
    int stop = 0;         // 1: the stop point was reached; 2: a header that closes no day ended the first
    bool chLoop = false;  // swallow one "R1" after a channel that ended at the stop point
    // An earlier answer is still arriving (after a resend, or a header naming
    // another day): its records and its end are not taken.
    bool stale = false;
    // The day's records for the day and month work files, written as the day is filed.
    QStringList dayLines, monLines;

    // The request as sent: counters and work files to put back for a resend.
    struct Sent {
        QString rcvState, headKind;
        int dayNo = 0, restDays = 0;
        QByteArray dayFile;
        qint64 monLength = -1;  // -1: the month file is not part of the request
    } sent;
};

// Where line i of a 30-minute snapshot belongs: its group, channel and
// correction value (1000 = factor 1).
struct ChannelMapRow {
    int group = 0, channel = 0, coef = 0;
};

struct SlaveLogGlobals {
    SlaveLogState Slave_Log;
    // The short pause before a continuation request and the late end of a
    // month closed at a header whose "OK" never comes.
    ui::OwnedTimer Log_Pause_Timer, Log_End_Timer;
    // Row i for line i (from 1) of a snapshot; nothing fills it yet.
    std::vector<ChannelMapRow> Channel_Map;
};

}  // namespace core
