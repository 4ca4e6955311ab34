// A transfer that the line or the disk broke: asked for again, or ended.
#include <algorithm>

#include "core/services.h"
#include "download/transfer.h"
#include "link/services.h"

namespace download {

void Transfer_Broken(core::App& app) {
    auto& g = app.g;
    // A good day resets the time-out's count; the broken days of one
    // transfer still add up, so a line that always breaks ends.
    g.Retry_Count = std::max(g.Retry_Count, g.Xfer.broken);
    ++g.Xfer.broken;
    mlink::Reply_Timeout(app);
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
    Transfer_Broken(app);
    return false;
}

void Transfer_Failed(core::App& app, const QString& failure) { mlink::Give_Up_Download(app, failure); }

QString Last_Failure(const core::App& app) { return app.g.Status_Msg; }

}  // namespace download
