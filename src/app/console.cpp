#include "app/console.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTranslator>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include "app/demo.h"
#include "app/wiring.h"
#include "core/services.h"
#include "mainwin/services.h"

namespace app {

QString usage() {
    return QStringLiteral(
        "usage: pradnex [--root DIR] [--port N=DEVICE]... | --demo\n"
        "  --root DIR        data root (default $XDG_DATA_HOME/pradnex or ~/.local/share/pradnex)\n"
        "  --port N=DEVICE   serial port number N opens DEVICE instead of /dev/ttyS<N-1>\n"
        "  --demo            a simulated master unit in this process and a throw-away data root\n");
}

CommandLine parseCommandLine(const QStringList& args) {
    CommandLine cl;
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args[i];
        auto value = [&](const QString& opt) -> QString {
            if (a.startsWith(opt + u'=')) return a.mid(opt.size() + 1);
            if (i + 1 < args.size()) return args[++i];
            cl.error = opt + QStringLiteral(" needs a value");
            return {};
        };
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            cl.help = true;
        } else if (a == QLatin1String("--demo")) {
            cl.demo = true;
        } else if (a == QLatin1String("--root") || a.startsWith(QLatin1String("--root="))) {
            cl.root = value(QStringLiteral("--root"));
        } else if (a == QLatin1String("--port") || a.startsWith(QLatin1String("--port="))) {
            const QString v = value(QStringLiteral("--port"));
            const int eq = v.indexOf(u'=');
            bool ok = false;
            const int n = eq > 0 ? v.left(eq).toInt(&ok) : 0;
            if (!ok || n < 1 || n > 30 || eq + 1 >= v.size()) {
                cl.error = QStringLiteral("--port takes N=DEVICE with N from 1 to 30: ") + v;
            } else {
                cl.portDevices[n] = v.mid(eq + 1);
            }
        } else if (!a.isEmpty() && a != QLatin1String("--")) {
            // Qt's own options (-platform ...) have been taken out by QApplication.
            cl.error = QStringLiteral("unknown option: ") + a;
        }
        if (!cl.error.isEmpty()) break;
    }
    if (cl.root.isEmpty()) cl.root = defaultRoot();
    // One spelling for the whole run: the dialogs compare picked paths with
    // it, and a later change of the working folder must not move it.
    cl.root = QDir::cleanPath(QFileInfo(cl.root).absoluteFilePath());
    return cl;
}

QString defaultRoot() {
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    if (!xdg.isEmpty()) return QString::fromLocal8Bit(xdg) + QStringLiteral("/pradnex");
    return QDir::homePath() + QStringLiteral("/.local/share/pradnex");
}

QStringList prepareDataRoot(const QString& root, QString* error) {
    QStringList made;
    const QString dirs[] = {root, root + QStringLiteral("/ZRDAT"), root + QStringLiteral("/ZRDAT/BASE"),
                            root + QStringLiteral("/ZRDAT/TEMP")};
    for (const QString& d : dirs) {
        QFileInfo fi(d);
        if (fi.isDir()) continue;
        if (fi.exists() || !QDir().mkpath(d)) {
            if (error) *error = d;
            return made;
        }
        made << d;
    }
    // A root we cannot write into would lose every record later: find out now.
    QTemporaryFile probe(root + QStringLiteral("/ZRDAT/TEMP/.write-test-XXXXXX"));
    if (!probe.open()) {
        if (error) *error = root + QStringLiteral("/ZRDAT/TEMP");
    }
    return made;
}

bool useJapanese() {
    // Month and weekday names of the calendars and date pickers follow the
    // default locale of the widgets made from now on.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    static QTranslator qtJa;
    if (!qtJa.isEmpty()) return true;
    if (!qtJa.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&qtJa);
}

namespace {

int endSignalPipe[2] = {-1, -1};

void onEndSignal(int sig) {
    const int saved = errno;  // the code the signal interrupted may be about to read it
    const char c = static_cast<char>(sig);
    [[maybe_unused]] const auto n = ::write(endSignalPipe[1], &c, 1);
    errno = saved;
}

// SIGTERM, SIGINT and SIGHUP run `atEnd` from the event loop, then end the
// process by the same signal, as it would have ended without us. A signal
// ignored when we started (SIGHUP under nohup, SIGINT for a job started in
// the background) stays ignored: the demo then outlives its terminal.
std::unique_ptr<QSocketNotifier> catchEndSignals(std::function<void()> atEnd) {
    if (::pipe2(endSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
    auto n = std::make_unique<QSocketNotifier>(endSignalPipe[0], QSocketNotifier::Read);
    QObject::connect(n.get(), &QSocketNotifier::activated, [atEnd = std::move(atEnd)] {
        char sig = 0;
        if (::read(endSignalPipe[0], &sig, 1) != 1) return;
        atEnd();
        std::signal(sig, SIG_DFL);
        std::raise(sig);
    });
    struct sigaction sa {};
    sa.sa_handler = onEndSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction was {};
        if (sigaction(sig, nullptr, &was) == 0 && was.sa_handler == SIG_IGN) continue;
        sigaction(sig, &sa, nullptr);
    }
    return n;
}

}  // namespace

int runConsole(int argc, char** argv, const StartHooks& hooks) {
    QApplication qapp(argc, argv);
    if (!useJapanese()) std::fputs("pradnex: Qt's Japanese translations (qtbase_ja.qm) not found\n", stderr);
    const CommandLine cl = parseCommandLine(QApplication::arguments());
    if (cl.help) {
        std::fputs(usage().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!cl.error.isEmpty()) {
        std::fprintf(stderr, "pradnex: %s\n%s", cl.error.toLocal8Bit().constData(), usage().toLocal8Bit().constData());
        return 2;
    }
    // The demo brings its own root and line; it lives as long as the console.
    std::unique_ptr<Demo> demo;
    std::unique_ptr<QSocketNotifier> endSignals;
    CommandLine run = cl;
    if (cl.demo) {
        // Before the root exists: a signal then never leaves it behind.
        endSignals = catchEndSignals([&demo] {
            if (demo) demo->removeRoot();
        });
        demo = std::make_unique<Demo>();
        QString why;
        if (!demo->start(&why)) {
            std::fprintf(stderr, "pradnex: demo could not start: %s\n", why.toLocal8Bit().constData());
            return 1;
        }
        run.root = demo->root();
        run.portDevices[Demo::Port] = demo->device();
    }
    QString failed;
    const QStringList made = prepareDataRoot(run.root, &failed);
    if (!failed.isEmpty()) {
        const QString msg = QStringLiteral("データフォルダを作成または書き込みできません: ") + failed;
        std::fprintf(stderr, "pradnex: %s\n", msg.toLocal8Bit().constData());
        QMessageBox::critical(nullptr, QStringLiteral("Zorv_Pradnex"), msg);
        return 1;
    }

    core::AppOptions opt;
    opt.root = run.root;
    opt.portDevices = run.portDevices;
    if (hooks.options) hooks.options(opt);
    core::App app(opt);
    wire(app);
    if (hooks.made) hooks.made(app);
    if (demo) {
        // Closing ends the process at once, past every destructor: take the
        // throw-away root with it first.
        app.quit = [quit = app.quit, d = demo.get()](int code) {
            d->removeRoot();
            quit(code);
        };
    }
    auto& f1 = app.forms.show<core::Form1>();
    if (!made.isEmpty()) f1.StatusBar1.setPanel(2, QStringLiteral("データフォルダを作成しました: ") + run.root);
    return qapp.exec();
}

}  // namespace app
