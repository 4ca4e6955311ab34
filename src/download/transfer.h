#pragma once
// Inside the downloads: what the reply time-out asks of the transfer.
#include <QString>
#include <QByteArrayList>
#include <QStringList>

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
// The key of a day's reading: channel (0 for demand), year, month, day (0
// for the maxima of the month).
qint64 Reading_Key(int channel, int yy, int mm, int day);
// What becomes of a day as it ends in a reading.
enum class DayVerdict {
    File,    // whole: filed now
    Hold,    // short or empty: kept back until the reading ends (Reading_Settled)
    Broken,  // the transfer was broken: asked for again, or given up
};
// A whole day is filed, and is the master's record for the rest of the
// transfer: a later reading of it short with records is a break (counted).
// A short day (fewer records than the master keeps of a day, or the stop
// day without the half hour in progress) may be held so by the master, or a
// frame was lost or merged on the line: it is held, and the reading goes on
// to its end. An empty reading of a day that came whole means that whole
// reading had it from the next day (its "DK" lost): the days that reading
// brought from there on are no longer taken as whole. On the stop day the
// values of a short day's last record are left out of the comparison: it may
// be the half hour in progress read early on a clock running behind, whose
// values grow between readings.
DayVerdict Day_Settled(core::App& app, qint64 key, QByteArrayList records, bool whole, bool stopDay, bool answerEnded);
// The archive file of a held day, written when its reading settles.
void Hold_File(core::App& app, const QString& target, const QByteArray& bytes);
// A reading reached its end. Without short days it stands. With them it is
// taken as what the master holds only when the readings of the same request
// in a row, each reaching its end, came alike over the whole answer: three,
// two when its short days have no records. A reading that broke in between
// is no witness and starts the count again. Then the held files are written
// and true comes back; otherwise the request goes again (the first such
// reading and the first to agree with it cost no try) and false comes back.
bool Reading_Settled(core::App& app, bool answerEnded);
// A new reading starts: a request (or its resend) goes.
void Reading_Begin(core::App& app);
// A write or copy failed: the transfer ends as given up, naming the file, so
// that no later day is filed after a missing one.
void Transfer_Failed(core::App& app, const QString& failure);
// The last failure the files reported (they report before they return).
QString Last_Failure(const core::App& app);

// The reply time-out gave up: the transfer is over, and a job with it.
void Transfer_Given_Up(core::App& app);

}  // namespace download
