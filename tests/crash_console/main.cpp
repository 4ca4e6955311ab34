// The console as the crash tests run it: the release start-up (runConsole),
// with boxes answered by script, a clock that starts where the test says and
// runs `--speed` times faster than the wall clock, and a SIGKILL at the n-th
// whole-file write, between its temp file and its rename.
//
//   --now yyyy-MM-ddThh:mm:ss  the console's clock at start
//   --speed N                  virtual milliseconds per real one (default 1)
//   --kill-at N                SIGKILL at the N-th whole-file write
//   --write-log FILE           each whole-file write's console path, one a line; at
//                              the kill, FILE.dying holds what the file held then
//   --power CH,YYYY,MM         the power log window fetches meter CH's month
//   --exit-idle                exit 0 once a job or transfer has run and ended
// Everything else goes to the console's own command line.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/console.h"
#include "core/services.h"
#include "download/power_log_window.h"
#include "download/services.h"

namespace {

constexpr qint64 kMaxStepMs = 100;

struct Options {
    QDateTime now;
    int speed = 1;
    long killAt = 0;
    std::string writeLog;
    int powerCh = 0, powerYear = 0, powerMonth = 0;
    bool exitIdle = false;
    int limitSeconds = 900;  // virtual: a run that never ends stops here (exit 3)
};

// One line in one write on an appending descriptor, so a kill right after it
// never leaves half a line.
void logLine(const std::string& file, const QString& text) {
    if (file.empty()) return;
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const QByteArray line = text.toUtf8() + '\n';
    if (::write(fd, line.constData(), static_cast<size_t>(line.size())) != line.size()) std::perror("write-log");
    ::close(fd);
}

bool parse(int argc, char** argv, Options& o, std::vector<char*>& rest) {
    rest.push_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--exit-idle") {
            o.exitIdle = true;
        } else if (a == "--now" && (v = value())) {
            o.now = QDateTime::fromString(QString::fromLatin1(v), Qt::ISODate);
            if (!o.now.isValid()) return false;
        } else if (a == "--speed" && (v = value())) {
            o.speed = std::max(1, std::atoi(v));
        } else if (a == "--kill-at" && (v = value())) {
            o.killAt = std::atol(v);
        } else if (a == "--write-log" && (v = value())) {
            o.writeLog = v;
        } else if (a == "--power" && (v = value())) {
            if (std::sscanf(v, "%d,%d,%d", &o.powerCh, &o.powerYear, &o.powerMonth) != 3) return false;
        } else if (a == "--now" || a == "--speed" || a == "--kill-at" || a == "--write-log" || a == "--power") {
            return false;
        } else {
            rest.push_back(argv[i]);
        }
    }
    rest.push_back(nullptr);
    return true;
}

// Opens the power log window on the meter's month and starts its month
// download, the question answered OK.
void startPowerMonth(core::App& app, const Options& o) {
    auto& w = app.forms.show<download::Form42>();
    w.List1.setListIndex(o.powerCh - 1);
    w.MonthView1.click(QDate(o.powerYear, o.powerMonth, 1));
    app.script()->answers.push_back(core::Answer::OK);
    w.Toolbar1.click(2);
}

bool busy(const core::App& app) {
    return !app.g.Auto_Seq.isEmpty() || app.g.Dl_State != 0 || download::Is_Busy(app);
}

}  // namespace

int main(int argc, char** argv) {
    static Options o;
    static std::vector<char*> rest;
    if (!parse(argc, argv, o, rest)) {
        std::fputs("pradnex-crash-console: bad option\n", stderr);
        return 2;
    }
    app::StartHooks hooks;
    hooks.options = [](core::AppOptions& opt) {
        opt.virtualTime = true;  // driven below from the wall clock
        opt.scriptedDialogs = true;
    };
    hooks.made = [](core::App& app) {
        if (o.now.isValid()) app.settableClock()->set(o.now);
        app.files.beforeReplace = [&app, n = 0L](const QString& path) mutable {
            ++n;
            logLine(o.writeLog, QString::number(n) + u' ' + path);
            if (n != o.killAt) return;
            // What the file holds at this moment (earlier appends of this run
            // included) is what it must still hold after the kill.
            if (const auto real = app.files.map(path); real && !o.writeLog.empty())
                QFile::copy(*real, QString::fromStdString(o.writeLog) + QStringLiteral(".dying"));
            ::raise(SIGKILL);
        };
        // Virtual time counts from the first turn of the event loop, with
        // the main window open and the script's transfer started, however
        // long the start-up took. A process held up by a busy machine takes
        // at most kMaxStepMs per turn: a jump would expire every reply wait
        // before the frames waiting in the input were read.
        auto* driver = new QTimer(qApp);
        auto* wall = new QElapsedTimer;
        auto lastWall = std::make_shared<qint64>(0);
        auto started = std::make_shared<bool>(false);  // a job or transfer has run
        QObject::connect(driver, &QTimer::timeout, [&app, driver, wall, lastWall, started] {
            if (!wall->isValid()) {
                wall->start();
                if (o.powerCh > 0) startPowerMonth(app, o);
            }
            const qint64 nowWall = wall->elapsed();
            app.timers.advance(std::min((nowWall - *lastWall) * o.speed, kMaxStepMs));
            *lastWall = nowWall;
            const bool running = busy(app);
            *started = *started || running;
            if (o.exitIdle && *started && !running) {
                driver->stop();
                QCoreApplication::exit(0);
            } else if (app.timers.elapsedMs() > o.limitSeconds * 1000LL) {
                driver->stop();
                QCoreApplication::exit(3);
            }
        });
        driver->start(2);
    };
    return app::runConsole(static_cast<int>(rest.size()) - 1, rest.data(), hooks);
}
