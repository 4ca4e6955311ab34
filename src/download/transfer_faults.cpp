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
// end) ends the transfer: a whole month's answer is over well within this.
constexpr int kDrainLimitMs = 60000;

void askAgain(core::App& app) {
    core::Transfer& x = app.g.Xfer;
    if (!x.draining) return;
    x.draining = false;
    // The reply time-out's resend: counters and work files as at the start,
    // the request again, the fourth time given up.
    mlink::Reply_Timeout(app);
}

}  // namespace

void Transfer_Broken(core::App& app, bool answerEnded) {
    auto& g = app.g;
    // A good day resets the time-out's count; the broken days of one
    // transfer still add up, so a line that always breaks ends.
    g.Retry_Count = std::max(g.Retry_Count, g.Xfer.broken);
    ++g.Xfer.broken;
    if (core::Form1* f = app.form1()) f->Timer7.setEnabled(false);
    // The last allowed resend is spent, or the port is gone: the give-up
    // ("FN" included) comes at once. An answer whose end has come has
    // nothing more on the line: it is asked for again at once.
    if (answerEnded || g.Retry_Count >= 3 || !app.port || !app.port->PortOpen()) {
        mlink::Reply_Timeout(app);
        return;
    }
    // A demand or maxima answer already stopped at its stop point is not
    // stopped twice.
    const bool stopped = (g.Xfer.demand() || g.Xfer.kind == core::TransferKind::MaxDemand) && g.Dl_Stop == 1;
    if (!stopped) mlink::Output_Frame(app, Stop_Req());
    g.Dl_Stop = 1;
    g.Xfer.draining = true;
    g.Xfer.drainSince = app.clock.now();
    app.entries.call("Transfer_Quiet_Arm");
}

void Transfer_Drain(core::App& app) {
    const core::Transfer& x = app.g.Xfer;
    if (!x.draining) return;
    if (x.drainSince.msecsTo(app.clock.now()) > kDrainLimitMs) {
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
}

bool Stop_Day_Agrees(core::App& app, QStringList reading) {
    core::Transfer& x = app.g.Xfer;
    // Its last record may be the half hour in progress, read early on a clock
    // running behind: its values grow between readings, so it is left out.
    if (!reading.isEmpty()) reading.removeLast();
    // Kept for the next reading of this day only: another channel's today
    // starts its own pair.
    if (x.stopDayReading == reading) {
        x.stopDayReading.reset();
        return true;
    }
    x.stopDayReading = reading;
    // The stop day is the last of its answer, and its end came.
    Transfer_Broken(app, true);
    return false;
}

void Transfer_Failed(core::App& app, const QString& failure) { mlink::Give_Up_Download(app, failure); }

QString Last_Failure(const core::App& app) { return app.g.Status_Msg; }

}  // namespace download
