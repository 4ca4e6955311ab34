// Every kind of transfer against the simulated master unit with one fault on
// the line at its first, a middle or its last answer frame: the console ends
// idle, with polling back, and every archive file is either absent or byte
// for byte what the master's model gives; a history page holds only whole
// records of the model, in order. A transfer that did not complete says so.
#include <gtest/gtest.h>

#include <functional>

#include "download_support.h"
#include "fuzz/transfer_starts.h"
#include "sim/demand.h"
#include "sim/history.h"
#include "sim/services.h"
#include "sim_model.h"
#include "support/line_fault.h"

namespace {

using simmodel::Kind;

using testkit::Fault;
enum class Where { First, Middle, Last };

// What a transfer should leave: each file and its bytes.
using Files = QList<std::pair<QString, QByteArray>>;

class LineFaults : public dltest::DownloadTest {
public:
    using testkit::AppTest::app;
    using testkit::AppTest::g;
    using testkit::AppTest::t;
    using dltest::DownloadTest::idle;
    void begin() {
        startWithMaster(master);
        line.master = &master;
        line.deliver = master.out;
        master.out = [this](const QByteArray& b) { line.write(b); };
    }
    // Both sides' time on until the console is idle again (a job that a
    // period end started included), and at least `minMs`.
    void run(int minMs) {
        for (int ms = 0; ms < 180000; ms += 10) {
            t.advance(10);
            master.advance(10);
            if (ms >= minMs && idle()) break;
        }
    }
    sim::MasterSim master;
    testkit::FaultLine line;
};

struct TransferKind {
    const char* name;
    std::function<bool(LineFaults&)> start;
    std::function<Files(LineFaults&)> files;
    bool history = false;
};

QByteArray targets() { return sim::kDefaultTargets; }

Files demandDay() {
    return {{QStringLiteral("C:\\ZRDMDAY\\Y2023\\M03\\DMDAY05.TXT"),
             simmodel::demandDayFile(QDate(2023, 3, 5), 48, targets())}};
}

Files demandMonth() {
    Files out;
    for (int d = 1; d <= 28; ++d)
        out.append({QStringLiteral("C:\\ZRDMDAY\\Y2023\\M02\\DMDAY%1.TXT").arg(d, 2, 10, QLatin1Char('0')),
                    simmodel::demandDayFile(QDate(2023, 2, d), 48, targets())});
    out.append({QStringLiteral("C:\\ZRDMLOG\\DMD2302.TXT"), simmodel::demandMonthFile(2023, 2, 28, 48, targets())});
    return out;
}

struct Family {
    Kind kind;
    core::LogFamily family;
    const char* root;
    bool monthFolder, monthLog;
    int coef, fan;
};

QString two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

Files logDay(const Family& f, int ch, const QDate& d, int records = 48) {
    const QByteArray bytes = simmodel::crlf(simmodel::logDayLines(f.kind, ch, d, records, f.coef, f.fan));
    const QString y = QStringLiteral("C:\\GRP01\\%1\\Y20%2\\").arg(QLatin1String(f.root), two(d.year() % 100));
    Files out{{y + QStringLiteral("DAY\\CH%1\\m%2d%3.TXT").arg(two(ch), two(d.month()), two(d.day())), bytes}};
    if (f.monthFolder)
        out.append({y + QStringLiteral("M%1\\CH%2\\DAY%3.TXT").arg(two(d.month()), two(ch), two(d.day())), bytes});
    return out;
}

// Channel 1's month up to `days`, the last day with `lastRecords` half hours.
Files logMonth(const Family& f, const QDate& first = QDate(2023, 2, 1), int days = 28, int lastRecords = 48) {
    Files out;
    QStringList month{QString::fromLatin1(simmodel::two(first.year() % 100) + '/' + simmodel::two(first.month()))};
    for (int d = 1; d <= days; ++d) {
        const QDate date(first.year(), first.month(), d);
        const int records = d == days ? lastRecords : 48;
        out += logDay(f, 1, date, records);
        for (const QString& l : simmodel::logDayLines(f.kind, 1, date, records, f.coef, f.fan).mid(1))
            month << (f.kind == Kind::Power ? l.section(u'\t', 0, 2) : l);
    }
    if (f.monthLog)
        out.append({QStringLiteral("C:\\GRP01\\%1\\Y20%2\\M%3\\CH01\\MnLog.TXT")
                        .arg(QLatin1String(f.root), two(first.year() % 100), two(first.month())),
                    simmodel::crlf(month)});
    return out;
}

const Family kFamilies[] = {
    {Kind::Aircon, core::LogFamily::Aircon, "ZR1", true, true, 1100, 2},
    {Kind::Temperature, core::LogFamily::Temperature, "ZR3", false, true, 0, 0},
    {Kind::Load, core::LogFamily::Load, "ZR4", true, true, 900, 0},
    {Kind::Power, core::LogFamily::Power, "ZR2", true, false, 0, 0},
};

// The expected files of each row of the fuzzers' transfer starts (the job,
// whose files depend on the date it runs, is left to the job tests).
std::vector<TransferKind> kinds() {
    std::vector<TransferKind> out;
    auto row = [](const char* name) {
        for (const auto& r : fuzzkit::Transfer_Starts())
            if (std::string(r.name) == name) return r.start;
        return std::function<bool(core::App&)>{};
    };
    auto add = [&](const char* name, std::function<Files(LineFaults&)> files, bool history = false) {
        auto start = row(name);
        out.push_back({name, [start](LineFaults& t) { return start(t.app()); }, std::move(files), history});
    };
    add("demand day", [](LineFaults&) { return demandDay(); });
    add("demand month", [](LineFaults&) { return demandMonth(); });
    add("maxima", [](LineFaults&) {
        return Files{{QStringLiteral("C:\\ZRDMLOG\\MAXDMD2302.TXT"), simmodel::maximaFile(2023, 2, 28, targets())}};
    });
    add(
        "history page",
        [](LineFaults& t) {
            QByteArray page;
            for (const QByteArray& r : sim::historyPage(t.master, '4', 1)) page += r.left(15) + "\r\n";
            return Files{{QStringLiteral("C:\\ZRDMLOG\\RIREKI\\HEN_Rireki_01.TXT"), page}};
        },
        true);
    const char* const days[] = {"aircon day", "temperature day", "load day", "power day"};
    const char* const months[] = {"aircon month", "temperature month", "load month", "power month"};
    for (int i = 0; i < 4; ++i) {
        const Family f = kFamilies[i];
        add(days[i], [f](LineFaults&) { return logDay(f, 1, QDate(2023, 3, 5)); });
        add(months[i], [f](LineFaults&) { return logMonth(f); });
    }
    add("all slaves", [](LineFaults&) {
        Family ch2 = kFamilies[0];
        ch2.coef = 1000;
        ch2.fan = 0;
        return logDay(kFamilies[0], 1, QDate(2023, 3, 4)) + logDay(kFamilies[0], 1, QDate(2023, 3, 5)) +
               logDay(ch2, 2, QDate(2023, 3, 4)) + logDay(ch2, 2, QDate(2023, 3, 5));
    });
    return out;
}

class Matrix : public LineFaults {
protected:
    // One run: the kind started, the fault at answer frame `at`; checks the end.
    void runOne(const TransferKind& k, Fault fault, int at, bool mustComplete) {
        line.fault = fault;
        line.at = at;
        ASSERT_TRUE(k.start(*this));
        // Frames held by a long silence reach an idle console: run past them.
        run(fault == Fault::Silence20s ? 25000 : fault == Fault::Late ? 2 * line.lateMs : 0);
        EXPECT_TRUE(idle());
        EXPECT_TRUE(form().Timer5.Enabled()) << "polling";
        bool complete = true;
        for (const auto& [path, bytes] : k.files(*this)) {
            const bool there = QFile::exists(t.real(path));
            if (!there) {
                complete = false;
                continue;
            }
            const QByteArray got = t.readRaw(path);
            if (k.history) {
                // A lost frame may take a record with it, never leave half of one.
                const QList<QByteArray> want = bytes.split('\n');
                int w = 0;
                for (const QByteArray& l : got.split('\n')) {
                    while (w < want.size() && want[w] != l) ++w;
                    EXPECT_LT(w, want.size()) << path.toStdString() << " holds " << l.toStdString();
                }
            } else {
                EXPECT_EQ(got, bytes) << path.toStdString();
            }
        }
        if (mustComplete) {
            EXPECT_TRUE(complete) << "not every file was filed";
        }
        // The operator hears of a transfer that failed, and of no other.
        if (!k.history) {
            EXPECT_EQ(!t.dialogs().prompts.empty(), !complete);
        }
    }
};

struct Case {
    int kind;
    Fault fault;
    Where where;
};

class LineFaultMatrix : public Matrix, public ::testing::WithParamInterface<Case> {};

// Today's month, a record lost on today itself (the stop day): the master
// sends today up to the half hour in progress, or (on command) up to the last
// complete one. Either way today is filed only as the model has it, never
// shifted by one slot with the half hour in progress at its end.
struct StopDayCase {
    bool completeOnly;
    Fault fault;
    int readings;  // month requests the master hears
};

class StopDayLoss : public Matrix, public ::testing::WithParamInterface<StopDayCase> {};

TEST_P(StopDayLoss, TodayIsFiledAsTheMasterKeepsItOrNotAtAll) {
    const StopDayCase c = GetParam();
    begin();
    if (c.completeOnly) master.command(QStringLiteral("dl-complete on"));
    // 10:05 on 10 March: the month stops at slot 20; slot 5 of today meets the fault.
    line.fault = c.fault;
    line.at = 9 * 49 + 5;
    g().Dl_YY = QStringLiteral("23");
    g().Dl_MM = QStringLiteral("03");
    ASSERT_TRUE(download::Start_Dmnd_Month_Get(app()));
    run(0);
    EXPECT_TRUE(idle());
    for (int d = 1; d <= 10; ++d) {
        const QString path = QStringLiteral("C:\\ZRDMDAY\\Y2023\\M03\\DMDAY%1.TXT").arg(d, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(t.readRaw(path), simmodel::demandDayFile(QDate(2023, 3, d), d == 10 ? 20 : 48, targets())) << d;
    }
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDMLOG\\DMD2303.TXT")), simmodel::demandMonthFile(2023, 3, 10, 20, targets()));
    int readings = 0;
    for (const auto& r : master.requests()) readings += r.body.startsWith("DMM");
    EXPECT_EQ(readings, c.readings);
    EXPECT_TRUE(t.dialogs().prompts.empty());
}

INSTANTIATE_TEST_SUITE_P(Today, StopDayLoss,
                         ::testing::Values(
                             // The second reading meets the stop point.
                             StopDayCase{false, Fault::Cut, 2}, StopDayCase{false, Fault::LostEtx, 2},
                             // One record short, then three readings that agree.
                             StopDayCase{true, Fault::Cut, 4}, StopDayCase{true, Fault::LostEtx, 4},
                             // Nothing lost: met at the stop point at once, or confirmed by two more readings.
                             StopDayCase{false, Fault::Garbage, 1}, StopDayCase{true, Fault::Garbage, 3}));

// The same for an air-conditioner's month: the master sends today's records
// up to the half hour in progress after the day's header.
class StopDayLogLoss : public Matrix, public ::testing::WithParamInterface<StopDayCase> {};

TEST_P(StopDayLogLoss, TodayIsFiledAsTheMasterKeepsItOrNotAtAll) {
    const StopDayCase c = GetParam();
    begin();
    // Today's header is answer frame 9 x 49; its slot 5 follows six frames on.
    line.fault = c.fault;
    line.at = 9 * 49 + 6;
    download::LogStart start;
    start.date = QDate(2023, 3, 1);
    start.month = true;
    ASSERT_TRUE(download::startLogByHand(app(), start));
    run(0);
    EXPECT_TRUE(idle());
    for (const auto& [path, bytes] : logMonth(kFamilies[0], QDate(2023, 3, 1), 10, 20))
        EXPECT_EQ(t.readRaw(path), bytes) << path.toStdString();
    int readings = 0;
    for (const auto& r : master.requests()) readings += r.body.startsWith("E101GL");
    EXPECT_EQ(readings, c.readings);
    EXPECT_TRUE(t.dialogs().prompts.empty());
}

INSTANTIATE_TEST_SUITE_P(Today, StopDayLogLoss,
                         ::testing::Values(StopDayCase{false, Fault::Cut, 2}, StopDayCase{false, Fault::LostEtx, 2},
                                           StopDayCase{false, Fault::Garbage, 1}));

// Frames of each kind's answer on a clean line (first request only): the
// positions of the faults.
int answerLength(int kind) {
    static std::map<int, int> known;
    if (known.count(kind)) return known[kind];
    struct Counter : Matrix {
        void TestBody() override {}
    };
    Counter c;
    c.begin();
    const auto all = kinds();
    EXPECT_TRUE(all[kind].start(c));
    // The whole answer to the first request (a range asks again: counted till then).
    const size_t requests = c.master.requests().size();
    for (int ms = 0; ms < 60000 && !c.idle() && c.master.requests().size() == requests; ms += 10) {
        c.t.advance(10);
        c.master.advance(10);
    }
    return known[kind] = c.line.seen;
}

// The middle of every answer in the default run; its first and last frames
// under the long label (ctest -L long).
TEST_P(LineFaultMatrix, EndsIdleWithTheArchiveWholeOrUntouched) {
    const Case c = GetParam();
    // The binary run by hand stays quick; ctest -L long sets this.
    if (c.where != Where::Middle && !qEnvironmentVariableIsSet("PRADNEX_LONG"))
        GTEST_SKIP() << "first and last frames: ctest -L long, or PRADNEX_LONG=1";
    const auto all = kinds();
    const int n = answerLength(c.kind);
    ASSERT_GT(n, 1);
    begin();
    const int at = c.where == Where::First ? 0 : c.where == Where::Last ? n - 1 : n / 2;
    SCOPED_TRACE(std::string(all[c.kind].name) + ", " + testkit::faultName(c.fault) + " at answer frame " + std::to_string(at));
    // A line that comes back within the reply wait, or loses frames that a
    // resend brings again, must still give the whole archive.
    runOne(all[c.kind], c.fault, at, c.fault != Fault::Silence20s);
}

std::vector<Case> cases(std::initializer_list<Where> where) {
    std::vector<Case> out;
    const int n = static_cast<int>(kinds().size());
    for (int k = 0; k < n; ++k)
        for (Fault f : testkit::allFaults())
            for (Where w : where) out.push_back({k, f, w});
    return out;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const auto all = kinds();
    std::string s = std::string(all[info.param.kind].name) + "_" + testkit::faultName(info.param.fault) + "_" +
                    (info.param.where == Where::First ? "first" : info.param.where == Where::Last ? "last" : "middle") +
                    "_" + std::to_string(info.param.kind);
    for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return s;
}

// An answer held past the reply wait: the console asks again, then the rest
// of the first answer arrives before the new one. What is late belongs to no
// day of the new answer: the archive is whole and every day under its own name.
struct LateCase {
    const char* kind;
    int at;  // answer frame held back; -1: the last
    const char* where;
};

class LateAnswer : public Matrix, public ::testing::WithParamInterface<LateCase> {};

TEST_P(LateAnswer, FilesEveryDayUnderItsOwnDate) {
    const LateCase c = GetParam();
    const auto all = kinds();
    int kind = 0;
    while (std::string(all[kind].name) != c.kind) ++kind;
    const int at = c.at >= 0 ? c.at : answerLength(kind) - 1;
    begin();
    SCOPED_TRACE(std::string(c.kind) + ", late from " + c.where);
    runOne(all[kind], Fault::Late, at, true);
    EXPECT_GT(master.requests().size(), 1u) << "the console asked again";
}

// February's answer: 49 frames a day ("Y00Ddd" and 48 records), then "OK".
constexpr int kDay19 = 18 * 49;
const LateCase kLate[] = {
    {"aircon month", kDay19, "the header of day 19"},
    {"aircon month", kDay19 + 21, "a record of day 19"},
    {"aircon month", -1, "the closing OK"},
    {"temperature month", kDay19, "the header of day 19"},
    {"load month", kDay19 + 21, "a record of day 19"},
    {"power month", kDay19, "the header of day 19"},
    {"power month", -1, "the closing OK"},
    {"aircon day", 1, "the first record"},
    {"aircon day", -1, "the closing OK"},
    {"all slaves", 1, "the first record"},
    {"all slaves", 50, "the second day's header"},
};

INSTANTIATE_TEST_SUITE_P(All, LateAnswer, ::testing::ValuesIn(kLate), [](const auto& info) {
    std::string s = std::string(info.param.kind) + "_" + info.param.where;
    for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return s;
});

INSTANTIATE_TEST_SUITE_P(All, LineFaultMatrix, ::testing::ValuesIn(cases({Where::Middle})), caseName);
// "Long" instances carry the long label and stay out of the default run.
INSTANTIATE_TEST_SUITE_P(Long, LineFaultMatrix, ::testing::ValuesIn(cases({Where::First, Where::Last})), caseName);

}  // namespace
