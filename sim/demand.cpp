#include "sim/demand.h"

#include <QStringList>
#include <cmath>
#include <memory>
#include <numbers>

#include "sim/master_sim.h"

namespace sim {

namespace {

// Integration steps: fine enough that the demand moves smoothly within a period.
constexpr int kStepSec = 10;

struct DemandState {
    int loadPercent = 100;
    bool metering = false;
    int lastLevel = 0;
    QDateTime lastPeriod;
    DayMaximum dayMax;
};

QByteArray digits(long long v, int width) {
    if (v < 0) v = 0;
    QByteArray s = QByteArray::number(v);
    if (s.size() > width) return QByteArray(width, '9');
    return s.rightJustified(width, '0');
}

QByteArray two(int v) { return digits(v, 2); }

// Average load in kW from `from` to `to`, times the span in seconds.
double loadSeconds(const QDateTime& from, const QDateTime& to, int loadPercent) {
    double sum = 0;
    for (QDateTime t = from; t < to; t = t.addSecs(kStepSec)) {
        const qint64 step = std::min<qint64>(kStepSec, t.secsTo(to));
        sum += demandLoadKw(t, loadPercent) * static_cast<double>(step);
    }
    return sum;
}

int targetKw(const QByteArray& targets, int index) { return targets.mid(index * 5, 5).trimmed().toInt(); }
int startMinute(const QByteArray& targets, int index) { return targets.mid(15 + index * 2, 2).toInt(); }

// Actual and predicted demand of the running period, kW.
std::pair<double, double> periodDemand(const QDateTime& t, int loadPercent) {
    const QDateTime start = periodStart(t);
    const double act = loadSeconds(start, t, loadPercent) / 1800.0;
    const double remain = 1800.0 - static_cast<double>(start.secsTo(t));
    return {act, act + demandLoadKw(t, loadPercent) * remain / 1800.0};
}

int levelAt(const QDateTime& t, int loadPercent, const QByteArray& targets) {
    const int minute = static_cast<int>(periodStart(t).secsTo(t) / 60);
    return alarmLevel(targets, periodDemand(t, loadPercent).second, minute);
}

QByteArray targetsOf(const MasterSim& sim) {
    auto it = sim.store.find("MPW");
    return it == sim.store.end() || it->second.size() != kDefaultTargets.size() ? kDefaultTargets : it->second;
}

// Lamp codes of the "A" frame for levels 1-3.
const char* const kLamp[] = {"", "1", "2", "4"};

// The period ends and alarm changes run from the first demand request on, so
// a master unit that no console asks for its demand stays quiet on the line.
void startMetering(MasterSim& sim, const std::shared_ptr<DemandState>& st) {
    st->metering = true;
    st->lastPeriod = periodStart(sim.clock());
    st->lastLevel = levelAt(sim.clock(), st->loadPercent, targetsOf(sim));
    // Once a second: a period end sends "S", a change of alarm level an "A".
    sim.every(1000, [st](MasterSim& s) {
        const QDateTime now = s.clock();
        const QDateTime period = periodStart(now);
        if (period != st->lastPeriod) {
            st->lastPeriod = period;
            s.send(periodEndBody(now, st->loadPercent, &st->dayMax));
        }
        const int level = levelAt(now, st->loadPercent, targetsOf(s));
        if (level != st->lastLevel) {
            if (level > 0)
                s.send(QByteArray("A") + kLamp[level] + "ON");
            else
                s.send(QByteArray("A") + kLamp[st->lastLevel] + "OF");
            st->lastLevel = level;
        }
    });
}

}  // namespace

double demandLoadKw(const QDateTime& t, int loadPercent) {
    const double hours = t.time().msecsSinceStartOfDay() / 3600000.0;
    // A working day: low at night, a broad peak after noon, a slow ripple.
    const double day = 380.0 + 220.0 * std::sin(std::numbers::pi * (hours - 8.0) / 12.0);
    const double ripple = 40.0 * std::sin(2.0 * std::numbers::pi * hours * 3.0);
    // Each day of a month a little above the one before: no two days of a
    // month send the same records, so one filed as another shows.
    const double drift = 0.3 * t.date().day();
    return std::max(0.0, (day + ripple + drift) * loadPercent / 100.0);
}

QDateTime periodStart(const QDateTime& t) {
    const QTime tm = t.time();
    return QDateTime(t.date(), QTime(tm.hour(), tm.minute() < 30 ? 0 : 30));
}

QDateTime closedPeriodLabel(const QDateTime& boundary) { return periodStart(boundary).addSecs(-1800); }

int alarmLevel(const QByteArray& targets, double predictedKw, int minuteInPeriod) {
    for (int level = 3; level >= 1; --level) {
        const int kw = targetKw(targets, level - 1);
        if (kw > 0 && predictedKw >= kw && minuteInPeriod >= startMinute(targets, level - 1)) return level;
    }
    return 0;
}

QByteArray demandBody(const QDateTime& t, int loadPercent, const QByteArray& targets) {
    const auto [act, pred] = periodDemand(t, loadPercent);
    const int level = levelAt(t, loadPercent, targets);
    QByteArray b = "D";
    b += digits(std::llround(act * 10), 6);
    b += digits(std::llround(pred * 10), 6);
    const QDate d = t.date();
    const QTime tm = t.time();
    b += two(d.year() % 100) + two(d.month()) + two(d.day());
    b += two(tm.hour()) + two(tm.minute()) + two(tm.second());
    b += QByteArray::number(d.dayOfWeek() - 1);  // "0" Monday
    b += level > 0 ? QByteArray("A") + QByteArray::number(level) : QByteArray("zz");
    b += "1";  // alarm group
    for (int l = 1; l <= 3; ++l) b += level == l ? "1" : "0";
    b += QByteArray::number(level);
    return b;
}

QByteArray periodEndBody(const QDateTime& boundary, int loadPercent, DayMaximum* kept) {
    const QDateTime end = periodStart(boundary);
    const QDateTime label = closedPeriodLabel(boundary);
    const QDateTime midnight(label.date(), QTime(0, 0));
    const double dayKwh = loadSeconds(midnight, end, loadPercent) / 3600.0;
    auto periodTenths = [loadPercent](const QDateTime& from) {
        return std::llround(loadSeconds(from, from.addSecs(1800), loadPercent) / 180.0);
    };
    DayMaximum fresh;
    DayMaximum& max = kept ? *kept : fresh;
    if (max.day != label.date()) {
        // A master meters all day, also before the console first asked.
        max = {label.date(), 0};
        for (QDateTime p = midnight; p < label; p = p.addSecs(1800)) max.tenths = std::max(max.tenths, periodTenths(p));
    }
    max.tenths = std::max(max.tenths, periodTenths(label));
    QByteArray b = "S";
    b += "000000";
    b += "000000";
    b += two(label.date().year() % 100) + two(label.date().month()) + two(label.date().day());
    b += two(label.time().hour()) + two(label.time().minute());
    b += digits(std::llround(dayKwh * 10), 8);
    b += digits(max.tenths, 6);
    b += "000000";
    b += "00000000";
    return b;
}

void installDemand(MasterSim& sim) {
    auto st = std::make_shared<DemandState>();
    if (sim.store.find("MPW") == sim.store.end()) sim.store["MPW"] = kDefaultTargets;
    if (sim.store.find("PCTW") == sim.store.end())
        sim.store["PCTW"] =
            "0066"
            "0100"
            "05000"
            "0010"
            "01"
            "00"
            "00";
    if (sim.store.find("BRTE1W") == sim.store.end()) sim.store["BRTE1W"] = "0101";

    sim.onRequest("GTDM", [st](MasterSim& s, const Request&) {
        if (!st->metering) startMetering(s, st);
        s.send(demandBody(s.clock(), st->loadPercent, targetsOf(s)));
    });
    sim.onRequest("MPR", [](MasterSim& s, const Request&) { s.send("MP" + targetsOf(s)); });
    sim.onRequest("PCTR", [](MasterSim& s, const Request&) { s.send("PT" + s.store["PCTW"]); });
    // The clock is set from the frame's date and time (the weekday digit
    // follows from the date); the next "D" frame carries it. The running
    // period moves with it, so the jump itself closes no period.
    sim.onRequest("JGOY", [st](MasterSim& s, const Request& r) {
        const QDateTime t = QDateTime::fromString(QString::fromLatin1("20" + r.body.mid(4, 12)),
                                                  QStringLiteral("yyyyMMddHHmmss"));
        if (!t.isValid()) return;  // a garbled clock is neither taken nor acknowledged
        s.setClock(t);
        st->lastPeriod = periodStart(t);
        s.store["JGOY"] = r.body.mid(4);
        s.send("AK");
    });
    sim.onRequest("BRTE1R", [](MasterSim& s, const Request&) { s.send("BR" + s.store["BRTE1W"]); });

    sim.onCommand(QStringLiteral("load"), [st](MasterSim&, const QStringList& a) {
        bool ok = false;
        const int p = a.isEmpty() ? 0 : a[0].toInt(&ok);
        if (!ok || p < 0 || p > 1000) return QStringLiteral("load needs a percent, 0 to 1000");
        st->loadPercent = p;
        return QString();
    });
}

}  // namespace sim
