#include "fuzz/console_rig.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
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
    files_.clear();
    dirs_.clear();
    QDirIterator it(root_, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (it.fileInfo().isDir()) {
            dirs_.insert(p);
        } else {
            QFile f(p);
            files_[p] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }
    }
}

void ConsoleRig::restoreFiles() {
    std::vector<QString> extraDirs;
    std::set<QString> seen;
    QDirIterator it(root_, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QFileInfo fi = it.fileInfo();
        if (fi.isDir() && !fi.isSymLink()) {
            if (!dirs_.count(p)) extraDirs.push_back(p);
            continue;
        }
        const auto known = files_.find(p);
        if (known == files_.end()) {
            QFile::remove(p);
            continue;
        }
        seen.insert(p);
        QFile f(p);
        if (f.size() == known->second.size() && f.open(QIODevice::ReadOnly) && f.readAll() == known->second) continue;
        f.close();
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(known->second);
    }
    // Deepest first, so a folder is empty when it goes.
    std::sort(extraDirs.begin(), extraDirs.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& d : extraDirs) QDir(d).removeRecursively();
    for (const QString& d : dirs_) QDir().mkpath(d);
    for (const auto& [p, bytes] : files_) {
        if (seen.count(p)) continue;
        QFile f(p);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
    }
}

void ConsoleRig::restore() {
    core::App& app = *app_;
    const std::vector<int> now = app.forms.loadedNumbers();
    // The main window is the console: an input that closed it gets a new one.
    if (std::find(now.begin(), now.end(), core::Form1::Number) == now.end()) {
        build();
        return;
    }
    for (int n : now)
        if (std::find(windows_.begin(), windows_.end(), n) == windows_.end()) app.forms.unload(n);
    app.forms.collect();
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
    restoreFiles();
}

ConsoleRig& Rig() {
    // Never destroyed: its windows must not outlive the QApplication at exit.
    static ConsoleRig* rig = new ConsoleRig;
    return *rig;
}

}  // namespace fuzzkit
