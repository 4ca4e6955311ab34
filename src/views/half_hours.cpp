/*
 * Turns a half-hour slot into its start time: slot 27 gives 13:30.
 */
#include "views/half_hours.h"

#include "core/text.h"

namespace views {

QString halfHourLabel(int slot) {
    if (slot < 0 || slot > 47) return {};
    return core::two(slot / 2) + (slot % 2 ? QStringLiteral(":30") : QStringLiteral(":00"));
}

}  // namespace views
