#pragma once
// Slave-log transfers of every family: the starters, the header, record and
// result receivers, the continuation of a range or an all-slaves run, and the
// job's move to its next channel, family or month. One state machine; the
// family descriptor holds what differs.
#include <QDate>

#include "core/globals_slave_log.h"

namespace core {
class App;
}

namespace download {

// What a window (or a test) asks for when it starts a transfer by hand.
struct LogStart {
    core::LogFamily family = core::LogFamily::Aircon;
    int channel = 1;
    QString group = QStringLiteral("01");
    QDate date;          // the day, or any day of the month
    bool month = false;  // the month from day 01
    bool range = false;  // one-day requests from `date` to `rangeTo`
    QDate rangeTo;
    bool allSlaves = false;  // the range for channels `channel` to `chTo`
    int chTo = 0;
    int firstWait = 3000;  // first reply wait, ms
    // The stop slot is the second half of the hour once the minute is above
    // this (59: always the first half).
    int stopMinuteAbove = 30;
    bool yearless = false;  // the one-day request without its year field
    int origin = 0;         // the window told (kLogEnded) when the transfer ends
};

// Starts a transfer by hand when no transfer runs and the port is open (else
// the port rule's box); the stop point is the running half hour of the master
// clock. Returns whether the request left.
bool startLogByHand(core::App& app, const LogStart& s);

// The job's month requests of channel Ch_No for the working date's month.
void Start_Koki_Month_Get(core::App& app);
void Start_Pwr_Month_Get(core::App& app);

// Receivers (both names of each pair are the same family-driven procedure).
void Rcv_Log_Day_Head(core::App& app);
void Rcv_Log_Data(core::App& app);
void Rcv_Log_Result(core::App& app);

// A resend of the kept request: counters and work files as when it was sent.
void Restore_Log_Request(core::App& app);

// Registers the receivers and starters by name and the transfer's own timers.
void installSlaveLogs(core::App& app);

// The short pause before a continuation request, and the long one before the
// next channel of a run that reached today's stop point.
constexpr int kContinuePauseMs = 100;
constexpr int kNextChannelPauseMs = 2000;
// A month closed at a header ends this long after its "FN" even without "OK".
constexpr int kLateEndMs = 4000;

}  // namespace download
