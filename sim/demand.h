#pragma once
// The master unit's demand metering: a deterministic load over the day, the
// running 30-minute period, its alarm levels against the targets the master
// holds, and the frames that carry them ("D", "S", "A", "MP", "PT", "BR").
#include <QByteArray>
#include <QDateTime>

namespace sim {

class MasterSim;

// Targets the master unit holds until the console writes others ("MPW" body
// after the code): caution, warning, limit kW (5 digits each), their start
// minutes and the alarm end minute (2 digits each), the demand request switch.
inline const QByteArray kDefaultTargets =
    "00500"
    "00600"
    "00700"
    "05"
    "10"
    "15"
    "25"
    "ON ";

// Load in kW at a clock time, scaled by loadPercent.
double demandLoadKw(const QDateTime& t, int loadPercent);
// Start of the 30-minute period holding t.
QDateTime periodStart(const QDateTime& t);
// The time fields of an "S" frame name the period just closed: the frame sent
// at `boundary` carries boundary - 30 minutes (so "… 23:30" arrives at midnight).
QDateTime closedPeriodLabel(const QDateTime& boundary);

// Alarm level 0-3 of the running period: the highest target the predicted
// demand reaches, once the period has run past that level's start minute.
int alarmLevel(const QByteArray& targets, double predictedKw, int minuteInPeriod);

// The day's highest half-hour demand, 0.1 kW, as the master unit keeps it
// between period ends.
struct DayMaximum {
    QDate day;
    long long tenths = 0;
};

// Bodies at clock time t (loadPercent as above).
QByteArray demandBody(const QDateTime& t, int loadPercent, const QByteArray& targets);
// The "S" frame's demand (positions 32-37) is the day's maximum so far: the
// highest period of the closed period's day up to it. `kept` carries it from
// one period end to the next, so that a higher load earlier in the day still
// counts; without it, or on a new day, it is worked out at loadPercent.
QByteArray periodEndBody(const QDateTime& boundary, int loadPercent, DayMaximum* kept = nullptr);

// Answers "GTDM", "MPR", "PCTR", "BRTE1R"; "JGOY" sets the clock; sends "S" at every period end and
// "A" whenever the alarm level changes. Operator command: "load PERCENT".
void installDemand(MasterSim& sim);

}  // namespace sim
