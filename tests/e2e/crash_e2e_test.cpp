// The console killed mid-run: the crash console (the release start-up with a
// faster clock) runs the daily job across a month end, or a power meter's
// month from its window, against the simulated master unit over a pty, and
// dies by SIGKILL at a whole-file write (between its temp file and its
// rename) or at a point of the protocol. After each kill every archive file
// is absent, as it was, or byte for byte the master's model; every text file
// holds whole lines only; no temp file is left; and a restart on the same
// root completes the archive.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <optional>

#include "core/services.h"
#include "download/sim_model.h"
#include "sim/demand.h"
#include "sim/services.h"
#include "support/test_app.h"

namespace {

using simmodel::two;
using testkit::ArchiveFile;
using testkit::waitFor;

// Virtual milliseconds per real one in the crash console: the job's step
// gaps pass quickly, and the reply waits still leave the simulator time.
constexpr int kSpeed = 10;
const QDateTime kNow(QDate(2024, 5, 15), QTime(10, 5));
constexpr int kMeter = 7;

enum class Scenario { DailyJob, PowerMonth };

// Files as they lie under the root: path relative to it -> bytes.
using Tree = QMap<QString, QByteArray>;

QByteArray crlf(const QStringList& lines) { return simmodel::crlf(lines); }

// The demand archive of a month: day files and the month file.
void demandMonth(QList<ArchiveFile>& out, int year, int month, int days, int lastSlots, const QByteArray& targets) {
    const QByteArray yy = two(year % 100), mm = two(month);
    for (int d = 1; d <= days; ++d)
        out.append({QString::fromLatin1("C:\\ZRDMDAY\\Y" + QByteArray::number(year) + "\\M" + mm + "\\DMDAY" + two(d) +
                                        ".TXT"),
                    simmodel::demandDayFile(QDate(year, month, d), d == days ? lastSlots : 48, targets)});
    out.append({QString::fromLatin1("C:\\ZRDMLOG\\DMD" + yy + mm + ".TXT"),
                simmodel::demandMonthFile(year, month, days, lastSlots, targets)});
}

// The daily job from 2024/04/10 at 10:05 on 2024/05/15: both demand months
// up to the half hour in progress, both months of air-conditioner 1
// (correction 1100, fan current 2), and the new last logged day.
QList<ArchiveFile> jobModel(const QByteArray& targets) {
    QList<ArchiveFile> out;
    demandMonth(out, 2024, 4, 30, 48, targets);
    demandMonth(out, 2024, 5, 15, 20, targets);
    const QString root = QStringLiteral("C:\\GRP01\\ZR1");
    out += testkit::expectedLogMonth("E101GL", root, 1, 2024, 4, 30, 48, 1100, 2);
    out += testkit::expectedLogMonth("E101GL", root, 1, 2024, 5, 15, 20, 1100, 2);
    out.append({QStringLiteral("C:\\ZRDAT\\LOGDAY.TXT"), "2024/05/15\r\n"});
    return out;
}

// Meter 7's April 2024: each day in the day folder and the month folder.
QList<ArchiveFile> powerModel() {
    QList<ArchiveFile> out;
    for (int d = 1; d <= 30; ++d) {
        const QByteArray bytes =
            crlf(simmodel::logDayLines(simmodel::Kind::Power, kMeter, QDate(2024, 4, d), 48, 0, 0));
        const QString base = QStringLiteral("C:\\GRP01\\ZR2\\Y2024\\");
        const QString dd = QString::fromLatin1(two(d)), ch = QString::fromLatin1(two(kMeter));
        out.append({base + QStringLiteral("DAY\\CH") + ch + QStringLiteral("\\m04d") + dd + QStringLiteral(".TXT"), bytes});
        out.append({base + QStringLiteral("M04\\CH") + ch + QStringLiteral("\\DAY") + dd + QStringLiteral(".TXT"), bytes});
    }
    return out;
}

// The whole-file write numbers to kill at: every one, or `points` spread
// evenly from the first to the last.
QList<int> spread(int total, int points) {
    QList<int> out;
    if (total <= points) {
        for (int n = 1; n <= total; ++n) out << n;
        return out;
    }
    for (int i = 0; i < points; ++i) out << 1 + static_cast<int>(std::lround(i * (total - 1.0) / (points - 1)));
    return out;
}

class CrashE2E : public testkit::AppTest {
protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(line.openPty(&error)) << error.toStdString();
        sim::installAll(master);
        master.out = [this](const QByteArray& b) {
            line.write(b);
            if (killWhen && child && killWhen(b.mid(1, b.size() - 2))) {
                killWhen = {};
                ::kill(static_cast<pid_t>(child->processId()), SIGKILL);
            }
        };
        line.onData = [this](const QByteArray& b) { master.feed(b); };
        master.runRealTime();
        pace(0);
    }

    void pace(int ms) {
        master.command(QStringLiteral("dl-pace %1").arg(ms));
        master.command(QStringLiteral("slavelog pace %1").arg(ms));
    }

    // The installation: port 3 at 115200 baud, the alarm conditions, one
    // air-conditioner with its correction and fan current; for the job the
    // last logged day and what the job of that day archived.
    void seed(Scenario s) {
        scenario = s;
        t.writeRaw(QStringLiteral("C:\\ZRDAT\\BASE\\COMPORT2.TXT"), "\"02\"\r\n");
        t.writeRaw(QStringLiteral("C:\\ZRDAT\\BASE\\COMPORT3.TXT"), "\"05\"\r\n");
        // The power month is fetched by hand, with the automatic downloads off.
        t.writeRaw(core::kMokuPwrFile, s == Scenario::DailyJob ? "\"01500018000200015202400ON ON \"\r\n"
                                                               : "\"01500018000200015202400ON OFF\"\r\n");
        t.writeRaw(core::kMaxChFile, "\"0100000000\"\r\n");
        auto& names = g().Form19;
        names.setCell(1, core::Aircon_Channel_Record::Name, QStringLiteral("AC1"));
        names.setCell(1, core::Aircon_Channel_Record::Correction, QStringLiteral("1100"));
        names.setCell(1, core::Aircon_Channel_Record::FanCurrent, QStringLiteral("2_A"));
        QStringList lines;
        for (int r = 1; r <= 10; ++r) lines << names.line(r);
        t.writeRaw(core::chNameFile(QStringLiteral("01"), 1), crlf(lines));
        if (s == Scenario::DailyJob) t.writeRaw(QStringLiteral("C:\\ZRDAT\\LOGDAY.TXT"), "2024/04/10\r\n");
        model = s == Scenario::DailyJob ? jobModel(sim::kDefaultTargets) : powerModel();
        if (s == Scenario::DailyJob) {
            // What the job of 2024/04/10 at 10:05 left: April up to its
            // half hour in progress, which this job must replace whole.
            QList<ArchiveFile> earlier;
            demandMonth(earlier, 2024, 4, 10, 20, sim::kDefaultTargets);
            earlier += testkit::expectedLogMonth("E101GL", QStringLiteral("C:\\GRP01\\ZR1"), 1, 2024, 4, 10, 20, 1100, 2);
            for (const ArchiveFile& a : earlier) t.writeRaw(a.path, a.bytes);
        }
        seeded = tree();
    }

    // The root as seed() left it, for the next kill.
    void reseed() {
        QDir(t.root()).removeRecursively();
        QDir(t.root()).mkpath(QStringLiteral("ZRDAT/BASE"));
        QDir(t.root()).mkpath(QStringLiteral("ZRDAT/TEMP"));
        for (auto it = seeded.begin(); it != seeded.end(); ++it) {
            const QString p = t.root() + u'/' + it.key();
            QDir().mkpath(QFileInfo(p).path());
            QFile f(p);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(it.value());
        }
    }

    Tree tree() const {
        Tree out;
        QDirIterator it(t.root(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            QFile f(p);
            out[p.mid(t.root().size() + 1)] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
        }
        return out;
    }
    QString rel(const QString& logical) const { return t.real(logical).mid(t.root().size() + 1); }

    struct Run {
        bool killed = false;
        int code = -1;
        QStringList writes;  // console paths in the order they were written
        std::optional<QByteArray> dying;  // what the last one's file held at the kill; nothing: absent
    };
    // One life of the crash console on the root; a kill at whole-file write
    // `killAt` (0: none) or when `killWhen` meets a frame from the master.
    Run start(int killAt = 0) {
        Run r;
        master.setClock(kNow);
        const QString log = t.root() + QStringLiteral("/../") + QFileInfo(t.root()).fileName() + QStringLiteral(".writes");
        QFile::remove(log);
        QStringList args{QStringLiteral("--root"), t.root(), QStringLiteral("--port"), QStringLiteral("3=") + line.path(),
                         QStringLiteral("--now"), kNow.toString(Qt::ISODate), QStringLiteral("--speed"),
                         QString::number(kSpeed), QStringLiteral("--exit-idle"), QStringLiteral("--write-log"), log};
        if (killAt > 0) args << QStringLiteral("--kill-at") << QString::number(killAt);
        if (scenario == Scenario::PowerMonth) args << QStringLiteral("--power") << QStringLiteral("%1,2024,4").arg(kMeter);
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        child = &p;
        p.start(QStringLiteral(PRADNEX_CRASH_CONSOLE), args);
        EXPECT_TRUE(p.waitForStarted(10000));
        const bool ended = waitFor([&] { return p.state() == QProcess::NotRunning; }, 60000);
        if (!ended) {
            p.kill();
            p.waitForFinished(5000);
        }
        child = nullptr;
        killWhen = {};
        EXPECT_TRUE(ended) << "the console did not end within a minute";
        r.killed = p.exitStatus() == QProcess::CrashExit;
        r.code = p.exitCode();
        QFile f(log);
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& l : f.readAll().split('\n'))
                if (!l.isEmpty()) r.writes << QString::fromUtf8(l.mid(l.indexOf(' ') + 1));
        QFile::remove(log);
        QFile d(log + QStringLiteral(".dying"));
        if (d.open(QIODevice::ReadOnly)) r.dying = d.readAll();
        d.remove();
        quietLine();
        return r;
    }

    // What the master still had on its way to the dead console is read off
    // the line, as a restart some seconds later would find it quiet.
    void quietLine() {
        const int fd = ::open(QFile::encodeName(line.path()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(fd, 0);
        QElapsedTimer quiet;
        quiet.start();
        char buf[4096];
        while (quiet.elapsed() < 100) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (::read(fd, buf, sizeof buf) > 0) quiet.restart();
            QThread::msleep(1);
        }
        ::close(fd);
    }

    // After a kill: each archive file absent, as before the run, or whole;
    // only whole lines anywhere; no temp file left.
    void expectConsistent(const Tree& before) {
        const Tree now = tree();
        QSet<QString> archive;
        for (const ArchiveFile& a : model) {
            const QString r = rel(a.path);
            archive << r;
            if (!now.contains(r)) continue;
            const QByteArray& got = now[r];
            EXPECT_TRUE(got == a.bytes || (before.contains(r) && got == before[r]))
                << r.toStdString() << " holds neither its earlier nor its whole content:\n"
                << got.toStdString();
        }
        QSet<QByteArray> known;
        for (const ArchiveFile& a : model)
            for (const QByteArray& l : a.bytes.split('\n')) known << l;
        for (auto it = now.begin(); it != now.end(); ++it) {
            const QString& r = it.key();
            const QByteArray& b = it.value();
            EXPECT_TRUE(r.endsWith(QLatin1String(".TXT"), Qt::CaseInsensitive)) << "left over: " << r.toStdString();
            if (archive.contains(r) || seeded.value(r) == b) continue;
            EXPECT_TRUE(b.isEmpty() || b.endsWith("\r\n")) << r.toStdString() << " ends in half a line";
            EXPECT_FALSE(QByteArray(b).replace("\r\n", "").contains('\r') || QByteArray(b).replace("\r\n", "").contains('\n'))
                << r.toStdString();
            // The transfer's work files hold lines of the archive only, or
            // a month work file's yy/mm line, or a meter's month log line.
            if (!r.startsWith(QLatin1String("ZRDAT/TEMP/"))) continue;
            static const QRegularExpression workLine(
                QStringLiteral("^(\\d\\d/\\d\\d|\\d\\d\t\\d\\d:[03]0\t\\d{4})\r$"));
            const QList<QByteArray> lines = b.split('\n');
            for (int i = 0; i + 1 < lines.size(); ++i)
                EXPECT_TRUE(known.contains(lines[i]) || workLine.match(QString::fromLatin1(lines[i])).hasMatch())
                    << r.toStdString() << " line " << i + 1 << ": " << lines[i].toStdString();
        }
    }

    void expectComplete() {
        const Tree now = tree();
        for (const ArchiveFile& a : model)
            EXPECT_EQ(now.value(rel(a.path)).toStdString(), a.bytes.toStdString()) << a.path.toStdString();
        expectConsistent(now);
    }

    // Spread points, and every write that replaces a different earlier
    // content (the day the last job stopped in, its month files): there a
    // kill must leave the earlier content.
    QList<int> killPoints(const QStringList& writes, int points) const {
        QList<int> out = spread(static_cast<int>(writes.size()), points);
        for (int n = 1; n <= writes.size(); ++n) {
            const QString r = rel(writes[n - 1]);
            for (const ArchiveFile& a : model)
                if (rel(a.path) == r && seeded.contains(r) && seeded[r] != a.bytes) out << n;
        }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

    // Kill (at whole-file write `killAt`, or by killWhen with the master
    // pacing its frames `paceMs` apart), check, restart, check.
    void killAndRestart(int killAt, int paceMs = 0) {
        const Tree before = tree();
        pace(paceMs);
        const Run r = start(killAt);
        pace(0);
        ASSERT_TRUE(r.killed) << "not killed: " << r.writes.size() << " writes, the console ended with " << r.code;
        {
            SCOPED_TRACE("after the kill");
            expectConsistent(before);
            // Killed between its temp file and its rename: the file being
            // written holds exactly what it held at that moment, or is still absent.
            if (killAt > 0) {
                // A crash of its own before the kill would end it early.
                ASSERT_EQ(r.writes.size(), killAt);
                const QString dying = rel(r.writes.last());
                const Tree now = tree();
                EXPECT_EQ(now.contains(dying), r.dying.has_value()) << dying.toStdString();
                EXPECT_EQ(now.value(dying).toStdString(), r.dying.value_or(QByteArray()).toStdString())
                    << dying.toStdString();
            }
        }
        const Run again = start();
        EXPECT_FALSE(again.killed);
        EXPECT_EQ(again.code, 0);
        SCOPED_TRACE("after the restart");
        expectComplete();
    }

    sim::PtyEndpoint line;
    sim::MasterSim master;
    Scenario scenario = Scenario::DailyJob;
    QList<ArchiveFile> model;
    Tree seeded;
    QProcess* child = nullptr;
    std::function<bool(const QByteArray& body)> killWhen;
};

struct Sweep {
    Scenario scenario;
    int points;  // spread kill points; 0: every write of the run
    int slice, slices;
};

void PrintTo(const Sweep& s, std::ostream* os) { *os << s.points << " points, slice " << s.slice; }

class CrashSweep : public CrashE2E, public ::testing::WithParamInterface<Sweep> {};

// A whole run first (its archive complete, its writes counted), then from
// the same seeded root one run per kill point of this slice, each restarted.
TEST_P(CrashSweep, KilledAtAWholeFileWriteRestartsToTheWholeArchive) {
    const Sweep sw = GetParam();
    seed(sw.scenario);
    const Run whole = start();
    ASSERT_FALSE(whole.killed);
    ASSERT_EQ(whole.code, 0);
    {
        SCOPED_TRACE("the run without a kill");
        expectComplete();
    }
    ASSERT_GT(whole.writes.size(), 20);
    const QList<int> all = killPoints(whole.writes, sw.points ? sw.points : 1 << 30);
    for (qsizetype i = sw.slice; i < all.size(); i += sw.slices) {
        const int n = all[i];
        SCOPED_TRACE("killed at write " + std::to_string(n) + " (" + whole.writes[n - 1].toStdString() + ")");
        reseed();
        killAndRestart(n);
        if (HasFatalFailure()) return;
    }
}

std::string sweepName(const ::testing::TestParamInfo<Sweep>& i) {
    const Sweep& s = i.param;
    return std::string(s.scenario == Scenario::DailyJob ? "job" : "power") + "_" +
           (s.points ? std::to_string(s.points) + "points" : std::string("every")) + "_" + std::to_string(s.slice + 1) +
           "of" + std::to_string(s.slices);
}

// The default run: spread points and the writes over earlier content, in
// slices that run side by side.
std::vector<Sweep> spreadSweeps() {
    std::vector<Sweep> out;
    for (int k = 0; k < 4; ++k) out.push_back({Scenario::DailyJob, 3, k, 4});
    for (int k = 0; k < 2; ++k) out.push_back({Scenario::PowerMonth, 6, k, 2});
    return out;
}

// A kill at every write: the "Long" instances carry the long label.
std::vector<Sweep> everyWriteSweeps() {
    std::vector<Sweep> out;
    for (int k = 0; k < 8; ++k) out.push_back({Scenario::DailyJob, 0, k, 8});
    for (int k = 0; k < 4; ++k) out.push_back({Scenario::PowerMonth, 0, k, 4});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Writes, CrashSweep, ::testing::ValuesIn(spreadSweeps()), sweepName);
INSTANTIATE_TEST_SUITE_P(LongWrites, CrashSweep, ::testing::ValuesIn(everyWriteSweeps()), sweepName);

// Kills from outside at points of the protocol, the master pacing its frames
// so the console keeps up: just after the n-th frame of a kind.
struct ProtocolKill {
    const char* name;
    Scenario scenario;
    const char* prefix;  // "M", "B": a slave-log record (the letter and a digit)
    int nth;
};

void PrintTo(const ProtocolKill& k, std::ostream* os) { *os << k.name; }

class CrashAtFrame : public CrashE2E, public ::testing::WithParamInterface<ProtocolKill> {};

TEST_P(CrashAtFrame, KilledThereRestartsToTheWholeArchive) {
    const ProtocolKill k = GetParam();
    seed(k.scenario);
    const QByteArray prefix(k.prefix);
    int seen = 0;
    killWhen = [&](const QByteArray& body) {
        const bool record = prefix.size() == 1 && body.size() > 1 && body[1] >= '0' && body[1] <= '9';
        if (body.startsWith(prefix) && (prefix.size() > 1 || prefix == "Y" || record)) ++seen;
        return seen == k.nth;
    };
    killAndRestart(0, 1);
    EXPECT_EQ(seen, k.nth);
}

const ProtocolKill kProtocolKills[] = {
    {"demand_mid_day", Scenario::DailyJob, "MD", 100},       // April 3rd, fourth half hour
    {"demand_after_DK", Scenario::DailyJob, "DK", 10},       // April 10th filed or on its way
    {"demand_last_DK", Scenario::DailyJob, "DK", 45},        // the stop "DK" of May
    {"aircon_after_Y", Scenario::DailyJob, "Y", 12},         // April 12th of air-conditioner 1
    {"aircon_mid_day", Scenario::DailyJob, "M", 30 * 48 + 200},  // May 5th
    {"power_after_Y", Scenario::PowerMonth, "Y", 20},
    {"power_mid_day", Scenario::PowerMonth, "B", 700},
    {"power_after_OK", Scenario::PowerMonth, "OK", 1},
};

INSTANTIATE_TEST_SUITE_P(Frames, CrashAtFrame, ::testing::ValuesIn(kProtocolKills),
                         [](const ::testing::TestParamInfo<ProtocolKill>& i) { return std::string(i.param.name); });

}  // namespace
