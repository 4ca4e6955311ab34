#pragma once
// Inside the downloads: what the reply time-out asks of the transfer.
#include <QString>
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
// fourth gives up. An answer known to have ended is asked for again at once.
void Transfer_Broken(core::App& app, bool answerEnded = false);
// A frame of the stopped answer arrived: dropped, and the quiet wait starts
// again (a line that never falls quiet ends the transfer).
void Transfer_Drain(core::App& app);
void installTransferFaults(core::App& app);
// On the stop day the master sends the half hour in progress as well: the
// console meets it at the stop point and answers "FN". A stop day the master
// closed itself with as many records may be one record short instead (a
// frame lost on the line, the half hour in progress filling the gap at the
// end and every later label shifted), or whole from a master that ends today
// at its last complete half hour. Only a second reading tells them apart:
// true when this reading (the day's lines) agrees with the one before;
// otherwise it is kept and the day asked for again as a broken one.
bool Stop_Day_Agrees(core::App& app, QStringList reading);
// A write or copy failed: the transfer ends as given up, naming the file, so
// that no later day is filed after a missing one.
void Transfer_Failed(core::App& app, const QString& failure);
// The last failure the files reported (they report before they return).
QString Last_Failure(const core::App& app);

// The reply time-out gave up: the transfer is over, and a job with it.
void Transfer_Given_Up(core::App& app);

}  // namespace download
