/*
 * Asks downloadBusy about the shared Globals and prompts only on a yes, so an idle console sees no
 * box.
 */
#include "core/busy_refusal.h"

#include "core/app.h"

namespace core {

bool Refuse_While_Busy(App& app) {
    if (!downloadBusy(app.g)) return false;
    app.dialogs.msgBox({QStringLiteral("ﾃﾞｰﾀ取得中"), QStringLiteral("ﾃﾞｰﾀ取得中"), Buttons::OK, Icon::Warning});
    return true;
}

}  // namespace core
