#include "sim/slave_params.h"

#include "sim/master_sim.h"
#include "sim/unit_settings.h"

namespace sim {

namespace {

const QByteArray kPercentKey = "XA-percent";

QByteArray key(const QByteArray& unit, char code, const QByteArray& slave) {
    return unitSettingsKey(unit, QByteArray("XA") + code, slave);
}

// How many characters of its value each item keeps.
int kept(char code) {
    if (code == 'A') return 2;
    if (code == 'E') return 1;
    return 4;
}

bool allDigits(const QByteArray& v) {
    if (v.isEmpty()) return false;
    for (char c : v)
        if (c < '0' || c > '9') return false;
    return true;
}

QByteArray valueOr(const MasterSim& s, const QByteArray& unit, char code, const QByteArray& slave) {
    const QByteArray v = slaveParam(s, unit, code, slave);
    return v.isEmpty() ? QByteArray(kept(code), '0') : v;
}

// The reply's places: start times (as the slave keeps them, halved), feed
// back, defrost start and recovery, CT level, check value, hidden data, the
// two percentages, sensor number, divisor, multiplier, adjustment, mode.
QByteArray readAll(const MasterSim& s, const QByteArray& unit, const QByteArray& slave) {
    QByteArray out = "FNHN";
    for (char c : {'1', '2', '3', '4', '5', '6', '8', '9'}) out += valueOr(s, unit, c, slave);
    auto pct = s.store.find(kPercentKey);
    out += pct != s.store.end() ? pct->second : QByteArray("0000");
    for (char c : {'A', 'B', 'C', 'D', 'E'}) out += valueOr(s, unit, c, slave);
    return out;
}

// Body: unit (4), "XA", code, slave (2), value.
void answer(MasterSim& s, const Request& r) {
    const QByteArray& b = r.body;
    const QByteArray unit = b.left(4);
    const char code = b.size() > 6 ? b[6] : '\0';
    const QByteArray slave = b.mid(7, 2);
    if (slave.size() != 2) return;
    if (code == '7') {
        s.send(readAll(s, unit, slave));
        return;
    }
    if (!((code >= '1' && code <= '9') || (code >= 'A' && code <= 'E'))) return;
    const QByteArray value = b.mid(9);
    if (!allDigits(value)) {
        s.send("HNNG");
        return;
    }
    s.store[key(unit, code, slave)] = value.left(kept(code)).rightJustified(kept(code), '0');
    s.send("HNOK");
}

}  // namespace

QByteArray slaveParam(const MasterSim& sim, const QByteArray& unit, char code, const QByteArray& slave) {
    auto it = sim.store.find(key(unit, code, slave));
    return it == sim.store.end() ? QByteArray() : it->second;
}

void installSlaveParams(MasterSim& sim) {
    // The air-conditioner unit's other settings share the "E1" prefix; one
    // longer prefix per group takes the slave commands.
    for (int g = 0; g <= 99; ++g) sim.onRequest("E1" + QByteArray::number(g).rightJustified(2, '0') + "XA", answer);
    sim.onRequest("E401XA", answer);
    sim.onCommand(QStringLiteral("percent"), [](MasterSim& s, const QStringList& a) {
        auto twoDigits = [](const QString& t) { return t.size() == 2 && t[0].isDigit() && t[1].isDigit(); };
        if (a.size() != 2 || !twoDigits(a[0]) || !twoDigits(a[1]))
            return QStringLiteral("percent needs NORMAL LIMIT, two digits each");
        s.store[kPercentKey] = (a[0] + a[1]).toLatin1();
        return QString();
    });
}

}  // namespace sim
