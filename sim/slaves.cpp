#include "sim/slaves.h"

#include <memory>
#include <set>

#include "sim/master_sim.h"

namespace sim {

namespace {

// How the slaves stand: which air-conditioner slaves have failed and whether
// the master unit is in transport mode.
struct Slaves {
    std::set<int> failed;
    bool transport = false;
};

// The model moves on every 10 seconds of the simulator's time.
int step(const MasterSim& s) { return static_cast<int>(s.nowMs() / 10000); }

QByteArray digits(int v, int width) { return QByteArray::number(v).rightJustified(width, '0'); }

int blockOf(const Request& r, int prefixLen) {
    const QByteArray nn = r.body.mid(prefixLen, 2);
    bool ok = false;
    const int n = nn.toInt(&ok);
    return ok ? n : 0;
}

// One air-conditioner channel: run state, operating state and current. Most
// run; a few are under control for a while, some stop, some run by schedule.
QByteArray airconField(int ch, int t) {
    const int phase = (t + ch * 5) % 12;
    char run = '1', op = '0';
    if (phase == 8 || phase == 9) {
        run = '3';
        op = ch % 3 == 0 ? 'G' : '7';
    } else if (phase == 10) {
        run = '0';
    } else if (phase == 11) {
        run = 'B';
    }
    if (ch % 17 == 0 && run == '1') op = '6';
    const int current = run == '0' ? 0 : 15 + (ch * 7) % 30 + (t * ch) % 11;
    return QByteArray(1, run) + QByteArray(1, op) + digits(current, 3);
}

// Season band 1-4 and time band 1-3; one channel in eleven is skipped.
QByteArray airconMode(int ch, int t) {
    if (ch % 11 == 0) return "70";
    return digits(1 + (ch + t / 360) % 4, 1) + digits(1 + ch % 3, 1);
}

// Sensor s: 15 to 30 degrees, drifting; inside, upper or lower sensor.
QByteArray tempRecord(int s, int t) {
    const int tenths = 150 + (s * 13) % 120 + (t + s) % 30;
    static const char kinds[] = {'I', 'U', 'L'};
    return "+" + digits(tenths, 3) + QByteArray(1, kinds[s % 3]);
}

QByteArray loadField(int n, int t) {
    const int phase = (t + n * 3) % 10;
    const char run = phase < 6 ? '1' : (phase < 8 ? '3' : '0');
    const char op = run == '3' ? '3' : '0';
    const int current = run == '0' ? 0 : 5 + (n * 11) % 40 + (t + n) % 7;
    return QByteArray(1, run) + QByteArray(1, op) + digits(current, 3);
}

}  // namespace

int meterPower(int m, const QDate& day, int slot) {
    // A base load per meter, more during working hours, and a wobble that
    // moves with the day and the half hour.
    const int d = day.day() + day.month() * 31;
    const int working = slot >= 16 && slot < 40 ? 150 + (m * 13) % 100 : 0;
    return 50 + (m * 37) % 400 + working + (slot * 7 + m * 5 + d * 11) % 45;
}

void installSlaves(MasterSim& sim) {
    auto state = std::make_shared<Slaves>();

    sim.onRequest("E101RS", [state](MasterSim& s, const Request& r) {
        const int n = blockOf(r, 6);
        const QByteArray nn = r.body.mid(6, 2);
        if (state->transport) {
            s.send("E101WS" + nn + "ZZ");
            return;
        }
        QByteArray fields, modes;
        const int t = step(s);
        for (int i = 1; i <= 10; ++i) {
            const int ch = (n - 1) * 10 + i;
            // A failed slave reports a communication error on every channel.
            fields += state->failed.count(n) ? QByteArray("1E000") : airconField(ch, t);
            modes += airconMode(ch, t);
        }
        s.send("E101WS" + nn + fields + modes);
    });

    sim.onRequest("E101RT", [](MasterSim& s, const Request& r) {
        const int n = blockOf(r, 6);
        // The records run from the block's first sensor to the last one.
        QByteArray records;
        for (int sensor = (n - 1) * 10 + 1; sensor <= 90; ++sensor) records += tempRecord(sensor, step(s));
        s.send("E101WT" + r.body.mid(6, 2) + records);
    });

    sim.onRequest("E201PS", [](MasterSim& s, const Request& r) {
        const int n = blockOf(r, 6);
        QByteArray values;
        const QDateTime now = s.clock();
        const int slot = now.time().hour() * 2 + (now.time().minute() >= 30 ? 1 : 0);
        for (int j = 1; j <= 10; ++j) values += digits(meterPower((n - 1) * 10 + j, now.date(), slot), 4);
        s.send("E201WP" + r.body.mid(6, 2) + values);
    });

    sim.onRequest("E401LS", [state](MasterSim& s, const Request& r) {
        const int n = blockOf(r, 6);
        const QByteArray nn = r.body.mid(6, 2);
        if (state->transport) {
            s.send("E401WS" + nn + "ZZ");
            return;
        }
        QByteArray fields;
        for (int i = 1; i <= 8; ++i) fields += loadField((n - 1) * 8 + i, step(s));
        s.send("E401WS" + nn + fields);
    });

    sim.onCommand(QStringLiteral("slave"), [state](MasterSim&, const QStringList& a) {
        bool ok = false;
        const int n = a.value(1).toInt(&ok);
        if (a.size() != 2 || !ok || (a[0] != QLatin1String("fail") && a[0] != QLatin1String("ok")))
            return QStringLiteral("slave fail N | slave ok N (N: air-conditioner slave 1-9)");
        if (a[0] == QLatin1String("fail"))
            state->failed.insert(n);
        else
            state->failed.erase(n);
        return QString();
    });
    sim.onCommand(QStringLiteral("transport"), [state](MasterSim&, const QStringList& a) {
        if (a.value(0) != QLatin1String("on") && a.value(0) != QLatin1String("off"))
            return QStringLiteral("transport on | transport off");
        state->transport = a[0] == QLatin1String("on");
        return QString();
    });
}

}  // namespace sim
