/*
 * Sends first and pauses only after success, so a refused command leaves the poll timer's schedule
 * as it was.
 */
#include "link/polling_pause.h"

#include "core/services.h"
#include "link/frame.h"

namespace mlink {

void Pause_Polling(core::App& app) {
    core::Form1* f = app.form1();
    if (f && f->Timer5.Enabled()) f->Timer5.restart(5000);
}

bool Send_Slave_Command(core::App& app, const QString& body) {
    if (!Send_Body(app, body)) return false;
    Pause_Polling(app);
    return true;
}

}  // namespace mlink
