#pragma once
// The master unit's side of the line, for tests and for running the console
// without hardware. It takes the console's frames apart, answers them through
// a table of handlers that each subsystem extends, sends frames on its own
// schedule and can misbehave on command.
//
// Time is its own: tests step it with advance(ms); the program lets a QTimer
// drive it from the wall clock (runRealTime). Every frame goes out through the
// schedule, never from inside the handler that asked for it.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

class QTimer;
class QElapsedTimer;

namespace sim {

// One frame from the console: the body between STX and ETX, and whether the
// lead byte 0xFF came before the STX.
struct Request {
    QByteArray body;
    bool leadByte = false;
};

// Misbehaviour on command. The one-shot faults apply to the next frame sent.
struct Faults {
    bool silent = false;   // nothing goes out (frames are dropped)
    int garbageBytes = 0;  // one-shot: this many noise bytes before the next frame
    bool loseEtx = false;  // one-shot: the next frame goes without its ETX
    int cutAfter = -1;     // one-shot: the next frame stops after this many body bytes
    int splitChunk = 0;    // every frame written in pieces of this many bytes (0: whole)
    int splitGapMs = 0;    // time between two pieces
    int delayMs = 0;       // every frame leaves this much later than asked
    // Record frames ("MD", "MX", "M", "B") counted from the "lose" command on:
    // those whose number (from 1) is listed are never sent.
    std::vector<int> loseRecords;
    int recordsSent = 0;
    // Record frames lost at random, per ten thousand, from a seeded source
    // so a run can be repeated.
    int randomLosePer10k = 0;
    std::mt19937 randomLose;
    // "FN" is heard but stops nothing: the answer runs to its end.
    bool ignoreStop = false;
    // Every frame whose body begins with `code` gets `bytes` from body
    // position `at` (1-based) on, the body lengthened with blanks if short.
    struct Patch {
        QByteArray code;
        int at = 1;
        QByteArray bytes;
    };
    std::vector<Patch> patches;
};

class MasterSim {
public:
    using Handler = std::function<void(MasterSim&, const Request&)>;
    using Command = std::function<QString(MasterSim&, const QStringList& args)>;

    MasterSim();
    ~MasterSim();
    MasterSim(const MasterSim&) = delete;
    MasterSim& operator=(const MasterSim&) = delete;

    // The line: `out` receives each write; `feed` takes the console's bytes.
    std::function<void(const QByteArray&)> out;
    void feed(const QByteArray& bytes);

    // A handler for requests whose body begins with `prefix`; the longest
    // matching prefix wins, the same prefix again replaces the old handler.
    void onRequest(const QByteArray& prefix, Handler h);
    bool handles(const QByteArray& body) const;
    // "FN" ends whatever answer is running: each part that sends long
    // answers adds its own ending here (they all hear every "FN").
    void onStopRequest(std::function<void(MasterSim&)> fn);
    // Requests received so far, in order (handled or not).
    const std::vector<Request>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }

    // Sends STX body ETX, `afterMs` from now (plus the delay fault).
    void send(const QByteArray& body, int afterMs = 0);
    // Sends bytes as they are (noise, a hand-made frame).
    void sendRaw(const QByteArray& bytes, int afterMs = 0);

    // Own schedule: fn every periodMs (first after periodMs); returns an id for cancel.
    int every(int periodMs, std::function<void(MasterSim&)> fn);
    // fn once, afterMs from now.
    int after(int afterMs, std::function<void(MasterSim&)> fn);
    void cancel(int id);

    // Time: milliseconds since start; the master clock runs from setClock on.
    std::int64_t nowMs() const { return now_; }
    void advance(std::int64_t ms);
    QDateTime clock() const { return clockBase_.addMSecs(now_ - clockSetAt_); }
    void setClock(const QDateTime& t);
    // Lets the wall clock drive the schedule (the program, e2e tests).
    void runRealTime();

    Faults faults;
    // Settings written to the master unit, by whatever key their handler chooses.
    std::map<QByteArray, QByteArray> store;

    // Operator commands ("send BODY", "silence on", ...); extensions add their own.
    void onCommand(const QString& name, Command c);
    QString command(const QString& line);
    QStringList commandNames() const;

private:
    struct Event {
        std::int64_t due;
        std::int64_t seq;
        int id;
        int period;  // 0: once
        std::function<void(MasterSim&)> fn;
    };
    int schedule(std::int64_t due, int period, std::function<void(MasterSim&)> fn);
    void write(const QByteArray& bytes);
    void transmit(const QByteArray& frame);
    void dispatch(const Request& r);

    // Receiver
    bool inFrame_ = false;
    bool leadSeen_ = false;
    bool frameLead_ = false;
    QByteArray buf_;
    // When the last piece of a split frame leaves (-1: none waiting).
    std::int64_t lastPieceDue_ = -1;

    std::vector<std::pair<QByteArray, Handler>> handlers_;
    std::vector<std::function<void(MasterSim&)>> stoppers_;
    std::map<QString, Command> commands_;
    std::vector<Request> requests_;
    std::vector<Event> events_;
    std::int64_t now_ = 0;
    std::int64_t seq_ = 0;
    int nextId_ = 1;
    QDateTime clockBase_;
    std::int64_t clockSetAt_ = 0;
    std::unique_ptr<QTimer> realTimer_;
    std::unique_ptr<QElapsedTimer> wall_;
    std::int64_t wallBase_ = 0;
};

// The line's framing bytes.
constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr char LEAD = static_cast<char>(0xFF);
QByteArray frame(const QByteArray& body);

}  // namespace sim
