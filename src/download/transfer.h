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
// The reply wait ran out on a demand (or repeater) or maxima answer: the
// answer is stopped ("FN") and the resend waits for the quiet line, as for
// a broken day. Other transfers are resent at once.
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
// Whether a day's reading is filed. A whole day is. A day that came with
// fewer records than the master keeps of a day (or the stop day without the
// half hour in progress) may be held so by the master, or a frame was lost
// or merged on the line: it is filed as it came once three readings in a row
// bring the same records (two when it has none); until then it is asked for
// again as a broken one, counted unless it is the day's first short reading
// or the first to agree with it. On the stop day the values of the last
// record are left out of the comparison: it may be the half hour in progress
// read early on a clock running behind, whose values grow between readings.
bool Day_Settled(core::App& app, qint64 key, QByteArrayList records, bool whole, bool stopDay, bool answerEnded);
// A write or copy failed: the transfer ends as given up, naming the file, so
// that no later day is filed after a missing one.
void Transfer_Failed(core::App& app, const QString& failure);
// The last failure the files reported (they report before they return).
QString Last_Failure(const core::App& app);

// The reply time-out gave up: the transfer is over, and a job with it.
void Transfer_Given_Up(core::App& app);

}  // namespace download
