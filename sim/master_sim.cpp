/*
 * Bytes given to feed() are cut into frames, and dispatch() hands each body to the handler with
 * the longest matching prefix. Handlers answer through send(), which only queues an event;
 * advance() runs it when due, and transmit() applies the faults before write() passes the bytes to
 * `out`. Simulated time moves only in advance(). The fault commands just set fields of `faults`:
 * most are read when a frame leaves, so they also reach frames already queued, while the delay is
 * added at the moment of queuing.
 */
#include "sim/master_sim.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace sim {

namespace {
// Longer than any request the console sends (201 characters).
constexpr int kMaxBody = 1024;
}  // namespace

// The body is not escaped: an STX or ETX inside it would be read as framing.
QByteArray frame(const QByteArray& body) {
    QByteArray f;
    f.reserve(body.size() + 2);
    f += STX;
    f += body;
    f += ETX;
    return f;
}

// A command returns an empty string when it is done and a text when it has something to tell.
// Numbers that do not parse become 0 and are then clamped, so "garbage x" gives 1 byte and "cut x"
// gives 0.
MasterSim::MasterSim() : clockBase_(QDateTime::currentDateTime()) {
    onCommand(QStringLiteral("send"), [](MasterSim& s, const QStringList& a) {
        if (a.isEmpty()) return QStringLiteral("send needs a body");
        s.send(a.join(u' ').toLatin1());
        return QString();
    });
    onCommand(QStringLiteral("silence"), [](MasterSim& s, const QStringList& a) {
        // Any word but "off", or none at all, switches it on.
        s.faults.silent = a.value(0) != QLatin1String("off");
        return QString();
    });
    onCommand(QStringLiteral("garbage"), [](MasterSim& s, const QStringList& a) {
        s.faults.garbageBytes = std::max(1, a.value(0, QStringLiteral("8")).toInt());
        return QString();
    });
    onCommand(QStringLiteral("lost-etx"), [](MasterSim& s, const QStringList&) {
        s.faults.loseEtx = true;
        return QString();
    });
    onCommand(QStringLiteral("cut"), [](MasterSim& s, const QStringList& a) {
        s.faults.cutAfter = std::max(0, a.value(0, QStringLiteral("1")).toInt());
        return QString();
    });
    onCommand(QStringLiteral("split"), [](MasterSim& s, const QStringList& a) {
        s.faults.splitChunk = std::max(0, a.value(0, QStringLiteral("1")).toInt());
        s.faults.splitGapMs = std::max(0, a.value(1, QStringLiteral("0")).toInt());
        return QString();
    });
    onCommand(QStringLiteral("delay"), [](MasterSim& s, const QStringList& a) {
        s.faults.delayMs = std::max(0, a.value(0, QStringLiteral("0")).toInt());
        return QString();
    });
    onCommand(QStringLiteral("lose"), [](MasterSim& s, const QStringList& a) {
        // Collected apart first, so a bad word leaves the list in force untouched.
        std::vector<int> n;
        for (const QString& w : a) {
            bool ok = false;
            const int v = w.toInt(&ok);
            if (!ok || v < 1) return QStringLiteral("lose needs record numbers from 1");
            n.push_back(v);
        }
        if (n.empty()) return QStringLiteral("lose needs record numbers from 1");
        s.faults.loseRecords = n;
        s.faults.recordsSent = 0;
        return QString();
    });
    onCommand(QStringLiteral("random-lose"), [](MasterSim& s, const QStringList& a) {
        bool ok = false, seedOk = false;
        const int per10k = a.value(0).toInt(&ok);
        const uint seed = a.value(1, QStringLiteral("1")).toUInt(&seedOk);
        if (!ok || !seedOk || per10k < 0 || per10k > 10000)
            return QStringLiteral("random-lose needs records lost per 10000 (0-10000) and a seed");
        s.faults.randomLosePer10k = per10k;
        s.faults.randomLose.seed(seed);
        return QString();
    });
    onCommand(QStringLiteral("ignore-fn"), [](MasterSim& s, const QStringList& a) {
        s.faults.ignoreStop = a.value(0) != QLatin1String("off");
        return QString();
    });
    onCommand(QStringLiteral("patch"), [](MasterSim& s, const QStringList& a) {
        const QString usage = QStringLiteral("patch CODE POS HEX (e.g. patch OK 3 20)");
        bool ok = a.size() == 3;
        const int at = ok ? a[1].toInt(&ok) : 0;
        const QByteArray bytes = ok ? QByteArray::fromHex(a[2].toLatin1()) : QByteArray();
        // fromHex() skips what is not a hex digit; comparing sizes turns down "20zz" (1 byte, 4
        // characters) and "205" (2 bytes, 3 characters).
        if (!ok || at < 1 || at > kMaxBody || bytes.isEmpty() || bytes.size() * 2 != a[2].size()) return usage;
        s.faults.patches.push_back({a[0].toLatin1(), at, bytes});
        return QString();
    });
    onCommand(QStringLiteral("normal"), [](MasterSim& s, const QStringList&) {
        s.faults = Faults{};
        return QString();
    });
}

// Defined here because the header only forward-declares QTimer and QElapsedTimer, and unique_ptr
// needs the full types to delete them.
MasterSim::~MasterSim() = default;

// The receiver state outlives the call, so a frame may arrive in pieces of any size.
void MasterSim::feed(const QByteArray& bytes) {
    for (char c : bytes) {
        if (!inFrame_) {
            if (c == STX) {
                inFrame_ = true;
                frameLead_ = leadSeen_;
                buf_.clear();
            }
            // Any other byte after the lead byte clears the flag: only an FF directly before the
            // STX counts.
            leadSeen_ = (c == LEAD);
            continue;
        }
        if (c == ETX) {
            inFrame_ = false;
            leadSeen_ = false;
            dispatch(Request{buf_, frameLead_});
            buf_.clear();
        } else if (c == STX) {
            // A second STX starts the frame afresh. A lead byte before it was taken into the
            // dropped body, so the flag is false here.
            buf_.clear();
            frameLead_ = false;
        } else if (buf_.size() >= kMaxBody) {
            // Too long: the frame is dropped and the rest ignored until the next STX.
            inFrame_ = false;
            buf_.clear();
        } else {
            buf_ += c;
        }
    }
}

// One entry per prefix, so two matches in dispatch() can never tie in length.
void MasterSim::onRequest(const QByteArray& prefix, Handler h) {
    for (auto& [p, handler] : handlers_) {
        if (p == prefix) {
            handler = std::move(h);
            return;
        }
    }
    handlers_.emplace_back(prefix, std::move(h));
}

void MasterSim::onStopRequest(std::function<void(MasterSim&)> fn) {
    // The first stopper installs the "FN" handler. Registering "FN" again through onRequest()
    // would replace it, and the stoppers would no longer be called.
    if (stoppers_.empty())
        onRequest("FN", [](MasterSim& s, const Request&) {
            if (s.faults.ignoreStop) return;
            for (auto& stop : s.stoppers_) stop(s);
        });
    stoppers_.push_back(std::move(fn));
}

bool MasterSim::handles(const QByteArray& body) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [&](const auto& e) { return body.startsWith(e.first); });
}

void MasterSim::dispatch(const Request& r) {
    requests_.push_back(r);
    const Handler* best = nullptr;
    // Starting at -1 lets an empty prefix, length 0, match as the fallback.
    qsizetype bestLen = -1;
    for (const auto& [p, h] : handlers_) {
        if (r.body.startsWith(p) && p.size() > bestLen) {
            best = &h;
            bestLen = p.size();
        }
    }
    if (best && *best) {
        Handler h = *best;  // a handler may replace handlers
        h(*this, r);
    }
}

void MasterSim::send(const QByteArray& body, int afterMs) {
    const QByteArray f = frame(body);
    after(afterMs + faults.delayMs, [f](MasterSim& s) { s.transmit(f); });
}

// Bypasses transmit(), so of the faults only the delay applies.
void MasterSim::sendRaw(const QByteArray& bytes, int afterMs) {
    after(afterMs + faults.delayMs, [bytes](MasterSim& s) { s.write(bytes); });
}

namespace {
// Index 0 is the STX. The digit test keeps a write code such as "MPW" from counting as a record.
bool recordFrame(const QByteArray& f) {
    const QByteArray body = f.mid(1, 2);
    if (body == "MD" || body == "MX") return true;
    return (body.startsWith('M') || body.startsWith('B')) && body.size() == 2 && body[1] >= '0' && body[1] <= '9';
}
// Patches apply in the order given, each to the result of the one before. For "OK", position 3
// appends the bytes directly; position 5 first pads the body to 4 characters.
QByteArray patched(const QByteArray& whole, const std::vector<Faults::Patch>& patches) {
    if (patches.empty() || whole.size() < 2) return whole;
    QByteArray body = whole.mid(1, whole.size() - 2);
    for (const Faults::Patch& p : patches) {
        if (!body.startsWith(p.code)) continue;
        if (body.size() < p.at - 1) body = body.leftJustified(p.at - 1, ' ');
        body.replace(p.at - 1, p.bytes.size(), p.bytes);
    }
    return frame(body);
}
}  // namespace

// Frames dropped by silence or record loss return before the one-shot faults, which therefore wait
// for the next frame that really leaves. Records are recognised by their patched body.
void MasterSim::transmit(const QByteArray& sent) {
    if (faults.silent) return;
    const QByteArray whole = patched(sent, faults.patches);
    if (!faults.loseRecords.empty() && recordFrame(whole)) {
        // Lost records count too, so "lose 2 3" drops the second and third record asked for.
        const int n = ++faults.recordsSent;
        if (std::find(faults.loseRecords.begin(), faults.loseRecords.end(), n) != faults.loseRecords.end()) return;
    }
    // Only record frames draw a number, so other traffic does not shift the sequence a seed gives.
    if (faults.randomLosePer10k > 0 && recordFrame(whole) &&
        std::uniform_int_distribution<int>(0, 9999)(faults.randomLose) < faults.randomLosePer10k)
        return;
    QByteArray f = whole;
    if (faults.cutAfter >= 0) {
        // The extra 1 is the STX. A loseEtx set at the same time stays pending for the following
        // frame.
        f = f.left(1 + faults.cutAfter);
        faults.cutAfter = -1;
    } else if (faults.loseEtx) {
        f.chop(1);
        faults.loseEtx = false;
    }
    if (faults.garbageBytes > 0) {
        QByteArray noise;
        // Noise that never looks like framing.
        for (int i = 0; i < faults.garbageBytes; ++i) noise += static_cast<char>(0x80 + (i * 37) % 0x7F);
        // Put in front after the cut, so the noise does not use up the cut's byte count.
        f.prepend(noise);
        faults.garbageBytes = 0;
    }
    // A line carries one frame after another: a frame sent while the pieces
    // of the one before are still on their way goes out behind them.
    const bool queued = lastPieceDue_ >= now_;
    if (faults.splitChunk <= 0) {
        // Due in the same millisecond as the last piece but queued after it, so `seq` keeps it
        // behind.
        if (queued)
            after(static_cast<int>(lastPieceDue_ - now_), [f](MasterSim& s) { s.write(f); });
        else
            write(f);
        return;
    }
    const int chunk = faults.splitChunk;
    const int gap = faults.splitGapMs;
    // With chunk 4 and gap 10, a 10-byte frame at time 100 leaves as 4, 4 and 2 bytes at 100, 110
    // and 120. A second frame at 105 then starts at 130.
    const std::int64_t start = queued ? lastPieceDue_ + gap : now_;
    for (qsizetype i = 0, n = 0; i < f.size(); i += chunk, ++n) {
        const QByteArray piece = f.mid(i, chunk);
        const std::int64_t due = start + n * gap;
        if (due == now_ && !queued)
            write(piece);
        else
            after(static_cast<int>(due - now_), [piece](MasterSim& s) { s.write(piece); });
        if (due > now_) lastPieceDue_ = due;
    }
}

void MasterSim::write(const QByteArray& bytes) {
    if (out && !bytes.isEmpty()) out(bytes);
}

// Ids start at 1, which leaves 0 free for callers to mean "no timer".
int MasterSim::schedule(std::int64_t due, int period, std::function<void(MasterSim&)> fn) {
    const int id = nextId_++;
    events_.push_back(Event{due, seq_++, id, period, std::move(fn)});
    return id;
}

int MasterSim::every(int periodMs, std::function<void(MasterSim&)> fn) {
    // A period of 0 would stay due at the same instant and advance() would never get past it.
    periodMs = std::max(1, periodMs);
    return schedule(now_ + periodMs, periodMs, std::move(fn));
}

int MasterSim::after(int afterMs, std::function<void(MasterSim&)> fn) {
    return schedule(now_ + std::max(0, afterMs), 0, std::move(fn));
}

void MasterSim::cancel(int id) {
    events_.erase(std::remove_if(events_.begin(), events_.end(), [id](const Event& e) { return e.id == id; }),
                  events_.end());
}

// Runs the due events in order of time, then of queuing, including those that callbacks add on the
// way if they fall within the target.
void MasterSim::advance(std::int64_t ms) {
    const std::int64_t target = now_ + std::max<std::int64_t>(0, ms);
    for (;;) {
        auto it = std::min_element(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
            return a.due != b.due ? a.due < b.due : a.seq < b.seq;
        });
        if (it == events_.end() || it->due > target) break;
        now_ = std::max(now_, it->due);
        // Copied because the callback may add or cancel events, which moves or destroys the
        // elements of events_; `it` must not be used after the call.
        std::function<void(MasterSim&)> fn = it->fn;
        if (it->period > 0) {
            // Counted from the due time, so periods do not drift: with period 100, advance(350)
            // from 0 runs it at 100, 200 and 300. The new seq puts it behind events already
            // waiting for that millisecond.
            it->due += it->period;
            it->seq = seq_++;
        } else {
            events_.erase(it);
        }
        fn(*this);
    }
    now_ = target;
}

// Set to 08:00 at time 5000, the clock reads 08:01 at time 65000.
void MasterSim::setClock(const QDateTime& t) {
    clockBase_ = t;
    clockSetAt_ = now_;
}

void MasterSim::runRealTime() {
    if (realTimer_) return;
    wall_ = std::make_unique<QElapsedTimer>();
    wall_->start();
    wallBase_ = now_;
    realTimer_ = std::make_unique<QTimer>();
    realTimer_->setInterval(5);
    // Each tick advances by all the wall time not yet simulated, so late ticks are caught up. It
    // needs a running Qt event loop.
    QObject::connect(realTimer_.get(), &QTimer::timeout, [this] { advance(wallBase_ + wall_->elapsed() - now_); });
    realTimer_->start();
}

void MasterSim::onCommand(const QString& name, Command c) { commands_[name] = std::move(c); }

QStringList MasterSim::commandNames() const {
    QStringList names;
    for (const auto& [n, c] : commands_) names << n;
    return names;
}

// A blank line does nothing and returns an empty string, as success does.
QString MasterSim::command(const QString& line) {
    QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) return {};
    const QString name = words.takeFirst();
    auto it = commands_.find(name);
    if (it == commands_.end())
        return QStringLiteral("unknown command: ") + name + QStringLiteral(" (commands: ") + commandNames().join(u' ') +
               u')';
    return it->second(*this, words);
}

}  // namespace sim
