// A transfer that the line or the disk broke: asked for again, or ended.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "core/services.h"
#include "download/services.h"
#include "download/transfer.h"
#include "link/services.h"

namespace download {

namespace {

// The master unit may have sent far more of its answer than the console has
// read: the request goes again only once the line has been quiet this long
// after "FN", or the tail of the old answer would be taken for the new one.
constexpr int kQuietMs = 2000;
// A line that never falls quiet (a master ignoring "FN" and sending without
// end) ends the transfer, once more than a whole month's answer could take
// has gone by. The longest answer: a slave-log month, 31 days of a header
// and 48 records of up to 17 body bytes, framed; 11 bits a byte on the line
// (no parity, 2 stop bits). Twice that, and never less than a minute.
constexpr qint64 kMonthAnswerBytes = 31LL * (8 + 48 * 19) + 8;
constexpr qint64 kBitsPerByte = 11;
constexpr int kSlowestBaud = 4800;
constexpr int kDrainFloorMs = 60000;
// Two frames of one answer are never further apart than the reply wait
// that each record re-arms: a reading begun by a resend is one answer alone
// once the line has been quiet of records and day ends this long after it.
constexpr int kAloneMs = 3000;

void askAgain(core::App& app) {
    core::Transfer& x = app.g.Xfer;
    if (!x.draining) return;
    x.draining = false;
    // The reply time-out's resend: counters and work files as at the start,
    // the request again, the fourth time given up.
    mlink::Resend_Download(app);
}

bool demandOrMaxima(const core::Transfer& x) { return x.demand() || x.kind == core::TransferKind::MaxDemand; }

// The running answer is stopped and its rest dropped until the line is quiet.
void stopAnswer(core::App& app) {
    auto& g = app.g;
    // A demand or maxima answer already stopped at its stop point is not
    // stopped twice.
    const bool stopped = demandOrMaxima(g.Xfer) && g.Dl_Stop == 1;
    if (!stopped) mlink::Output_Frame(app, Stop_Req());
    g.Dl_Stop = 1;
    g.Xfer.draining = true;
    g.Xfer.drainSince = app.clock.now();
    app.entries.call("Transfer_Quiet_Arm");
}

}  // namespace

int Drain_Limit_Ms(const core::App& app) {
    // A port whose speed cannot be read is taken at the slowest the set-up offers.
    int baud = kSlowestBaud;
    if (app.port) {
        if (const auto line = mlink::parseSettings(app.port->settings()); line && line->baud > 0) baud = line->baud;
    }
    const qint64 monthMs = kMonthAnswerBytes * kBitsPerByte * 1000 / baud;
    return static_cast<int>(std::max<qint64>(kDrainFloorMs, 2 * monthMs));
}

void Transfer_Broken(core::App& app, bool answerEnded, bool counted) {
    auto& g = app.g;
    // A good day resets the time-out's count; the broken days of one
    // transfer still add up, so a line that always breaks ends. The resend
    // of a break not counted takes back its own try.
    g.Retry_Count = std::max(g.Retry_Count, g.Xfer.broken);
    if (counted)
        ++g.Xfer.broken;
    else
        g.Retry_Count = g.Retry_Count - 1;
    if (core::Form1* f = app.form1()) f->Timer7.setEnabled(false);
    // The last allowed resend is spent, or the port is gone: the give-up
    // ("FN" included) comes at once. An answer whose end has come has
    // nothing more on the line: it is asked for again at once.
    if (answerEnded || g.Retry_Count >= 3 || !app.port || !app.port->PortOpen()) {
        mlink::Resend_Download(app);
        return;
    }
    stopAnswer(app);
}

void Transfer_Timed_Out(core::App& app) {
    // Records carry no day: after a pause the master may go on with the
    // answer it had begun, and its next day would be counted as day 1. A
    // master that sent nothing of it has nothing to go on with and gets the
    // plain resends. Wrong for an answer that reaches the console only after
    // the wait: its start then runs into the answer to the resend, which the
    // day's count of records breaks.
    const core::Transfer& x = app.g.Xfer;
    if (demandOrMaxima(x) && x.answerCame && !x.draining) stopAnswer(app);
}

void Transfer_Drain(core::App& app) {
    const core::Transfer& x = app.g.Xfer;
    if (!x.draining) return;
    if (x.drainSince.msecsTo(app.clock.now()) > Drain_Limit_Ms(app)) {
        app.entries.call("Transfer_Quiet_Stop");
        mlink::Give_Up_Download(app, {});
        return;
    }
    app.entries.call("Transfer_Quiet_Arm");
}

void Reading_Ended(core::App& app, std::function<void()> judge) {
    core::Transfer& x = app.g.Xfer;
    if (!x.current.resent) {
        judge();
        return;
    }
    if (core::Form1* f = app.form1()) f->Timer7.setEnabled(false);
    x.confirming = true;
    app.entries.call("Transfer_Alone_Arm");
    app.g.Xfer_Judge = std::move(judge);
}

void Transfer_Overlapped(core::App& app) {
    auto& g = app.g;
    if (!g.Xfer.confirming) return;
    if (g.Rcv_Code2 != QLatin1String("MD") && g.Rcv_Code2 != QLatin1String("MX") && g.Rcv_Code2 != QLatin1String("DK"))
        return;
    g.Xfer.confirming = false;
    g.Xfer_Judge = nullptr;
    app.entries.call("Transfer_Alone_Stop");
    // Two answers overlapped: the reading proves nothing, not even against
    // the others. The rest is stopped and drained, then asked for again.
    g.Xfer.current.days.clear();
    Transfer_Broken(app);
}

void installTransferFaults(core::App& app) {
    auto quiet = std::make_shared<ui::Timer>(app.timers, QStringLiteral("Transfer_Quiet"));
    quiet->onTick = [&app, q = quiet.get()] {
        q->setEnabled(false);
        askAgain(app);
    };
    app.entries.set("Transfer_Quiet_Arm", [quiet] { quiet->restart(kQuietMs); });
    app.entries.set("Transfer_Quiet_Stop", [quiet] { quiet->setEnabled(false); });
    auto alone = std::make_shared<ui::Timer>(app.timers, QStringLiteral("Transfer_Alone"));
    alone->onTick = [&app, a = alone.get()] {
        a->setEnabled(false);
        auto& g = app.g;
        if (!g.Xfer.confirming) return;
        g.Xfer.confirming = false;
        if (auto judge = std::exchange(g.Xfer_Judge, nullptr)) judge();
    };
    app.entries.set("Transfer_Alone_Arm", [alone] { alone->restart(kAloneMs); });
    app.entries.set("Transfer_Alone_Stop", [alone] { alone->setEnabled(false); });
    app.entries.set("Transfer_Overlapped", [&app] { Transfer_Overlapped(app); });
    app.entries.set("Transfer_Drain", [&app] { Transfer_Drain(app); });
    app.entries.set("Transfer_Timed_Out", [&app] { Transfer_Timed_Out(app); });
}

qint64 Reading_Key(int channel, int yy, int mm, int day) {
    return ((static_cast<qint64>(channel) * 100 + yy) * 100 + mm) * 100 + day;
}

namespace {

using core::Transfer;

// Records are lost on the line, never invented: a short copy of a day holds
// the whole copy's records in order, less some. A record left out of the
// comparison (the stop day's last) matches any.
bool lostFrom(const QByteArrayList& part, const QByteArrayList& whole) {
    qsizetype w = 0;
    for (const QByteArray& r : part) {
        while (w < whole.size() && !r.isEmpty() && whole[w] != r) ++w;
        if (w == whole.size()) return false;
        ++w;
    }
    return true;
}

// Two copies of one day that cannot both be the master's: whole with other
// records, or a short one that is no whole one less some records. No line
// loses a whole day's 48 records: empty against whole is another day.
bool contradict(const DayCopy& a, const DayCopy& b) {
    if (a.whole && b.whole) return a.records != b.records;
    if (!a.whole && !b.whole) return false;
    const DayCopy& whole = a.whole ? a : b;
    const DayCopy& part = a.whole ? b : a;
    return part.records.isEmpty() || !lostFrom(part.records, whole.records);
}

bool contradict(const Transfer::Reading& a, const Transfer::Reading& b) {
    for (const auto& [key, day] : a.days) {
        const auto it = b.days.find(key);
        if (it != b.days.end() && contradict(day, it->second)) return true;
    }
    return false;
}

const DayCopy* settled(const Transfer& x, qint64 key) {
    if (const auto it = x.wholeDays.find(key); it != x.wholeDays.end()) return &it->second;
    if (const auto it = x.shortDays.find(key); it != x.shortDays.end()) return &it->second;
    return nullptr;
}

// The days taken as the master's that `r` contradicts.
std::vector<qint64> contradictedSettled(const Transfer& x, const Transfer::Reading& r) {
    std::vector<qint64> keys;
    for (const auto& [key, day] : r.days)
        if (const DayCopy* s = settled(x, key); s && contradict(*s, day)) keys.push_back(key);
    return keys;
}

bool contradictsSettled(const Transfer& x, const Transfer::Reading& r) { return !contradictedSettled(x, r).empty(); }

bool writeFiles(core::App& app, const DayCopy& day) {
    for (const auto& f : day.files) {
        if (!f.bytes.isEmpty() && !app.files.writeBytes(f.target, f.bytes)) {
            Transfer_Failed(app, Last_Failure(app));
            return false;
        }
    }
    return true;
}

// A day taken as whole may have come with a digit turned on the line (no
// parity sees it): every later clean reading then contradicts it. Two
// complete readings, each one answer alone, that agree with each other,
// contradict the filed copy of one whole day only and bring it whole alike,
// are the master's record of it: their copy replaces the filed one. Never
// a short copy over a whole one; readings that contradict more than one day
// (a shift) prove nothing here.
bool appeal(core::App& app, const Transfer::Reading& r) {
    Transfer& x = app.g.Xfer;
    const std::vector<qint64> against = contradictedSettled(x, r);
    if (against.size() != 1) return true;
    const qint64 key = against.front();
    const auto filed = x.wholeDays.find(key);
    const DayCopy& mine = r.days.at(key);
    if (filed == x.wholeDays.end() || !mine.whole) return true;
    const bool seconded = std::any_of(x.evidence.begin(), x.evidence.end(), [&](const Transfer::Reading& e) {
        const auto it = e.days.find(key);
        return e.complete && it != e.days.end() && it->second.whole && it->second.records == mine.records &&
               !contradict(e, r) && contradictedSettled(x, e) == against;
    });
    if (!seconded) return true;
    if (!writeFiles(app, mine)) return false;
    filed->second = mine;
    return true;
}

// Another reading disagrees with `r`: `r` still counts when a third one
// agrees with it and disagrees with that one too.
bool inStep(const Transfer& x, const Transfer::Reading& r) {
    if (contradictsSettled(x, r)) return false;
    for (const auto& other : x.evidence) {
        if (!contradict(other, r)) continue;
        const bool outvoted = std::any_of(x.evidence.begin(), x.evidence.end(), [&](const Transfer::Reading& q) {
            return &q != &other && !contradict(q, r) && contradict(q, other);
        });
        if (!outvoted) return false;
    }
    return true;
}


// The whole days of a reading in step are the master's: filed once.
bool takeWholeDays(core::App& app, const Transfer::Reading& r) {
    Transfer& x = app.g.Xfer;
    for (const auto& [key, day] : r.days) {
        if (!day.whole || settled(x, key)) continue;
        if (!writeFiles(app, day)) return false;
        x.wholeDays.emplace(key, day);
    }
    return true;
}

// The repeat rule's row of the request: counted readings, one after another.
void addWitness(Transfer& x, const Transfer::Reading& r) {
    auto& row = x.witnesses[r.request];
    if (!row.empty() && row.back().number != r.number - 1) row.clear();
    row.push_back(r);
}

// A demand reading in step: readings it outvoted go; those left that agree
// with everything count as well (they came before it, so they join the row
// first).
bool countReading(core::App& app, Transfer::Reading& r) {
    Transfer& x = app.g.Xfer;
    std::erase_if(x.evidence, [&](const Transfer::Reading& e) { return contradict(e, r) || contradictsSettled(x, e); });
    std::vector<Transfer::Reading> joined;
    std::erase_if(x.evidence, [&](const Transfer::Reading& e) {
        if (!e.complete || e.request != r.request) return false;
        const bool alone = std::none_of(x.evidence.begin(), x.evidence.end(),
                                        [&](const Transfer::Reading& q) { return &q != &e && contradict(q, e); });
        if (alone) joined.push_back(e);
        return alone;
    });
    for (const auto& e : joined) {
        if (!takeWholeDays(app, e)) return false;
        addWitness(x, e);
    }
    return takeWholeDays(app, r);
}

// Readings that cost no try: at most this many in a transfer.
constexpr int kFreeReadings = 8;

// How one witness holds the open days against the reading under judgement:
// the same records, fewer (the reading's less some: the witness lost them),
// more (the reading lost them), or other ones.
enum class Holds { Alike, Fewer, More, Other };

Holds holds(const Transfer::Reading& w, const Transfer::Reading& r, const std::vector<qint64>& open) {
    bool fewer = false, more = false;
    for (qint64 key : open) {
        const auto it = w.days.find(key);
        if (it == w.days.end() || it->second.whole) return Holds::Other;
        const QByteArrayList &mine = it->second.records, &theirs = r.days.at(key).records;
        if (mine == theirs) continue;
        if (mine.size() < theirs.size() && lostFrom(mine, theirs))
            fewer = true;
        else if (theirs.size() < mine.size() && lostFrom(theirs, mine))
            more = true;
        else
            return Holds::Other;
    }
    if (fewer && more) return Holds::Other;
    return more ? Holds::More : fewer ? Holds::Fewer : Holds::Alike;
}

// A line is judged on at least a month of records: a few (a one-day
// request) say little of it.
constexpr qint64 kRecordsJudged = 31 * 48;

// The share of records the line loses, as the witnesses show it: what they
// lack of the days known whole and of the reading's open days, one loss
// added so that a clean row still counts on some.
double lossRate(const Transfer& x, const std::vector<Transfer::Reading>& row, const Transfer::Reading& r,
                const std::vector<qint64>& open) {
    qint64 lost = 1, sent = 0;
    auto count = [&](qsizetype held, qsizetype got) {
        sent += held;
        lost += std::max<qsizetype>(0, held - got);
    };
    for (const Transfer::Reading& w : row) {
        for (const auto& [key, day] : w.days)
            if (const auto whole = x.wholeDays.find(key); whole != x.wholeDays.end())
                count(whole->second.records.size(), day.records.size());
        for (qint64 key : open)
            if (const auto it = w.days.find(key); it != w.days.end())
                count(r.days.at(key).records.size(), it->second.records.size());
    }
    return std::min(1.0, static_cast<double>(lost) / std::max(sent, kRecordsJudged));
}

// Readings alike that all lost records of the open days, by chance: each
// has lost from the same run of equal records (records carry no half hour,
// so which one of the run went is not seen). A run read as m records may
// be one of m + 1 with one lost. Readings alike that each lost the same
// record, or one of two equal ones read as one, are rarer than (2p)^k and
// are left out, so days without runs need no more readings than before.
double alikeByChance(double p, const Transfer::Reading& r, const std::vector<qint64>& open, int readings) {
    double chance = 0;
    for (qint64 key : open) {
        const QByteArrayList& rec = r.days.at(key).records;
        for (auto run = rec.begin(); run != rec.end();) {
            const auto end = std::find_if(run, rec.end(), [&](const QByteArray& b) { return b != *run; });
            if (end - run > 1) chance += std::pow(1 - std::pow(1 - p, static_cast<double>(end - run) + 1), readings);
            run = end;
        }
    }
    return chance;
}

// Readings alike needed before a short day is the master's: never fewer
// than `least`, and as many more as it takes for a lossy line to make them
// alike by chance less often than this.
constexpr double kAlikeByChance = 1e-5;
constexpr int kMostAlike = 16;

int alikeNeeded(double p, const Transfer::Reading& r, const std::vector<qint64>& open, int least) {
    int k = least;
    while (k < kMostAlike && alikeByChance(p, r, open, k) > kAlikeByChance) ++k;
    return k;
}

}  // namespace

void Reading_Begin(core::App& app) {
    Transfer& x = app.g.Xfer;
    // A demand reading cut before its end proves nothing of its own, but
    // the days it brought may show a later reading out of step.
    if (!x.current.located && !x.current.complete && !x.current.days.empty()) x.evidence.push_back(x.current);
    x.current = {};
    x.current.number = ++x.reading;
    x.current.resent = x.current.number > 1;
    x.current.located = x.kind == core::TransferKind::SlaveLog;
    x.current.wholeBefore = x.wholeDays.size();
}

DayVerdict Day_Ended(core::App& app, qint64 key, DayCopy day, bool stopDay) {
    Transfer& x = app.g.Xfer;
    Transfer::Reading& r = x.current;
    if (!day.whole && stopDay && !day.records.isEmpty()) day.records.last().clear();
    DayVerdict v = DayVerdict::Hold;
    if (r.located && day.whole) {
        x.wholeDays.try_emplace(key, day);
        v = DayVerdict::File;
    } else if (r.located && x.wholeDays.count(key)) {
        v = DayVerdict::Known;
    }
    // The reading keeps its own copy: a short one of a day that came whole
    // shows the line lossy to the repeat rule.
    r.days[key] = std::move(day);
    r.last = key;
    return v;
}

const DayCopy* Settled_Day(const core::App& app, qint64 key) { return settled(app.g.Xfer, key); }

void Hold_File(core::App& app, const QString& target, const QByteArray& bytes) {
    Transfer::Reading& r = app.g.Xfer.current;
    if (const auto day = r.days.find(r.last); !target.isEmpty() && day != r.days.end())
        day->second.files.push_back({target, bytes});
}

bool Reading_Settled(core::App& app, bool answerEnded) {
    Transfer& x = app.g.Xfer;
    Transfer::Reading& r = x.current;
    r.complete = true;
    r.request = app.g.Last_Cmd;
    if (!r.located) {
        if (!appeal(app, r)) return false;
        if (!inStep(x, r)) {
            // Out of step somewhere, and nothing shows which of the two:
            // neither counts until readings agree.
            x.evidence.push_back(std::move(r));
            // The first such reading costs no try: a master that paused
            // longer than the reply wait sends one.
            const bool free = x.outOfStep++ == 0;
            Transfer_Broken(app, answerEnded, !free);
            return false;
        }
        if (!countReading(app, r)) return false;
    }
    // The days still open: short or empty in every counted reading so far.
    std::vector<qint64> open;
    for (const auto& [key, day] : r.days)
        if (!settled(x, key)) open.push_back(key);
    if (open.empty()) return true;
    addWitness(x, r);
    const auto& row = x.witnesses[r.request];
    // Records carry no half hour: in a run of equal records (no demand at
    // night, an idle unit) two readings that lose different records of the
    // run are alike. Readings alike over every open day, enough times in a
    // row that a line losing as this one does would seldom make them so,
    // are what the master holds. A witness that lost records of the open
    // days shows the line, not the master: it neither counts nor breaks the
    // row. One anywhere in the row that holds records this reading lacks
    // shows it lost them.
    // Days that came whole in any counted reading are out of the comparison.
    int times = 0;
    bool counting = true, lost = false;
    for (auto it = row.rbegin(); it != row.rend(); ++it) {
        const Holds h = holds(*it, r, open);
        lost = lost || h == Holds::More;
        counting = counting && h != Holds::Other;
        times += counting && h == Holds::Alike ? 1 : 0;
    }
    const bool records = std::any_of(open.begin(), open.end(), [&](qint64 key) { return !r.days.at(key).records.isEmpty(); });
    const int needed = alikeNeeded(lossRate(x, row, r, open), r, open, records ? 3 : 2);
    if (!lost && times >= needed) {
        for (qint64 key : open) {
            if (!writeFiles(app, r.days.at(key))) return false;
            x.shortDays.emplace(key, r.days.at(key));
        }
        return true;
    }
    // A reading that brought days of its own, and the first reading with
    // short days and the first that agrees with it, cost no try, within a
    // bound, so a lossy line that gains a little each time is not given up
    // and the loop still ends.
    // Slave-log days that came whole were taken as they ended.
    const bool gained = x.wholeDays.size() > r.wholeBefore;
    int& owed = x.witnessFree[r.request];
    const bool witnessFree = owed == 0 || (times >= 2 && owed < 2);
    if (witnessFree) ++owed;
    const bool free = x.freeReadings < kFreeReadings && (gained || witnessFree);
    if (free) ++x.freeReadings;
    Transfer_Broken(app, answerEnded, !free);
    return false;
}

bool Drop_Shifted_Days(core::App& app, int yy, int mm, int first, int last) {
    const Transfer& x = app.g.Xfer;
    auto lines = [&](const QString& file) { return app.files.readLines(file).value_or(QStringList()); };
    for (int d = first; d < last; ++d) {
        const DayCopy* day = settled(x, Reading_Key(0, yy, mm, d));
        const QString file = Dmday_Archive(yy, mm, d);
        if (!day || day->whole || !day->records.isEmpty() || !app.files.exists(file)) continue;
        int next = d + 1;
        const DayCopy* other = nullptr;
        for (; next <= last; ++next) {
            other = settled(x, Reading_Key(0, yy, mm, next));
            if (!other || !other->records.isEmpty()) break;
        }
        if (!other || other->records.isEmpty()) continue;
        // The next day's records as far as either goes: the next day may
        // be today, read shorter now than when its records went astray.
        const QStringList mine = lines(file), theirs = lines(Dmday_Archive(yy, mm, next));
        const qsizetype n = std::min(mine.size(), theirs.size());
        if (n == 0 || mine.mid(0, n) != theirs.mid(0, n)) continue;
        if (!app.files.remove(file)) {
            Transfer_Failed(app, Last_Failure(app));
            return false;
        }
    }
    return true;
}

QStringList Settled_Month_Lines(const core::App& app, qint64 first, qint64 last) {
    QStringList lines;
    for (qint64 key = first; key <= last; ++key)
        if (const DayCopy* d = settled(app.g.Xfer, key)) lines += d->monthLines;
    return lines;
}

void Transfer_Failed(core::App& app, const QString& failure) { mlink::Give_Up_Download(app, failure); }

QString Last_Failure(const core::App& app) { return app.g.Status_Msg; }

}  // namespace download
