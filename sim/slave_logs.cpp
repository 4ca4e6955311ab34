/*
 * Answers requests for slave logs by building the full list of frames and letting pump() send them
 * one by one at the set pace. The request handlers, the "FN" stopper and the "slavelog" command
 * share one LogServer, which holds the settings and the single answer in progress. Record values
 * are computed from channel, date and half hour rather than stored.
 */
#include "sim/slave_logs.h"

#include <deque>
#include <map>
#include <memory>

#include "sim/master_sim.h"
#include "sim/slaves.h"

namespace sim {

namespace {

// Pads but never cuts: 7 in width 2 gives "07", 123 gives "123".
QByteArray digits(int v, int width) { return QByteArray::number(v).rightJustified(width, '0'); }

// Checks the digits itself because toInt() would also take a sign or blanks. Empty input fails in
// toInt().
int number(const QByteArray& b, bool* ok) {
    for (char c : b)
        if (c < '0' || c > '9') {
            *ok = false;
            return 0;
        }
    return b.toInt(ok);
}

// Current-controlled slaves: idle at night, running by day, under control for
// part of some half hours; field 2 now and then above field 1.
QByteArray currentRecord(int ch, int day, int slot, int base, int spread) {
    // Slots are half hours from midnight: 14 begins at 07:00, 42 at 21:00.
    if (slot < 14 || slot > 42) return "M" + digits((ch + slot) % 3, 4) + "0000" + "0000" + "1800";
    // Channel 1, slot 20, day number 94, base 20, spread 120: f1 = 20 + 439 % 120 = 99, f2 = 99 *
    // 3 / 4 = 74, f3 = 3193 % 1900 = 1293, f4 = 507, giving "M0099007412930507".
    const int f1 = base + (ch * 17 + slot * 7 + day * 3) % spread;
    const int f2 = f1 * (2 + (slot + ch) % 4) / 4;
    const int f3 = (slot * 97 + ch * 31 + day * 13) % 1900;
    const int f4 = f3 >= 1800 ? 0 : 1800 - f3;
    return "M" + digits(f1, 4) + digits(f2, 4) + digits(f3, 4) + digits(f4, 4);
}

struct Answer {
    std::deque<QByteArray> frames;
    bool awaitingFn = false;  // a month ended with one more header: "OK" waits for "FN"
    // 0 means no timer; the simulator's ids start at 1.
    int timer = 0;
};

struct LogServer {
    char headerKind = 'D';
    bool monthEndsWithHeader = false;
    std::map<QByteArray, QByteArray> failures;  // address + channel -> reply ("silent": none)
    int earlyDays = 0;
    std::map<int, int> shortDays;  // day -> records missing at its end, in every answer
    int paceMs = 5;
    Answer answer;
};

// The timer must be cancelled before the answer is cleared, or the old pump would go on sending
// from the next answer's frames.
void stopAnswer(MasterSim& s, LogServer& st) {
    if (st.answer.timer) s.cancel(st.answer.timer);
    st.answer = Answer{};
}

// Sends one frame and books itself for the next. The event that called it is spent, so its id is
// cleared first.
void pump(MasterSim& s, const std::shared_ptr<LogServer>& st) {
    Answer& a = st->answer;
    a.timer = 0;
    if (a.frames.empty()) return;
    s.send(a.frames.front());
    a.frames.pop_front();
    if (!a.frames.empty())
        a.timer = s.after(st->paceMs, [st](MasterSim& m) { pump(m, st); });
}

QByteArray header(char kind, int day) { return "Y00" + QByteArray(1, kind) + digits(day, 2); }

// The frames of one request: the days from `first` to `last` of the month,
// none after today, today up to the half hour in progress.
std::deque<QByteArray> answerFrames(const MasterSim& s, const LogServer& st, const QByteArray& unitOp, int ch,
                                    const QDate& first, int last, bool month) {
    std::deque<QByteArray> out;
    const QDateTime now = s.clock();
    // At 10:40 this is 21, so today gets the 22 records 0 to 21.
    const int running = now.time().hour() * 2 + (now.time().minute() >= 30 ? 1 : 0);
    int served = 0;
    int day = first.day();
    for (; day <= last; ++day) {
        const QDate d(first.year(), first.month(), day);
        // Also ends a month asked for up to day 31 when it has fewer days.
        if (!d.isValid() || d > now.date()) break;
        if (month && st.earlyDays > 0 && served == st.earlyDays) break;
        out.push_back(header(st.headerKind, day));
        const auto held = st.shortDays.find(day);
        // May fall to 0 or below; the day then consists of its header alone.
        const int records = (d == now.date() ? running + 1 : 48) - (held == st.shortDays.end() ? 0 : held->second);
        for (int slot = 0; slot < records; ++slot) out.push_back(slaveLogRecord(unitOp, ch, d, slot));
        ++served;
    }
    // A break leaves `day` at or below `last`. Such a month ends with "OK" even when
    // monthEndsWithHeader is set.
    const bool complete = day > last;
    if (month && complete && st.monthEndsWithHeader)
        out.push_back(header(st.headerKind, last + 1));
    else
        out.push_back("OK");
    return out;
}

// "E101GL020301AA3124" asks channel 2 for 1 to 31 March 2024; "E101GL020305BB24" asks for 5 March
// 2024 alone. With "BB" the year follows the span directly, otherwise the last day stands between
// them.
void answer(MasterSim& s, const std::shared_ptr<LogServer>& st, const Request& r) {
    // A new request ends the running answer without an "OK", even if the new one is refused.
    stopAnswer(s, *st);
    const QByteArray b = r.body;
    const QByteArray unitOp = b.left(6);
    bool ok = true;
    const int ch = number(b.mid(6, 2), &ok);
    // Once a field has failed the later ones are not parsed, as toInt() would set `ok` back to
    // true.
    const int mm = ok ? number(b.mid(8, 2), &ok) : 0;
    const int dd = ok ? number(b.mid(10, 2), &ok) : 0;
    const QByteArray span = b.mid(12, 2);
    const bool month = span == "AA" || span == "AC";
    int last = dd;
    QByteArray yy = b.mid(14, 2);
    if (month) {
        last = ok ? number(b.mid(14, 2), &ok) : 0;
        yy = b.mid(16, 2);
    } else if (span != "BB") {
        ok = false;
    }
    // A request without its year asks for this year.
    int year = s.clock().date().year();
    if (ok && !yy.isEmpty()) year = 2000 + number(yy, &ok);
    const QDate first(year, mm, dd);
    if (!ok || !first.isValid() || ch < 1) {
        s.send("NG");
        return;
    }
    // The key is address and channel, such as "E10102", so the "GL" and "TL" requests of one
    // address fail together.
    const auto failed = st->failures.find(unitOp.left(4) + digits(ch, 2));
    if (failed != st->failures.end()) {
        if (failed->second != "silent") s.send(failed->second);
        return;
    }
    st->answer.frames = answerFrames(s, *st, unitOp, ch, first, last, month);
    st->answer.awaitingFn = month && st->monthEndsWithHeader;
    pump(s, st);
}

// The pace is read before each frame and so changes a running answer; the other settings count
// from the next request.
QString command(MasterSim& s, LogServer& st, const QStringList& a) {
    const QString usage = QStringLiteral(
        "slavelog header K | monthend ok|y | fail ADDR CC R1|RM|R2|NG|R5|silent|off | early N | pace MS | short DD N");
    const QString what = a.value(0);
    if (what == QLatin1String("header") && a.value(1).size() == 1) {
        st.headerKind = a[1].at(0).toLatin1();
    } else if (what == QLatin1String("monthend") && (a.value(1) == QLatin1String("ok") || a.value(1) == QLatin1String("y"))) {
        st.monthEndsWithHeader = a[1] == QLatin1String("y");
    } else if (what == QLatin1String("fail") && a.size() == 4 && a[1].size() == 4 && a[2].size() == 2) {
        const QByteArray key = (a[1] + a[2]).toLatin1();
        if (a[3] == QLatin1String("off"))
            st.failures.erase(key);
        else
            st.failures[key] = a[3].toLatin1();
    } else if (what == QLatin1String("early") && a.size() == 2) {
        st.earlyDays = std::max(0, a[1].toInt());
    } else if (what == QLatin1String("short") && a.size() == 3 && a[1].toInt() >= 1 && a[1].toInt() <= 31 &&
               a[2].toInt() >= 0) {
        if (a[2].toInt() == 0)
            st.shortDays.erase(a[1].toInt());
        else
            st.shortDays[a[1].toInt()] = a[2].toInt();
    } else if (what == QLatin1String("pace") && a.size() == 2) {
        st.paceMs = std::max(0, a[1].toInt());
    } else {
        return usage;
    }
    (void)s;
    return QString();
}

}  // namespace

QByteArray slaveLogRecord(const QByteArray& unitOp, int ch, const QDate& day, int slot) {
    // Tells apart the dates of one year, for example 94 for 1 March; the year itself does not
    // enter.
    const int d = day.day() + day.month() * 31;
    // The meter's half hour in 0.1 kW, then a hundredths digit the console drops.
    if (unitOp == "E201GP") return "B" + digits(meterPower(ch, day, slot), 4) + digits((ch + slot) % 10, 1);
    if (unitOp == "E101TL") {
        QByteArray r = "M";
        // Each of the four values lies between 1150 and 1299.
        for (int k = 0; k < 4; ++k) r += digits(1000 + 150 + (ch * 13 + slot * 5 + d + k * 7) % 150, 4);
        return r;
    }
    if (unitOp == "E401GL") return currentRecord(ch, d, slot, 20, 120);
    return currentRecord(ch, d, slot, 40, 260);
}

void installSlaveLogs(MasterSim& sim) {
    // The handlers' copies of this pointer keep the state alive after the function returns.
    auto st = std::make_shared<LogServer>();
    for (const char* unitOp : {"E101GL", "E101TL", "E401GL", "E201GP"})
        sim.onRequest(unitOp, [st](MasterSim& s, const Request& r) { answer(s, st, r); });
    sim.onStopRequest([st](MasterSim& s) {
        // Only a running answer (or a month waiting for its "FN") is ended here.
        if (st->answer.frames.empty() && !st->answer.awaitingFn) return;
        // The frames not yet sent are dropped, and "OK" follows one pace later.
        stopAnswer(s, *st);
        s.send("OK", st->paceMs);
    });
    // The air-conditioner slaves' data of one half hour: "EM" names it, "EK" ends it.
    sim.onCommand(QStringLiteral("snapshot"), [](MasterSim& s, const QStringList& a) {
        bool ok = a.size() == 1 && a[0].size() <= 2;
        const int slot = ok ? a[0].toInt(&ok) : -1;
        if (!ok || slot < 0 || slot > 47) return QStringLiteral("snapshot SLOT (0-47)");
        // Both frames are due at once; the order of the calls keeps "EM" ahead of "EK". Slot 7 is
        // sent as "E101EM07".
        s.send("E101EM" + digits(slot, 2));
        s.send("EK");
        return QString();
    });
    sim.onCommand(QStringLiteral("slavelog"),
                  [st](MasterSim& s, const QStringList& a) { return command(s, *st, a); });
}

}  // namespace sim
