#include "app/demo.h"

#include <QDir>

#include "core/files.h"
#include "sim/services.h"

namespace app {

namespace {

// The sample installation, described once: the data root's files and the
// simulated master unit's settings are both made from it, so a read in the
// demo brings back what the root already shows.
// Channel counts: 25 air-conditioner channels, 10 temperature sensors, 20
// meters, 16 loads.
const QByteArray kCounts = "2510201600";
constexpr int kAircon = 25, kMeters = 20, kLoads = 16;
// The first ten channels carry control numbers; no SKIP anywhere; control
// is on for every channel there is.
int controlNo(int ch) { return ch <= 10 ? ch : 0; }
constexpr char kSkip = '0';
char controlOn(int ch) { return ch <= kAircon ? '1' : '0'; }

// Channel flags of one block of eight ("ONR" / CONTOFF<b>.TXT).
QByteArray onOffBlock(int block) {
    QByteArray flags;
    for (int ch = (block - 1) * 8 + 1; ch <= block * 8; ++ch) flags += controlOn(ch);
    return flags;
}

QByteArray two(int v) { return QByteArray::number(v).rightJustified(2, '0'); }
// As the register shows a control number read from the unit.
QString controlNoText(int ch) { return controlNo(ch) ? QString::fromLatin1(two(controlNo(ch))) : QStringLiteral("0"); }

}  // namespace

bool seedDemoRoot(const QString& root, QString* error) {
    core::Files files(root);
    const char* folders[] = {"GRP01/CHNAME", "GRP01/ZR2/CHNAME", "GRP01/ZR4/CHNAME", "ZRDAT/ZR1/GRP01",
                             "ZRDAT/ZR2/GRP01"};
    for (const char* d : folders) {
        if (!QDir(root).mkpath(QLatin1String(d))) {
            if (error) *error = root + u'/' + QLatin1String(d);
            return false;
        }
    }
    bool ok = true;
    auto record = [&](const QString& name, const QString& rec) {
        ok = files.writeRecord(QStringLiteral("C:\\ZRDAT\\BASE\\") + name, rec) && ok;
    };
    auto lines = [&](const QString& path, const QStringList& l) { ok = files.writeLines(path, l) && ok; };

    // Port 1 at 9600 baud; the demand request on; targets the simulator
    // also holds; the 1000 kW scale.
    record(QStringLiteral("COMPORT2.TXT"), QStringLiteral("00"));
    record(QStringLiteral("COMPORT3.TXT"), QStringLiteral("01"));
    record(QStringLiteral("MAX_CH.TXT"), QString::fromLatin1(kCounts));
    record(QStringLiteral("ZR1_MAX_GRP.TXT"), QStringLiteral("90"));
    record(QStringLiteral("MOKUPWR.TXT"), QStringLiteral("00500006000070005101525ON OFF"));
    lines(QStringLiteral("C:\\ZRDAT\\BASE\\MAXPWR.TXT"), {QStringLiteral("12")});

    lines(QStringLiteral("C:\\ZRDAT\\BASE\\ZR1GRP_NAME.TXT"),
          {QStringLiteral("本館\tG-01\t25"), QStringLiteral("東館\tG-02\t10"), QStringLiteral("倉庫\tG-03\t4")});
    for (int page = 1; page <= 3; ++page) {
        QStringList l;
        for (int i = 1; i <= 10; ++i) {
            const int ch = (page - 1) * 10 + i;
            if (ch > kAircon) break;
            l << QStringLiteral("空調%1号機\tK-%2\tRAS-%3\tサンプル\t%4\t%5\t%6\t%7\t1000\t%3_A")
                     .arg(ch, 2, 10, QLatin1Char('0'))
                     .arg(ch, 3, 10, QLatin1Char('0'))
                     .arg(ch)
                     .arg(1.5 + (ch % 4))
                     .arg(ch <= 10 ? ch : 0)  // temperature sensor
                     .arg(controlNoText(ch))
                     .arg(QLatin1Char(kSkip));
        }
        lines(QStringLiteral("C:\\GRP01\\CHNAME\\CHNAME%1.TXT").arg(page), l);
    }
    for (int block = 1; block <= (kAircon + 7) / 8; ++block)
        lines(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\CONTOFF%1.TXT").arg(block),
              {QString::fromLatin1(onOffBlock(block))});
    for (int block = 1; block <= 2; ++block) {
        QStringList loads, meters;
        for (int i = 1; i <= 8; ++i) {
            const int n = (block - 1) * 8 + i;
            if (n > kLoads) break;
            loads << QStringLiteral("負荷%1\tL-%1\tFAN\tサンプル\t3.7\t%2\t1000")
                         .arg(n, 2, 10, QLatin1Char('0'))
                         .arg(QLatin1Char(kSkip));
        }
        for (int i = 1; i <= 10; ++i) {
            const int n = (block - 1) * 10 + i;
            if (n > kMeters) break;
            meters << QStringLiteral("電力計%1\tT-%1\tBRK\tサンプル\t100\t200\t3\t%2")
                          .arg(n, 2, 10, QLatin1Char('0'))
                          .arg(QLatin1Char(kSkip));
        }
        lines(QStringLiteral("C:\\GRP01\\ZR4\\CHNAME\\CHNAME%1.TXT").arg(block), loads);
        lines(QStringLiteral("C:\\GRP01\\ZR2\\CHNAME\\CHNAME%1.TXT").arg(block), meters);
    }
    lines(QStringLiteral("C:\\ZRDAT\\ZR2\\GRP01\\PWRCH.TXT"), {QStringLiteral("00ON")});
    lines(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\TEMPCH .TXT"), {QStringLiteral("01ON")});
    if (!ok && error) *error = root;
    return ok;
}

void seedDemoMaster(sim::MasterSim& master) {
    auto keep = [&](const char* unit, const char* reply, const QByteArray& sel, const QByteArray& data) {
        master.store[sim::unitSettingsKey(unit, reply, sel)] = data;
    };
    keep("E101", "CH", "", kCounts);
    for (int block = 1; block <= (kAircon + 7) / 8; ++block) keep("E101", "ON", two(block), onOffBlock(block));
    // Control numbers and SKIP flags of each page of ten channels.
    for (int page = 1; page <= (kAircon + 9) / 10; ++page) {
        QByteArray numbers, skips;
        for (int ch = (page - 1) * 10 + 1; ch <= page * 10; ++ch) {
            numbers += two(ch <= kAircon ? controlNo(ch) : 0);
            skips += ch <= kAircon ? kSkip : '0';
        }
        keep("E101", "TC", two(page), numbers + skips);
    }
    // The rest of the settings stay as the master unit starts: zeros.
    for (int block = 1; block <= (kMeters + 9) / 10; ++block) keep("E201", "SK", two(block), QByteArray(10, kSkip));
    for (int block = 1; block <= (kLoads + 7) / 8; ++block) keep("E401", "SK", two(block), QByteArray(8, kSkip));
}

Demo::Demo() = default;
Demo::~Demo() = default;

bool Demo::start(QString* error) {
    if (!dir_.isValid()) {
        if (error) *error = QStringLiteral("no temporary folder");
        return false;
    }
    for (const char* d : {"ZRDAT/BASE", "ZRDAT/TEMP"}) QDir(dir_.path()).mkpath(QLatin1String(d));
    if (!seedDemoRoot(dir_.path(), error)) return false;
    line_ = std::make_unique<sim::PtyEndpoint>();
    if (!line_->openPty(error)) return false;
    sim_ = std::make_unique<sim::MasterSim>();
    sim::installAll(*sim_);
    seedDemoMaster(*sim_);
    sim_->out = [this](const QByteArray& b) { line_->write(b); };
    line_->onData = [this](const QByteArray& b) { sim_->feed(b); };
    sim_->runRealTime();
    return true;
}

QString Demo::device() const { return line_ ? line_->path() : QString(); }

}  // namespace app
