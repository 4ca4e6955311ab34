#pragma once
// The daily job's site: one console on a data root with the simulated master
// unit beside it, one air-conditioner channel, a last logged day owed.
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <functional>

#include "download_support.h"
#include "sim/services.h"

namespace jobsite {

// Files under the root, path -> bytes: the archive a job owing October and
// November fills (the console's own folder and December, which the day's
// downloads fetch, left out).
inline QMap<QString, QByteArray> owedArchive(const QString& root) {
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next().mid(root.size() + 1);
        if (path.startsWith(QLatin1String("ZRDAT/")) || path.contains(QLatin1String("M12")) ||
            path.contains(QLatin1String("2612")) || path.contains(QLatin1String("/m12")))
            continue;
        QFile f(it.filePath());
        if (f.open(QIODevice::ReadOnly)) out[path] = f.readAll();
    }
    return out;
}

// One console on a data root with the simulated master unit beside it, on
// virtual time; both clocks move together.
class Site {
public:
    explicit Site(const QByteArray& logDay = "2026/10/05\r\n") {
        t.writeRaw(download::kLogDay, logDay);
        t.writeRaw(core::kMokuPwrFile, dltest::mokuPwr());
        t.writeRaw(core::kMaxChFile, "\"0100000000\"\r\n");  // one air-conditioner
        t.writeRaw(core::chNameFile(QStringLiteral("01"), 1), "AC1\t\t\t\t\t\t\t\t1100\t2_A\r\n");
        sim::installAll(master);
    }
    // The console starts (again) at `now`.
    void start(const QDateTime& now) {
        clock(now);
        port = &mlink::Use_Memory_Port(t.app());
        sim::attach(*port, master);
        t.app().forms.show<core::Form1>();
    }
    // The console killed: gone between two frames, nothing of it kept but its files.
    void kill() {
        master.out = {};
        t.restart();
    }
    void clock(const QDateTime& now) {
        t.setNow(now);
        master.setClock(now);
    }
    void run(int ms) {
        for (int done = 0; done < ms; done += 10) {
            t.advance(10);
            master.advance(10);
        }
    }
    // Runs until `done`, at most `ms`; false when it never came.
    bool runUntil(const std::function<bool()>& done, int ms) {
        for (int spent = 0; spent < ms; spent += 10) {
            if (done()) return true;
            t.advance(10);
            master.advance(10);
        }
        return done();
    }
    bool filed(const QString& logical) const { return !t.readRaw(logical).isEmpty(); }

    testkit::TestApp t;
    sim::MasterSim master;
    mlink::MemoryCommPort* port = nullptr;
};

}  // namespace jobsite
