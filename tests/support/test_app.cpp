#include "test_app.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/wiring.h"

namespace testkit {

TestApp::TestApp() {
    root_ = dir_.path();
    QDir(root_).mkpath(QStringLiteral("ZRDAT/BASE"));
    QDir(root_).mkpath(QStringLiteral("ZRDAT/TEMP"));
    startApp();
}

void TestApp::restart() {
    app_.reset();
    startApp();
}

void TestApp::startApp() {
    core::AppOptions opt;
    opt.root = root_;
    opt.virtualTime = true;
    opt.scriptedDialogs = true;
    opt.printPdf = root_ + QStringLiteral("/printout.pdf");
    // No test touches the machine's real serial ports: every port number maps
    // to a device that does not exist, unless the test maps it to its own line.
    for (int n = 1; n <= 30; ++n) opt.portDevices[n] = root_ + QStringLiteral("/no-such-tty%1").arg(n);
    app_ = std::make_unique<core::App>(opt);
    app::wire(*app_);
}

TestApp::~TestApp() { app_.reset(); }

QString TestApp::real(const QString& logical) const { return app_->files.map(logical).value_or(QString()); }

void TestApp::writeRaw(const QString& logical, const QByteArray& bytes) {
    const QString p = real(logical);
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << p.toStdString();
    f.write(bytes);
}

QByteArray TestApp::readRaw(const QString& logical) const {
    QFile f(real(logical));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void TestApp::putFixture(const QString& fixture, const QString& logical) {
    QFile f(QStringLiteral(PRADNEX_FIXTURES "/") + fixture);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fixture.toStdString();
    writeRaw(logical, f.readAll());
}

}  // namespace testkit

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPixmap>
#include <QThread>
#include <QWidget>

namespace testkit {
void snap(QWidget* w, const QString& name) {
    const QByteArray dir = qgetenv("PRADNEX_SHOTS");
    if (dir.isEmpty() || !w) return;
    w->grab().save(QString::fromLocal8Bit(dir) + u'/' + name + QStringLiteral(".png"));
}
}  // namespace testkit

namespace testkit {
bool waitFor(const std::function<bool()>& done, int ms) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}
}  // namespace testkit
