#pragma once
// The master unit's demand records: 48 half hours a day from its demand
// model and targets, served to "DMM"/"DMD" (and the repeater's "LDOYM"/
// "LDOYD") as "MD" records and a "DK" per day, and to "MXD" as one "MX" per
// day and a "DK".
#include <QByteArray>
#include <QDate>

namespace sim {

class MasterSim;

// One half hour as the master unit keeps it: the demand (average kW of the
// half hour, in 0.1 kW), the energy of the half hour (0.1 kWh) and the alarm
// digit ("0" none, "2" caution, "3" warning, "4" limit against the targets).
struct DemandRecord {
    int demand = 0;
    int energy = 0;
    char alarm = '0';
};
DemandRecord demandRecord(const QDate& day, int slot, const QByteArray& targets);
// "MD" body of that half hour.
QByteArray demandRecordBody(const QDate& day, int slot, const QByteArray& targets);
// "MX" body of the day: the time and value of its highest half hour.
QByteArray maxDemandBody(const QDate& day, const QByteArray& targets);

// Commands: "dl-pace MS" (time between records), "dl-stall N" (the next
// answer stops after N records, once), "dl-complete on|off" (today ends at
// the last complete half hour, without waiting for "FN"), "dl-short DD N"
// (day DD ends N records early in every answer; 48: no records; 0: whole),
// "dl-running-blanks on|off" (the half hour in progress with blanks for
// its leading zeros), "dl-pause DD MS [R]" (the next demand answer stops MS
// after day DD's "DK", or after its record R, and then goes on; "FN" and
// requests are not heard until it ends, and a request heard then is served
// after it), "dl-garble A DD R" (in the A-th demand answer from now, one
// digit of record R of day DD turned into another).
void installDemandDownload(MasterSim& sim);

}  // namespace sim
