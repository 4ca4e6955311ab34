/*
 * Both public constructors delegate to the private one with a lambda that reads Status_Msg afresh
 * at every tick; the application and the control are captured by reference and must outlive the
 * timer.
 */
#include "core/status_mirror.h"

namespace core {

StatusMirror::StatusMirror(App& app, std::function<void()> copy, int intervalMs)
    : Timer1(app.timers, QStringLiteral("Timer1")) {
    Timer1.onTick = std::move(copy);
    Timer1.restart(intervalMs);
}

StatusMirror::StatusMirror(App& app, ui::StatusBar& bar, int intervalMs)
    : StatusMirror(app, [&app, &bar] { bar.setPanel(2, app.g.Status_Msg); }, intervalMs) {}

StatusMirror::StatusMirror(App& app, ui::Label& label, int intervalMs)
    : StatusMirror(app, [&app, &label] { label.setCaption(app.g.Status_Msg); }, intervalMs) {}

}  // namespace core
