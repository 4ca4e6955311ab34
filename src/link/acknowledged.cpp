/*
 * Sends through Send_Body first, so a refused frame leaves the earlier Ack_Form untouched.
 */
#include "link/acknowledged.h"

#include "core/app.h"
#include "link/frame.h"

namespace mlink {

bool Send_Acknowledged(core::App& app, const QString& body, int sender) {
    if (!Send_Body(app, body)) return false;
    app.g.Ack_Form = sender;
    return true;
}

}  // namespace mlink
