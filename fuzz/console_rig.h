#pragma once
// A wired console for the fuzzers, made once per process (a fresh one costs
// far more than an input) and put back before every input: the globals, the
// timers and virtual time, the windows, the scripted dialogs, the line and
// every file under its temp data root. So an input reproduces on its own.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "core/app.h"
#include "fuzz/tree_snapshot.h"

namespace fuzzkit {

// The options of a console in a sandbox: temp root, virtual time, scripted
// dialogs, a PDF for print-outs, and serial port numbers that lead nowhere.
core::AppOptions Sandbox_Options(const QString& root);

class ConsoleRig {
public:
    ConsoleRig();
    ~ConsoleRig();
    core::App& app() { return *app_; }
    const QString& root() const { return root_; }
    // Everything as it was when the rig was made, except that the windows in
    // `kept` stay open (or are opened) with what they show: a window costs far
    // more to make than to refill, and the input refills it.
    void restore(const std::vector<int>& kept = {});

private:
    void build();
    void takeSnapshot();
    QTemporaryDir dir_;
    QString root_;
    std::unique_ptr<core::App> app_;
    std::unique_ptr<core::Globals> saved_;
    ui::TimerService::Snapshot timers_;
    QDateTime clock_;
    std::vector<int> windows_;
    TreeSnapshot tree_;
};

// The rig of this process.
ConsoleRig& Rig();

}  // namespace fuzzkit
