#pragma once
// Inside the downloads: what the reply time-out asks of the transfer.
#include <QString>
#include <QByteArrayList>
#include <QStringList>
#include <functional>

#include "core/globals_download.h"

namespace core {
class App;
}

namespace download {

// The counters and work files of the running transfer as at its start: a
// resend makes the master unit start its answer again.
void Reset_Transfer(core::App& app);
// The records of a day did not add up (a frame lost or merged on the line
// shifts every later label) or one came damaged: the day is not filed. The
// running answer is stopped with "FN" and, once the line is quiet, the
// request goes again as at a time-out, with the counters restarted; the
// fourth counted break gives up. An answer known to have ended is asked for
// again at once. A break that is not counted (the first reading of a short
// day, owed its second) leaves the count of tries as it was.
void Transfer_Broken(core::App& app, bool answerEnded = false, bool counted = true);
// The reply wait ran out on a demand (or repeater) or maxima answer of
// which part came: the answer is stopped ("FN") and the resend waits for the
// quiet line, as for a broken day. Other transfers, and a request nothing of
// whose answer came, are resent at once.
void Transfer_Timed_Out(core::App& app);
// A frame of the stopped answer arrived: dropped, and the quiet wait starts
// again (a line that never falls quiet ends the transfer).
void Transfer_Drain(core::App& app);
// How long a stopped answer may go on before the transfer ends: a whole
// month's answer at the link's speed, with room to spare.
int Drain_Limit_Ms(const core::App& app);
void installTransferFaults(core::App& app);
// The key of a day's reading: channel (0 for demand), year, month, day.
qint64 Reading_Key(int channel, int yy, int mm, int day);
// What becomes of a day as it ends in a reading.
enum class DayVerdict {
    File,    // whole, and placed by its header: filed now
    Hold,    // kept back until the reading ends (Reading_Settled)
    Known,   // short, but it came whole before: the whole copy stands
};
using DayCopy = core::Transfer::DayCopy;
// A day ended in the running reading. A slave-log day is placed by its
// header: whole, it is filed at once and is the master's record for the rest
// of the transfer; a later short reading of it lost records on the line and
// costs nothing (Known: the whole copy's lines stand in for it). A demand
// day carries no date of its own: a lost "DK" shifts every later day of its
// reading, so all its days wait for the reading's end. On the stop day the
// values of a short day's last record are left out of the comparison: it may
// be the half hour in progress read early on a clock running behind, whose
// values grow between readings.
DayVerdict Day_Ended(core::App& app, qint64 key, DayCopy day, bool stopDay);
// The copy of a day taken as the master's (whole, or settled short); null
// when none yet.
const DayCopy* Settled_Day(const core::App& app, qint64 key);
// The archive file of the day that ended last, written when it settles.
void Hold_File(core::App& app, const QString& target, const QByteArray& bytes);
// A reading reached its last day's end. A demand reading counts only when
// it is in step: no day of it contradicts a day taken as the master's, or a
// day another reading brought, unless a third reading agrees with it against
// that one (past days never change; a day is whole with the same records, or
// short by records lost, never invented). Its whole days are then filed.
// Days short in every reading so far are taken as what the master holds only
// when the readings of the same request in a row, each counted, came alike
// on them: three, two when they have no records. Then every day asked for is
// settled, their files are written and true comes back; otherwise the
// request goes again (a reading that settled days, and the first reading with
// short days and the first that agrees with it, cost no try, within a
// bound) and false comes back.
bool Reading_Settled(core::App& app, bool answerEnded);
// A new reading starts: a request (or its resend) goes. A demand reading cut
// before its end is kept to judge the later ones.
void Reading_Begin(core::App& app);
// The month file's lines from the settled days of `first`..`last`.
QStringList Settled_Month_Lines(const core::App& app, qint64 first, qint64 last);
// Demand days settled without records whose file under their date holds the
// next day's records, as far as it goes (left by a reading that lost that
// day's "DK": given up or killed before readings were staged), are removed;
// false when a removal failed (the transfer has ended).
bool Drop_Shifted_Days(core::App& app, int yy, int mm, int first, int last);
// A write or copy failed: the transfer ends as given up, naming the file, so
// that no later day is filed after a missing one.
void Transfer_Failed(core::App& app, const QString& failure);
// The last failure the files reported (they report before they return).
QString Last_Failure(const core::App& app);

// A demand or maxima reading reached its end: `judge` files it or asks
// again. A reading begun by a resend of any kind may be two answers
// overlapped (the answer before it still on the line, or a master deaf in a
// long pause going on with its old answer): it is judged only once the line
// has stayed quiet of records and day ends for as long as two frames of one
// answer can be apart. The first reading is judged at once.
void Reading_Ended(core::App& app, std::function<void()> judge);
// A record or day end came while a reading waited for the quiet line: two
// answers overlapped. The reading counts for nothing, the rest is stopped
// and drained, and the request goes again (a counted try).
void Transfer_Overlapped(core::App& app);

// The reply time-out gave up: the transfer is over, and a job with it.
void Transfer_Given_Up(core::App& app);

}  // namespace download
