#include "sim/demand_download.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "sim/demand.h"
#include "sim/master_sim.h"

namespace sim {

namespace {

QByteArray digits(long long v, int width) {
    if (v < 0) v = 0;
    return QByteArray::number(v).rightJustified(width, '0').right(width);
}

QByteArray targetsOf(const MasterSim& sim) {
    auto it = sim.store.find("MPW");
    return it == sim.store.end() || it->second.size() != kDefaultTargets.size() ? kDefaultTargets : it->second;
}

// The answer being sent. Each request or "FN" starts a new epoch, so the
// steps scheduled for an earlier answer fall away.
struct Answer {
    int paceMs = 2;
    int stallAfter = -1;
    bool stopComplete = false;
    // Days of the month the master holds short: day -> records missing at
    // the day's end (48: none at all), in every answer.
    std::map<int, int> shortDays;
    // The record of the half hour in progress goes with blanks for its
    // leading zeros, as a master does for a half hour not yet over.
    bool runningBlanks = false;
    // Days whose first half hours had no demand: day -> how many, in every answer.
    std::map<int, int> idleDays;
    // Days whose first half hours the master did not record (an outage
    // since the day before): day -> how many, in every answer.
    std::map<int, int> lateDays;
    // Frames the line loses in one answer: the answer's number (demand
    // answers counted from 1), the day, and the record (1-48) or 0 for its "DK".
    struct Loss {
        int answer, day, record;
    };
    std::vector<Loss> losses;
    // Records whose one digit the line turns into another (no parity sees
    // it), in one answer, as the losses are given.
    std::vector<Loss> garbles;
    int answers = 0;
    // The next demand answer pauses this long after the "DK" of this day
    // (or after its record pauseRecord, 1-48) and then goes on; what the
    // console sends from the pause to the end of that answer ("FN" or a
    // request) is not heard until the answer ends, and a request heard so is
    // served then.
    int pauseDay = 0, pauseMs = 0, pauseRecord = 0;
    bool deaf = false;
    struct Held {
        QDate first, last;
        bool maxima = false;
    };
    std::optional<Held> held;
    int epoch = 0;
    bool active = false;
    bool maxima = false;
    QDate next, last;
    int slot = 0;
    int records = 0;
};
using AnswerPtr = std::shared_ptr<Answer>;

// Last half hour the master has of `day`: all 48 of a past day, up to the
// running one (or the last complete one) today, none of a day to come.
int lastSlot(const MasterSim& s, const Answer& a, const QDate& day) {
    const QDateTime now = s.clock();
    if (day < now.date()) return 47;
    if (day > now.date()) return -1;
    const int running = now.time().hour() * 2 + (now.time().minute() >= 30 ? 1 : 0);
    return a.stopComplete ? running - 1 : running;
}

int heldSlots(const MasterSim& s, const Answer& a, const QDate& day) {
    const auto held = a.shortDays.find(day.day());
    return lastSlot(s, a, day) - (held == a.shortDays.end() ? 0 : held->second);
}

// "MD0" 000120 000060 0 as "MD0   120    60 0": leading zeros blank.
QByteArray blanked(const QByteArray& body) {
    QByteArray out = body.left(3);
    for (int field = 0; field < 2; ++field) {
        QByteArray v = body.mid(3 + 6 * field, 6);
        for (int i = 0; i < 5 && v[i] == '0'; ++i) v[i] = ' ';
        out += v;
    }
    return out + body.mid(15);
}

void step(MasterSim& s, const AnswerPtr& a, int epoch);
void begin(MasterSim& s, const AnswerPtr& a, const QDate& first, const QDate& last, bool maxima);

// The answer has run to its end: a request held during a pause is served now.
void ended(MasterSim& s, const AnswerPtr& a) {
    a->active = false;
    a->deaf = false;
    if (const auto h = std::exchange(a->held, std::nullopt)) begin(s, a, h->first, h->last, h->maxima);
}

// Whether this answer's record (1-48, 0 for the "DK") of `day` is in `list`.
bool listed(const std::vector<Answer::Loss>& list, const Answer& a, const QDate& day, int record) {
    return std::any_of(list.begin(), list.end(), [&](const Answer::Loss& l) {
        return l.answer == a.answers && l.day == day.day() && l.record == record;
    });
}

// The last digit of the demand turned into the next digit: the record keeps
// its layout, only its value is wrong.
QByteArray garbled(QByteArray body) {
    constexpr int kDemandUnits = 8;
    if (body.size() > kDemandUnits) body[kDemandUnits] = static_cast<char>('0' + (body[kDemandUnits] - '0' + 1) % 10);
    return body;
}

void sendUnlessLost(MasterSim& s, const Answer& a, int record, const QByteArray& body) {
    if (listed(a.losses, a, a.next, record)) return;
    s.send(record > 0 && listed(a.garbles, a, a.next, record) ? garbled(body) : body);
}

// The master stops answering for a while, deaf, and then goes on.
void pauseAnswer(MasterSim& s, const AnswerPtr& a, int epoch) {
    a->deaf = true;
    s.after(std::exchange(a->pauseMs, 0), [a, epoch](MasterSim& m) { step(m, a, epoch); });
}

void next(MasterSim& s, const AnswerPtr& a) {
    const int epoch = a->epoch;
    s.after(a->paceMs, [a, epoch](MasterSim& m) { step(m, a, epoch); });
}

void step(MasterSim& s, const AnswerPtr& a, int epoch) {
    if (epoch != a->epoch || !a->active) return;
    if (a->next > a->last) {
        if (a->maxima) s.send("DK");
        ended(s, a);
        return;
    }
    if (a->stallAfter >= 0 && a->records >= a->stallAfter) {
        a->stallAfter = -1;
        a->active = false;
        return;
    }
    if (a->maxima) {
        s.send(maxDemandBody(a->next, targetsOf(s)));
        ++a->records;
        a->next = a->next.addDays(1);
        next(s, a);
        return;
    }
    if (const auto late = a->lateDays.find(a->next.day()); late != a->lateDays.end() && a->slot < late->second)
        a->slot = late->second;
    if (a->slot <= heldSlots(s, *a, a->next)) {
        const auto idle = a->idleDays.find(a->next.day());
        const QByteArray body = idle != a->idleDays.end() && a->slot < idle->second
                                    ? QByteArray("MD0") + QByteArray(12, '0') + '0'
                                    : demandRecordBody(a->next, a->slot, targetsOf(s));
        const bool running = a->next == s.clock().date() && a->slot == lastSlot(s, *a, a->next) && !a->stopComplete;
        sendUnlessLost(s, *a, a->slot + 1, a->runningBlanks && running ? blanked(body) : body);
        ++a->records;
        ++a->slot;
        if (a->pauseMs > 0 && a->next.day() == a->pauseDay && a->slot == a->pauseRecord) {
            pauseAnswer(s, a, epoch);
            return;
        }
    } else {
        sendUnlessLost(s, *a, 0, "DK");
        const bool pause = !a->maxima && a->pauseMs > 0 && a->next.day() == a->pauseDay && a->pauseRecord == 0;
        a->slot = 0;
        a->next = a->next.addDays(1);
        if (a->next > a->last) {
            ended(s, a);
            return;
        }
        if (pause) {
            pauseAnswer(s, a, epoch);
            return;
        }
    }
    next(s, a);
}

// Days asked for: the month up to today, or the one day.
void begin(MasterSim& s, const AnswerPtr& a, const QDate& first, const QDate& last, bool maxima) {
    ++a->epoch;
    a->active = first.isValid() && last.isValid();
    a->maxima = maxima;
    a->next = first;
    a->last = std::min(last, s.clock().date());
    a->slot = 0;
    a->records = 0;
    if (!maxima) ++a->answers;
    if (a->active && a->next > a->last && !maxima) {
        // Nothing kept for a day to come: the day ends at once.
        a->last = a->next;
    }
    next(s, a);
}

int field(const QByteArray& body, int from, int len) { return body.mid(from, len).toInt(); }

// "DMM"/"LDOYM": code, flag, yy, mm, "01"; "DMD"/"LDOYD": code, flag, yy, mm, dd.
MasterSim::Handler demandHandler(const AnswerPtr& a, int codeLen, bool month) {
    return [a, codeLen, month](MasterSim& s, const Request& r) {
        const int yy = field(r.body, codeLen + 1, 2);
        const int mm = field(r.body, codeLen + 3, 2);
        const int dd = field(r.body, codeLen + 5, 2);
        const QDate first(2000 + yy, mm, month ? 1 : dd);
        const QDate last = month && first.isValid() ? first.addMonths(1).addDays(-1) : first;
        if (a->deaf) {
            a->held = Answer::Held{first, last, false};
            return;
        }
        begin(s, a, first, last, false);
    };
}

}  // namespace

DemandRecord demandRecord(const QDate& day, int slot, const QByteArray& targets) {
    const QDateTime from(day, QTime(slot / 2, slot % 2 ? 30 : 0));
    double sum = 0;
    for (int m = 0; m < 30; ++m) sum += demandLoadKw(from.addSecs(m * 60 + 30), 100);
    const double kw = sum / 30.0;
    DemandRecord r;
    r.demand = static_cast<int>(std::llround(kw * 10));
    r.energy = static_cast<int>(std::llround(kw * 5));
    static const char kAlarm[] = {'0', '2', '3', '4'};
    r.alarm = kAlarm[alarmLevel(targets, kw, 30)];
    return r;
}

QByteArray demandRecordBody(const QDate& day, int slot, const QByteArray& targets) {
    const DemandRecord r = demandRecord(day, slot, targets);
    return "MD0" + digits(r.demand, 6) + digits(r.energy, 6) + r.alarm;
}

QByteArray maxDemandBody(const QDate& day, const QByteArray& targets) {
    int best = 0;
    for (int s = 1; s < 48; ++s)
        if (demandRecord(day, s, targets).demand > demandRecord(day, best, targets).demand) best = s;
    return "MX0" + digits(best / 2, 2) + (best % 2 ? "30" : "00") + digits(demandRecord(day, best, targets).demand, 6) +
           "00";
}

void installDemandDownload(MasterSim& sim) {
    auto a = std::make_shared<Answer>();
    sim.onRequest("DMM", demandHandler(a, 3, true));
    sim.onRequest("DMD", demandHandler(a, 3, false));
    sim.onRequest("LDOYM", demandHandler(a, 5, true));
    sim.onRequest("LDOYD", demandHandler(a, 5, false));
    sim.onRequest("MXD", [a](MasterSim& s, const Request& r) {
        const QDate first(2000 + field(r.body, 4, 2), field(r.body, 6, 2), 1);
        const QDate last = first.isValid() ? first.addMonths(1).addDays(-1) : first;
        if (a->deaf) {
            a->held = Answer::Held{first, last, true};
            return;
        }
        begin(s, a, first, last, true);
    });
    sim.onStopRequest([a](MasterSim& s) {
        if (!a->active || a->deaf) return;
        ++a->epoch;
        a->active = false;
        s.send("DK");
    });

    // A whole number of at least 0 into `target`.
    auto count = [&sim](const QString& name, const QString& help, int Answer::*target, const AnswerPtr& ans) {
        sim.onCommand(name, [ans, help, target](MasterSim&, const QStringList& args) {
            bool ok = false;
            const int n = args.value(0).toInt(&ok);
            if (!ok || n < 0) return help;
            (*ans).*target = n;
            return QString();
        });
    };
    count(QStringLiteral("dl-pace"), QStringLiteral("dl-pace needs milliseconds"), &Answer::paceMs, a);
    count(QStringLiteral("dl-stall"), QStringLiteral("dl-stall needs a record count"), &Answer::stallAfter, a);
    sim.onCommand(QStringLiteral("dl-complete"), [a](MasterSim&, const QStringList& args) {
        a->stopComplete = args.value(0) != QLatin1String("off");
        return QString();
    });
    sim.onCommand(QStringLiteral("dl-short"), [a](MasterSim&, const QStringList& args) {
        bool dayOk = false, countOk = false;
        const int day = args.value(0).toInt(&dayOk);
        const int missing = args.value(1).toInt(&countOk);
        if (args.size() != 2 || !dayOk || !countOk || day < 1 || day > 31 || missing < 0)
            return QStringLiteral("dl-short needs a day and a record count (0: whole again)");
        if (missing == 0)
            a->shortDays.erase(day);
        else
            a->shortDays[day] = missing;
        return QString();
    });
    // Half hours of a day, 0 to 48, into `target` (0: as before).
    auto halfHours = [&sim](const QString& name, std::map<int, int> Answer::*target, const AnswerPtr& ans) {
        sim.onCommand(name, [ans, name, target](MasterSim&, const QStringList& args) {
            bool dayOk = false, countOk = false;
            const int day = args.value(0).toInt(&dayOk);
            const int n = args.value(1).toInt(&countOk);
            if (args.size() != 2 || !dayOk || !countOk || day < 1 || day > 31 || n < 0 || n > 48)
                return name + QStringLiteral(" needs a day and a count of half hours (0: as before)");
            if (n == 0)
                ((*ans).*target).erase(day);
            else
                ((*ans).*target)[day] = n;
            return QString();
        });
    };
    halfHours(QStringLiteral("dl-idle"), &Answer::idleDays, a);
    halfHours(QStringLiteral("dl-late"), &Answer::lateDays, a);
    // "A DD R": the A-th demand answer from now, day DD, record R (1-48) or,
    // where `dk` is allowed, its "DK".
    auto oneRecord = [&sim](const QString& name, std::vector<Answer::Loss> Answer::*target, bool dk,
                            const AnswerPtr& ans) {
        sim.onCommand(name, [ans, name, target, dk](MasterSim&, const QStringList& args) {
            bool answerOk = false, dayOk = false, recordOk = false;
            const int answer = args.value(0).toInt(&answerOk);
            const int day = args.value(1).toInt(&dayOk);
            const bool end = dk && args.value(2) == QLatin1String("DK");
            const int record = end ? 0 : args.value(2).toInt(&recordOk);
            if (args.size() != 3 || !answerOk || !dayOk || !(end || recordOk) || answer < 1 || day < 1 || day > 31 ||
                record < 0 || record > 48 || (!end && record == 0))
                return name + QStringLiteral(" needs an answer from 1, a day and a record 1-48") +
                       (dk ? QStringLiteral(" or DK") : QString());
            ((*ans).*target).push_back({ans->answers + answer, day, record});
            return QString();
        });
    };
    oneRecord(QStringLiteral("dl-lose"), &Answer::losses, true, a);
    oneRecord(QStringLiteral("dl-garble"), &Answer::garbles, false, a);
    sim.onCommand(QStringLiteral("dl-pause"), [a](MasterSim&, const QStringList& args) {
        bool dayOk = false, msOk = false, recordOk = true;
        const int day = args.value(0).toInt(&dayOk);
        const int ms = args.value(1).toInt(&msOk);
        const int record = args.size() > 2 ? args.value(2).toInt(&recordOk) : 0;
        if (args.size() < 2 || args.size() > 3 || !dayOk || !msOk || !recordOk || day < 1 || day > 31 || ms < 0 ||
            record < 0 || record > 48)
            return QStringLiteral("dl-pause needs a day, milliseconds and, for a pause inside the day, a record 1-48");
        a->pauseDay = day;
        a->pauseMs = ms;
        a->pauseRecord = record;
        return QString();
    });
    sim.onCommand(QStringLiteral("dl-running-blanks"), [a](MasterSim&, const QStringList& args) {
        a->runningBlanks = args.value(0) != QLatin1String("off");
        return QString();
    });
}

}  // namespace sim
