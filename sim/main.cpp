// pradnex-mastersim: plays the master unit on a new pseudo-terminal (whose
// path it prints) or on a given device; reads operator commands on stdin.
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <cstdio>

#include "sim/services.h"

namespace {

// Joins the serial line, the simulated master and the operator's stdin in one Qt event loop. Bytes
// from the line go into the master through feed, its output goes back through out, and each
// complete stdin line goes to command, whose reply is printed on stdout.
const char* kUsage =
    "usage: pradnex-mastersim [--device PATH] [--baud N]\n"
    "  without --device a new pseudo-terminal is opened and its path printed;\n"
    "  give the console that path with --port N=PATH.\n"
    "commands on stdin, one a line:\n"
    "  send BODY          send one frame STX BODY ETX\n"
    "  lamp CODE          alarm lamp frame (1ON 2ON 4ON 1OF 2OF 4OF)\n"
    "  power-restored     the \"P\" frame\n"
    "  silence on|off     stop / resume sending\n"
    "  garbage N          N noise bytes before the next frame\n"
    "  lost-etx           the next frame without its ETX\n"
    "  cut N              the next frame stops after N body bytes\n"
    "  split N [MS]       write every frame in pieces of N bytes, MS apart\n"
    "  delay MS           every frame leaves MS later\n"
    "  lose N [N...]      of the record frames from now on, the N-th are not sent\n"
    "  random-lose N SEED of the record frames, N in 10000 lost at random (0: off)\n"
    "  normal             all faults off\n"
    "  quit\n";

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    QString device;
    int baud = 9600;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        // An option given last, without its value, fails this test and ends in the usage text with
        // exit code 2.
        if (args[i] == QLatin1String("--device") && i + 1 < args.size()) {
            device = args[++i];
        } else if (args[i] == QLatin1String("--baud") && i + 1 < args.size()) {
            baud = args[++i].toInt();
        } else {
            std::fputs(kUsage, args[i] == QLatin1String("--help") ? stdout : stderr);
            return args[i] == QLatin1String("--help") ? 0 : 2;
        }
    }

    sim::PtyEndpoint line;
    QString error;
    // The baud rate reaches only a real device; with a pseudo-terminal --baud has no effect.
    const bool ok = device.isEmpty() ? line.openPty(&error) : line.openDevice(device, baud, &error);
    if (!ok) {
        std::fprintf(stderr, "pradnex-mastersim: %s\n", qPrintable(error));
        return 1;
    }
    sim::MasterSim master;
    sim::installAll(master);
    master.out = [&line](const QByteArray& b) { line.write(b); };
    line.onData = [&master](const QByteArray& b) { master.feed(b); };
    master.runRealTime();
    // The path is flushed at once because stdout is fully buffered when piped, and a program
    // waiting to read it would otherwise hang.
    std::printf("%s\n", qPrintable(line.path()));
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buf[1024];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf - 1);
        // At end of file the descriptor stays readable, so an enabled notifier would fire again
        // and again.
        if (n <= 0) {
            input.setEnabled(false);  // stdin closed: keep serving the line
            return;
        }
        // A read can end inside a line, so the tail is kept for the next call: "lamp 1" and then
        // "ON\nquit\n" give "lamp 1ON" and "quit".
        static QByteArray pendingLine;
        pendingLine += QByteArray(buf, n);
        qsizetype nl;
        while ((nl = pendingLine.indexOf('\n')) >= 0) {
            const QString cmd = QString::fromUtf8(pendingLine.left(nl)).trimmed();
            pendingLine.remove(0, nl + 1);
            // quit only asks the loop to end; the return keeps later lines already read from still
            // being run.
            if (cmd == QLatin1String("quit")) {
                QCoreApplication::quit();
                return;
            }
            const QString reply = master.command(cmd);
            if (!reply.isEmpty()) std::printf("%s\n", qPrintable(reply));
            std::fflush(stdout);
        }
    });
    return qapp.exec();
}
