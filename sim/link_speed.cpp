#include "sim/link_speed.h"

#include <QStringList>

#include "sim/master_sim.h"

namespace sim {

namespace {
constexpr int kBauds[] = {4800, 9600, 19200, 38400, 57600, 115200};

bool digits(const QByteArray& s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return !s.isEmpty();
}
}  // namespace

QByteArray lineSettings(int pcIndex) {
    if (pcIndex < 0 || pcIndex > 5) return {};
    return QByteArray::number(kBauds[pcIndex]) + ",n,8,2";
}

void installLinkSpeed(MasterSim& sim) {
    if (sim.store.find(kLineKey) == sim.store.end()) sim.store[kLineKey] = lineSettings(1);
    sim.onRequest(kSpeedsKey, [](MasterSim& s, const Request& r) {
        const QByteArray args = r.body.mid(kSpeedsKey.size());
        // Exactly bus and pc, two digits each, within what the unit offers.
        if (args.size() != 4 || !digits(args)) return;
        const int bus = args.left(2).toInt(), pc = args.mid(2).toInt();
        if (bus > 4 || pc > 5) return;
        s.store[kSpeedsKey] = args;
        s.send("AK");
        // The answer leaves at the old speed; the line changes after it.
        // A pseudo-terminal has no speed, so the change is kept as state.
        s.after(1, [pc](MasterSim& m) { m.store[kLineKey] = lineSettings(pc); });
    });
    sim.onCommand(QStringLiteral("speeds"), [](MasterSim& s, const QStringList&) {
        const QByteArray v = s.store[kSpeedsKey];
        return QStringLiteral("bus %1 pc %2 line %3")
            .arg(QString::fromLatin1(v.left(2)), QString::fromLatin1(v.mid(2)), QString::fromLatin1(s.store[kLineKey]));
    });
}

}  // namespace sim
