/*
 * Builds an App from its options: virtualTime picks the clock, scriptedDialogs picks the dialogs,
 * and other code reaches either through a reference to the owned object. A failed file operation
 * comes back through files.onFailure and ends up in the status text and in panel 2.
 */
#include "core/app.h"

#include <QApplication>

#include "core/form1.h"
#include "core/qt_dialogs.h"

namespace core {

namespace {
std::unique_ptr<Clock> makeClock(const AppOptions& opt, const ui::TimerService& t) {
    if (opt.virtualTime) return std::make_unique<SettableClock>(t);
    return std::make_unique<SystemClock>();
}
std::unique_ptr<Dialogs> makeDialogs(const AppOptions& opt) {
    if (opt.scriptedDialogs) return std::make_unique<ScriptedDialogs>();
    return std::make_unique<QtDialogs>();
}
}  // namespace

// Members initialise in the order app.h declares them, so timers must stay ahead of clockImpl, and
// each Impl ahead of the reference bound to it.
App::App(const AppOptions& opt)
    : timers(opt.virtualTime),
      clockImpl(makeClock(opt, timers)),
      clock(*clockImpl),
      dialogsImpl(makeDialogs(opt)),
      dialogs(*dialogsImpl),
      printer(opt.printPdf),
      files(opt.root),
      portDevices(opt.portDevices),
      forms(*this) {
    // With scripted dialogs the cast gives null and nothing needs linking.
    if (auto* qd = dynamic_cast<QtDialogs*>(dialogsImpl.get())) {
        qd->files = &files;
        qd->printer = &printer;
    }
    files.onFailure = [this](const QString& m) { reportFailure(m); };
    quit = [this](int code) {
        ++quitRequests;
        // With scripted dialogs the request is only counted and control returns to the caller.
        if (!script()) {
            QApplication::exit(code);
            std::exit(code);
        }
    };
}

App::~App() = default;

Form1* App::form1() const { return forms.find<Form1>(); }

void App::setStatus(const QString& msg) { g.Status_Msg = msg; }

void App::setPanel2(const QString& text) {
    // Without a main window the text is dropped; reportFailure still leaves it in Status_Msg.
    if (Form1* f = form1()) f->StatusBar1.setPanel(2, text);
}

void App::reportFailure(const QString& message) {
    g.Status_Msg = message;
    setPanel2(message);
}

}  // namespace core
