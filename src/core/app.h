#pragma once
// One run of the console: shared state, windows, port, files, clock, dialogs
// and timers. A test builds a fresh App and gets fresh state.
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/clock.h"
#include "core/comm_port.h"
#include "core/dialogs.h"
#include "core/files.h"
#include "core/forms.h"
#include "core/globals.h"
#include "ui/printer.h"
#include "ui/timer.h"

namespace core {

class Form1;

// Procedures of higher layers that a lower one calls by name (the reply
// dispatch calling a download receiver, say). A name not registered yet is
// simply not called.
class EntryPoints {
public:
    void set(const std::string& name, std::function<void()> fn) { fns_[name] = std::move(fn); }
    bool has(const std::string& name) const { return fns_.count(name) != 0; }
    bool call(const std::string& name) const {
        auto it = fns_.find(name);
        if (it == fns_.end() || !it->second) return false;
        it->second();
        return true;
    }

private:
    std::map<std::string, std::function<void()>> fns_;
};

struct AppOptions {
    QString root;                // data root folder
    bool virtualTime = false;    // tests: timers advance by hand, clock settable
    bool scriptedDialogs = false;
    std::map<int, QString> portDevices;  // --port N=DEVICE
    QString printPdf;                    // print-outs into this PDF file, not onto the default printer
};

class App {
public:
    explicit App(const AppOptions& opt);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    ui::TimerService timers;
    std::unique_ptr<Clock> clockImpl;
    Clock& clock;
    std::unique_ptr<Dialogs> dialogsImpl;
    Dialogs& dialogs;
    ui::Printer printer;
    Files files;
    Globals g;
    std::map<int, QString> portDevices;
    std::unique_ptr<CommPort> port;
    EntryPoints entries;

    // Start-up of the main window, filled in by the main-window layer.
    std::function<void(Form1&)> form1Load;
    // Ends the process at once (tests record the request instead).
    std::function<void(int)> quit;
    int quitRequests = 0;

    FormRegistry forms;

    Form1* form1() const;
    SettableClock* settableClock() const { return dynamic_cast<SettableClock*>(clockImpl.get()); }
    ScriptedDialogs* script() const { return dynamic_cast<ScriptedDialogs*>(dialogsImpl.get()); }

    // The status text of the running operation: Status_Msg, and panel 2 of
    // the main window's status bar when `panel` is given.
    void setStatus(const QString& msg);
    void setPanel2(const QString& text);
    // Reports a failed file operation to the operator.
    void reportFailure(const QString& message);
};

}  // namespace core
