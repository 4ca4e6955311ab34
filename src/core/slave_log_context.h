#pragma once
// What a slave-log transfer keeps from its start to its end: the family and
// the request, the stop point, whether a job or the operator started it, the
// range and all-slaves bounds, and where the transfer stands. The receivers
// and continuations read only this, so a window that loads or closes, or a
// stale flag, never changes a running transfer.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <memory>

#include "ui/timer.h"

namespace core {

enum class LogFamily { Aircon, Temperature, Load, Power };

struct SlaveLogContext {
    // The request
    LogFamily family = LogFamily::Aircon;
    int channel = 0;  // channel of the running request
    QString group = QStringLiteral("01");
    int yy = 0, mm = 0;
    int firstDay = 1;  // day of a one-day request, first day of a month request
    bool month = false;
    int coef = 0, fanCurrent = 0;
    // The stop point: the running half hour of today, when the request is of this month.
    bool stopApplies = false;
    int stopDay = 0, stopSlot = 0;
    // The job step that started it; empty for a transfer by hand.
    QString jobStep;
    // Range (by hand): one-day requests from rangeFrom to rangeTo; rangeDate is
    // the day of the running request. All slaves: channels chFrom to chTo.
    bool range = false;
    QDate rangeFrom, rangeTo, rangeDate;
    bool allSlaves = false;
    int chFrom = 0, chTo = 0;
    // The window that shows progress (13, 49, 42), and whether it is kept
    // quiet (a job's requests show in the main window only).
    int window = 13;
    bool quiet = false;

    // Where it stands: "Q" one day, "M" month not begun, "1" month running,
    // "E" month closed at a header with "FN" sent; empty when none runs.
    QString rcvState;
    QString headKind, headDay;
    int dayNo = 0, dayCount = 0, restDays = 0, slot = 0;
    int stop = 0;  // 1: the stop point was reached; 2: a day brought more than 48 records
    bool chLoop = false;  // swallow one "R1" after a channel that ended at the stop point

    // The request as sent, to put back for a resend: counters and work files.
    struct Sent {
        QString rcvState, headKind;
        int dayNo = 0, dayCount = 0, restDays = 0;
        QByteArray dayFile;
        qint64 monLength = -1;  // -1: the month file is not part of the request
    } sent;
};

struct SlaveLogGlobals {
    SlaveLogContext Slave_Log;
    // Job context shared with the daily job.
    int Ch_No = 1;
    QString Log_Day, Log_Next_Month, Unit_Kind, Log_Cmd, Disp_Off, Dl_Kind;
    // The short pause before a continuation request and the late end of a
    // month closed at a header whose "OK" never comes.
    std::unique_ptr<ui::Timer> Log_Pause_Timer, Log_End_Timer;
};

}  // namespace core
