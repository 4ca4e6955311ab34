#pragma once
// A wired console for the fuzzers, made once per process (a fresh one costs
// far more than an input) and put back before every input: the globals, the
// timers and virtual time, the windows, the scripted dialogs, the line and
// every file under its temp data root. So an input reproduces on its own.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/app.h"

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
    // Everything as it was when the rig was made.
    void restore();

private:
    void build();
    void takeSnapshot();
    void restoreFiles();
    QTemporaryDir dir_;
    QString root_;
    std::unique_ptr<core::App> app_;
    std::unique_ptr<core::Globals> saved_;
    ui::TimerService::Snapshot timers_;
    QDateTime clock_;
    std::vector<int> windows_;
    std::map<QString, QByteArray> files_;
    std::set<QString> dirs_;
};

// The rig of this process.
ConsoleRig& Rig();

}  // namespace fuzzkit
