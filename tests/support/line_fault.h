#pragma once
// A line between the simulated master unit and the console that meets one of
// the master's answer frames with a fault: noise before it, cut, without its
// ETX, in small pieces, held back for a while, or with live frames between.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <functional>
#include <utility>

#include "sim/demand.h"
#include "sim/master_sim.h"

namespace testkit {

// Late: held past one reply wait, so the console resends before the rest arrives.
enum class Fault { None, Garbage, Cut, LostEtx, Split, Silence1s, Silence20s, Interleaved, Late };

inline const char* faultName(Fault f) {
    static const char* const n[] = {"none", "garbage", "cut", "lost ETX", "split", "1 s silence", "20 s silence",
                                    "D S A between", "late"};
    return n[static_cast<int>(f)];
}

inline QList<Fault> allFaults() {
    return {Fault::Garbage,   Fault::Cut,        Fault::LostEtx,    Fault::Split,
            Fault::Silence1s, Fault::Silence20s, Fault::Interleaved};
}

// Frames of an answer (not the live frames the master sends on its own).
inline bool answerFrame(const QByteArray& body) {
    for (const char* p : {"MD", "MX", "DK", "RL", "RK", "OK", "Y", "B", "M"})
        if (body.startsWith(p)) return true;
    return false;
}

struct FaultLine {
    std::function<void(const QByteArray&)> deliver;
    sim::MasterSim* master = nullptr;
    Fault fault = Fault::None;
    int at = -1;        // answer frame met by the fault, from 0
    int seen = 0;       // answer frames so far
    int splitGapMs = 0;  // time between the pieces of a split frame (0: all at once)
    int lateMs = 5000;   // a late answer: past the 4 s reply wait, before the resend's own 3 s
    bool holding = false;
    QList<QByteArray> held;

    void write(const QByteArray& bytes) {
        if (holding) {
            held << bytes;
            return;
        }
        const bool framed = bytes.size() >= 2 && bytes.front() == sim::STX && bytes.back() == sim::ETX;
        if (!framed || !answerFrame(bytes.mid(1, bytes.size() - 2)) || seen++ != at) {
            deliver(bytes);
            return;
        }
        switch (fault) {
            case Fault::Garbage: deliver(QByteArray("\xFF\x03#x\x7F", 5) + bytes); break;
            case Fault::Cut: deliver(bytes.left(bytes.size() / 2)); break;
            case Fault::LostEtx: deliver(bytes.chopped(1)); break;
            case Fault::Split:
                if (splitGapMs == 0) {
                    for (int i = 0; i < bytes.size(); i += 3) deliver(bytes.mid(i, 3));
                    break;
                }
                // Pieces apart in time; what follows waits for the last one.
                holding = true;
                for (int i = 0; i < bytes.size(); i += 3) {
                    const bool last = i + 3 >= bytes.size();
                    master->after((i / 3 + 1) * splitGapMs, [this, piece = bytes.mid(i, 3), last](sim::MasterSim&) {
                        deliver(piece);
                        if (last) release();
                    });
                }
                break;
            case Fault::Silence1s:
            case Fault::Silence20s:
            case Fault::Late:
                holding = true;
                held << bytes;
                master->after(fault == Fault::Silence1s ? 1000 : fault == Fault::Late ? lateMs : 20000,
                              [this](sim::MasterSim&) { release(); });
                break;
            case Fault::Interleaved: {
                const QDateTime now = master->clock();
                deliver(sim::frame(sim::demandBody(now, 100, sim::kDefaultTargets)));
                deliver(sim::frame(sim::periodEndBody(QDateTime(now.date(), QTime(10, 0)), 100)));
                deliver(sim::frame("A1ON"));
                deliver(bytes);
                break;
            }
            case Fault::None: deliver(bytes); break;
        }
    }
    // What was held back goes out, in order.
    void release() {
        holding = false;
        const QList<QByteArray> out = std::exchange(held, {});
        for (const QByteArray& b : out) deliver(b);
    }
};

}  // namespace testkit
