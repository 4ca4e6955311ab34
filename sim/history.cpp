#include "sim/history.h"

#include <QDateTime>

#include "sim/demand.h"
#include "sim/master_sim.h"

namespace sim {

namespace {

constexpr int kPageRecords = 32;
constexpr int kPages = 16;
// The days of events the master unit remembers when it starts.
constexpr int kSeedDays = 40;

QByteArray two(int v) { return QByteArray::number(v).rightJustified(2, '0'); }
QByteArray stamp(const QDateTime& t) {
    const QDate d = t.date();
    return two(d.year() % 100) + two(d.month()) + two(d.day()) + two(t.time().hour()) + two(t.time().minute());
}

// The histories live in the master unit's store, oldest record first, one
// line each, so that they stay with the simulator that keeps them.
QByteArray key(char kind) { return QByteArray("HISTORY") + kind; }
const QByteArray kSeen = "HISTORY_SEEN";  // requests already looked at

QList<QByteArray> records(MasterSim& sim, char kind) {
    auto it = sim.store.find(key(kind));
    if (it == sim.store.end() || it->second.isEmpty()) return {};
    return it->second.split('\n');
}

// Settings commands whose writes the change history names, by code letter B-K.
const char* const kChangeCodes[] = {"AG", "ON", "AF", "CN", "AC", "SN", "CH", "ZN", "HS", "HC"};

void add(MasterSim& sim, char kind, const QByteArray& rec) {
    QList<QByteArray> list = records(sim, kind);
    list.append(rec);
    while (list.size() > kPages * kPageRecords) list.removeFirst();
    sim.store[key(kind)] = list.join('\n');
}

// What happened in the days before the simulator started: a power cut every
// ninth day, the alarms its own demand model raised, a setting change every
// fifth day and a slave that stopped answering every third day.
void seed(MasterSim& sim) {
    const QDateTime now = sim.clock();
    const QDateTime first(now.date().addDays(-kSeedDays), QTime(0, 0));
    for (int d = 0; d < kSeedDays; ++d) {
        const QDateTime day = first.addDays(d);
        if (d % 9 == 4) {
            add(sim, '1', "0" + stamp(day.addSecs(3 * 3600 + 15 * 60)) + "OF");
            add(sim, '1', "0" + stamp(day.addSecs(3 * 3600 + 20 * 60)) + "ON");
        }
        for (int p = 0; p < 48; ++p) {
            const QDateTime end = day.addSecs(p * 1800 + 1740);
            const int level = alarmLevel(kDefaultTargets, demandLoadKw(end, 100), 29);
            if (level == 0) continue;
            add(sim, '2', "0" + stamp(day.addSecs(p * 1800)) + (level >= 1 ? "A1" : "  ") + (level >= 2 ? "A2" : "  ") +
                            (level >= 3 ? "A3" : "  "));
        }
        if (d % 5 == 2) {
            const QByteArray hour = stamp(day.addSecs(10 * 3600)).left(8);
            add(sim, '4', "0" + hour + (d % 10 == 2 ? "A" : "0") + QByteArray(1, char('B' + d % 10)) + "0" +
                            QByteArray(1, char('B' + (d + 3) % 10)) + "00");
        }
        if (d % 3 == 1) {
            const int ch = 1 + d % 9;
            add(sim, '5', "0" + stamp(day.addSecs(14 * 3600 + 5 * 60)) + two(ch) + (d % 2 ? two(ch + 10) : "  "));
        }
    }
    // The master unit came up just now: power restored.
    add(sim, '1', "0" + stamp(now) + "ON");
    sim.store[kSeen] = QByteArray::number(qulonglong(sim.requests().size()));
}

// Settings the console wrote since the last look, stamped with the master's hour.
void noteWrites(MasterSim& sim) {
    const auto& reqs = sim.requests();
    size_t seen = sim.store[kSeen].toULongLong();
    for (; seen < reqs.size(); ++seen) {
        const QByteArray& b = reqs[seen].body;
        const QByteArray hour = stamp(sim.clock()).left(8);
        if (b.startsWith("MPW")) {
            add(sim, '4', "0" + hour + "A00000");
            continue;
        }
        for (int i = 0; i < 10; ++i) {
            if (b.size() > 2 && b.startsWith(kChangeCodes[i]) && b[2] == 'W') {
                add(sim, '4', "0" + hour + "0" + QByteArray(1, char('B' + i)) + "0000");
                break;
            }
        }
    }
    sim.store[kSeen] = QByteArray::number(qulonglong(seen));
}

// Brings the histories up to date: seeded on first use, then every write seen.
void update(MasterSim& sim) {
    if (sim.store.find(kSeen) == sim.store.end()) seed(sim);
    noteWrites(sim);
}

}  // namespace

QList<QByteArray> historyPage(MasterSim& sim, char kind, int page) {
    update(sim);
    QList<QByteArray> out;
    if (page < 1 || page > kPages) return out;
    const QList<QByteArray> list = records(sim, kind);
    // Page 1 holds the newest records.
    for (int i = (page - 1) * kPageRecords; i < page * kPageRecords && i < list.size(); ++i)
        out.append(list[list.size() - 1 - i]);
    return out;
}

void installHistory(MasterSim& sim) {
    sim.onRequest("AL", [](MasterSim& s, const Request& r) {
        const char kind = r.body.size() > 2 ? r.body[2] : '0';
        const QByteArray arg = r.body.mid(3, 2);
        if (arg == "CL") {
            update(s);
            s.store.erase(key(kind));
            return;
        }
        for (const QByteArray& rec : historyPage(s, kind, arg.toInt())) s.send("RL" + rec);
        s.send("RK");
    });
}

}  // namespace sim
