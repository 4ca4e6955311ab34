// A transfer that the line or the disk broke: asked for again, or ended.
#include <algorithm>
#include <memory>

#include "core/services.h"
#include "download/services.h"
#include "download/transfer.h"
#include "link/services.h"

namespace download {

namespace {

// The master unit may have sent far more of its answer than the console has
// read: the request goes again only once the line has been quiet this long
// after "FN", or the tail of the old answer would be taken for the new one.
constexpr int kQuietMs = 2000;
// A line that never falls quiet (a master ignoring "FN" and sending without
// end) ends the transfer, once more than a whole month's answer could take
// has gone by. The longest answer: a slave-log month, 31 days of a header
// and 48 records of up to 17 body bytes, framed; 11 bits a byte on the line
// (no parity, 2 stop bits). Twice that, and never less than a minute.
constexpr qint64 kMonthAnswerBytes = 31LL * (8 + 48 * 19) + 8;
constexpr qint64 kBitsPerByte = 11;
constexpr int kSlowestBaud = 4800;
constexpr int kDrainFloorMs = 60000;

void askAgain(core::App& app) {
    core::Transfer& x = app.g.Xfer;
    if (!x.draining) return;
    x.draining = false;
    // The reply time-out's resend: counters and work files as at the start,
    // the request again, the fourth time given up.
    mlink::Resend_Download(app);
}

bool demandOrMaxima(const core::Transfer& x) { return x.demand() || x.kind == core::TransferKind::MaxDemand; }

// The running answer is stopped and its rest dropped until the line is quiet.
void stopAnswer(core::App& app) {
    auto& g = app.g;
    // A demand or maxima answer already stopped at its stop point is not
    // stopped twice.
    const bool stopped = demandOrMaxima(g.Xfer) && g.Dl_Stop == 1;
    if (!stopped) mlink::Output_Frame(app, Stop_Req());
    g.Dl_Stop = 1;
    g.Xfer.draining = true;
    g.Xfer.drainSince = app.clock.now();
    app.entries.call("Transfer_Quiet_Arm");
}

}  // namespace

int Drain_Limit_Ms(const core::App& app) {
    // A port whose speed cannot be read is taken at the slowest the set-up offers.
    int baud = kSlowestBaud;
    if (app.port) {
        if (const auto line = mlink::parseSettings(app.port->settings()); line && line->baud > 0) baud = line->baud;
    }
    const qint64 monthMs = kMonthAnswerBytes * kBitsPerByte * 1000 / baud;
    return static_cast<int>(std::max<qint64>(kDrainFloorMs, 2 * monthMs));
}

void Transfer_Broken(core::App& app, bool answerEnded, bool counted) {
    auto& g = app.g;
    // A good day resets the time-out's count; the broken days of one
    // transfer still add up, so a line that always breaks ends. The resend
    // of a break not counted takes back its own try.
    g.Retry_Count = std::max(g.Retry_Count, g.Xfer.broken);
    if (counted)
        ++g.Xfer.broken;
    else
        g.Retry_Count = g.Retry_Count - 1;
    if (core::Form1* f = app.form1()) f->Timer7.setEnabled(false);
    // The last allowed resend is spent, or the port is gone: the give-up
    // ("FN" included) comes at once. An answer whose end has come has
    // nothing more on the line: it is asked for again at once.
    if (answerEnded || g.Retry_Count >= 3 || !app.port || !app.port->PortOpen()) {
        mlink::Resend_Download(app);
        return;
    }
    stopAnswer(app);
}

void Transfer_Timed_Out(core::App& app) {
    // Records carry no day: after a pause the master may go on with the
    // answer it had begun, and its next day would be counted as day 1. A
    // master that sent nothing of it has nothing to go on with and gets the
    // plain resends. Wrong for an answer that reaches the console only after
    // the wait: its start then runs into the answer to the resend, which the
    // day's count of records breaks.
    const core::Transfer& x = app.g.Xfer;
    if (demandOrMaxima(x) && x.answerCame && !x.draining) stopAnswer(app);
}

void Transfer_Drain(core::App& app) {
    const core::Transfer& x = app.g.Xfer;
    if (!x.draining) return;
    if (x.drainSince.msecsTo(app.clock.now()) > Drain_Limit_Ms(app)) {
        app.entries.call("Transfer_Quiet_Stop");
        mlink::Give_Up_Download(app, {});
        return;
    }
    app.entries.call("Transfer_Quiet_Arm");
}

void installTransferFaults(core::App& app) {
    auto quiet = std::make_shared<ui::Timer>(app.timers, QStringLiteral("Transfer_Quiet"));
    quiet->onTick = [&app, q = quiet.get()] {
        q->setEnabled(false);
        askAgain(app);
    };
    app.entries.set("Transfer_Quiet_Arm", [quiet] { quiet->restart(kQuietMs); });
    app.entries.set("Transfer_Quiet_Stop", [quiet] { quiet->setEnabled(false); });
    app.entries.set("Transfer_Drain", [&app] { Transfer_Drain(app); });
    app.entries.set("Transfer_Timed_Out", [&app] { Transfer_Timed_Out(app); });
}

qint64 Reading_Key(int channel, int yy, int mm, int day) {
    return ((static_cast<qint64>(channel) * 100 + yy) * 100 + mm) * 100 + day;
}

void Reading_Begin(core::App& app) {
    core::Transfer& x = app.g.Xfer;
    ++x.reading;
    x.sequence.clear();
    x.holding = x.holdingRecords = false;
    x.held.clear();
}

DayVerdict Day_Settled(core::App& app, qint64 key, QByteArrayList records, bool whole, bool stopDay, bool answerEnded) {
    core::Transfer& x = app.g.Xfer;
    x.sequence << QByteArray::number(key);
    if (whole) {
        x.sequence += records;
        x.wholeIn.try_emplace(key, x.reading);
        return DayVerdict::File;
    }
    if (const auto came = x.wholeIn.find(key); came != x.wholeIn.end()) {
        // Records are lost on the line, never invented: a short reading with
        // records after a whole one lost some.
        if (!records.isEmpty()) {
            Transfer_Broken(app, answerEnded, true);
            return DayVerdict::Broken;
        }
        // No line loses all 48 records of a day: the whole reading took the
        // next day's records, as it took each later day's.
        const int shifted = came->second;
        for (auto it = came; it != x.wholeIn.end() && it->first / 100 == key / 100;)
            it = it->second == shifted ? x.wholeIn.erase(it) : std::next(it);
    }
    if (stopDay && !records.isEmpty()) records.last().clear();
    x.sequence += records;
    x.holding = true;
    x.holdingRecords = x.holdingRecords || !records.isEmpty();
    return DayVerdict::Hold;
}

void Hold_File(core::App& app, const QString& target, const QByteArray& bytes) {
    if (!target.isEmpty()) app.g.Xfer.held.push_back({target, bytes});
}

bool Reading_Settled(core::App& app, bool answerEnded) {
    core::Transfer& x = app.g.Xfer;
    if (!x.holding) return true;
    core::Transfer::Witness& w = x.witnesses[app.g.Last_Cmd];
    // Records carry no half hour: in a run of equal records (no demand at
    // night, an idle unit) two readings losing different records of the run
    // are byte-equal on that day. A reading alike over the whole answer, a
    // third time, is what the master holds; one that lost anything anywhere
    // else does not agree.
    const bool same = w.times > 0 && w.reading == x.reading - 1 && w.sequence == x.sequence;
    w.times = same ? w.times + 1 : 1;
    w.reading = x.reading;
    if (!same) w.sequence = x.sequence;
    if (w.times >= (x.holdingRecords ? 3 : 2)) {
        for (const auto& f : x.held) {
            if (!f.bytes.isEmpty() && !app.files.writeBytes(f.target, f.bytes)) {
                Transfer_Failed(app, Last_Failure(app));
                return false;
            }
        }
        return true;
    }
    // The first reading with short days and the first that agrees with it
    // cost no try, each once a request, so the loop stays bounded.
    const bool owed = w.free == 0 || (same && w.free < 2);
    if (owed) ++w.free;
    Transfer_Broken(app, answerEnded, !owed);
    return false;
}

void Transfer_Failed(core::App& app, const QString& failure) { mlink::Give_Up_Download(app, failure); }

QString Last_Failure(const core::App& app) { return app.g.Status_Msg; }

}  // namespace download
