#include "fuzz/console_rig.h"

#include <QDir>
#include <algorithm>

#include "app/wiring.h"
#include "core/services.h"
#include "fuzz/transfer_starts.h"
#include "link/services.h"

namespace fuzzkit {

core::AppOptions Sandbox_Options(const QString& root) {
    core::AppOptions opt;
    opt.root = root;
    opt.virtualTime = true;
    opt.scriptedDialogs = true;
    opt.printPdf = root + QStringLiteral("/printout.pdf");
    // No run touches the machine's real serial ports.
    for (int n = 1; n <= 30; ++n) opt.portDevices[n] = root + QStringLiteral("/no-such-tty%1").arg(n);
    return opt;
}

ConsoleRig::ConsoleRig() { build(); }
ConsoleRig::~ConsoleRig() = default;

void ConsoleRig::build() {
    app_.reset();
    root_ = dir_.path();
    // A console made again starts from the files the first one found.
    if (!tree_.empty()) tree_.restore();
    QDir(root_).mkpath(QStringLiteral("ZRDAT/BASE"));
    QDir(root_).mkpath(QStringLiteral("ZRDAT/TEMP"));
    app_ = std::make_unique<core::App>(Sandbox_Options(root_));
    app::wire(*app_);
    Console_Setup(*app_);
    mlink::Use_Memory_Port(*app_);
    core::Form1& f = app_->forms.show<core::Form1>();
    // The daily check runs when an input asks for the job, not on its own.
    f.Timer9.setEnabled(false);
    Console_Setup(*app_);
    takeSnapshot();
}

void ConsoleRig::takeSnapshot() {
    saved_ = std::make_unique<core::Globals>(app_->g);
    timers_ = app_->timers.snapshot();
    clock_ = app_->clock.now();
    windows_ = app_->forms.loadedNumbers();
    tree_.take(root_.toStdString());
}

void ConsoleRig::restore(const std::vector<int>& kept) {
    // The main window is the console: an input that closed it gets a new one.
    if (!app_->forms.loaded(core::Form1::Number)) build();
    core::App& app = *app_;
    const std::vector<int> now = app.forms.loadedNumbers();
    auto has = [](const std::vector<int>& v, int n) { return std::find(v.begin(), v.end(), n) != v.end(); };
    for (int n : now)
        if (!has(windows_, n) && !has(kept, n)) app.forms.unload(n);
    app.forms.collect();
    // Opened before the rest is put back, so that what their loading changed goes too.
    for (int n : kept)
        if (!app.forms.loaded(n)) app.forms.showByNumber(n);
    app.g = *saved_;
    app.timers.restore(timers_);
    if (core::SettableClock* c = app.settableClock()) c->set(clock_);
    if (core::ScriptedDialogs* d = app.script()) {
        d->answers.clear();
        d->files.clear();
        d->prompts.clear();
        d->filePrompts.clear();
    }
    auto* port = dynamic_cast<mlink::MemoryCommPort*>(app.port.get());
    if (!port) port = &mlink::Use_Memory_Port(app);
    port->refuseOpen = false;
    if (!port->PortOpen()) port->setPortOpen(true);
    port->clearWritten();
    tree_.restore();
}

ConsoleRig& Rig() {
    // Never destroyed: its windows must not outlive the QApplication at exit.
    static ConsoleRig* rig = new ConsoleRig;
    return *rig;
}

}  // namespace fuzzkit
