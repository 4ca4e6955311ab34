/*
 * Runs a console on a temporary data root and gives tests the means to prepare, restart and
 * observe it. Construction creates the base folders and then starts the app; a restart repeats
 * only the second step, so the files on disk survive while the state in memory does not. File
 * helpers take console paths and go through the running app's own mapping. Two free functions
 * serve tests with real windows or lines: one saves pictures, the other runs the event loop until
 * a condition holds.
 */
#include "test_app.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <utility>
#include <vector>

#include "app/wiring.h"

namespace testkit {

TestApp::TestApp() {
    root_ = dir_.path();
    QDir(root_).mkpath(QStringLiteral("ZRDAT/BASE"));
    QDir(root_).mkpath(QStringLiteral("ZRDAT/TEMP"));
    startApp();
}

void TestApp::restart() {
    // The old app must be gone before startApp builds the next: the assignment there constructs
    // the new one before it deletes the old, and two would share one data root.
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

// The app goes first, while the temporary folder it works in still exists.
TestApp::~TestApp() { app_.reset(); }

// A path that does not map gives an empty string, which readRaw() turns into empty bytes, the same
// result as for a missing or an empty file.
QString TestApp::real(const QString& logical) const { return app_->files.map(logical).value_or(QString()); }

void TestApp::writeRaw(const QString& logical, const QByteArray& bytes) {
    const QString p = real(logical);
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    // A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
    // failure.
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
    const QString base = QString::fromLocal8Bit(dir) + u'/' + name;
    w->grab().save(base + QStringLiteral(".png"));
    // Once more scrolled to the far corner, where scrolled tables lose their headings.
    const auto areas = w->findChildren<QAbstractScrollArea*>();
    bool scrolled = false;
    // Holds one pair per area, in the order of `areas`, so that the last loop can put each scroll
    // position back by index and leave the window as it was.
    std::vector<std::pair<int, int>> keep;
    for (QAbstractScrollArea* a : areas) {
        keep.emplace_back(a->horizontalScrollBar()->value(), a->verticalScrollBar()->value());
        scrolled = scrolled || a->horizontalScrollBar()->maximum() > 0 || a->verticalScrollBar()->maximum() > 0;
        a->horizontalScrollBar()->setValue(a->horizontalScrollBar()->maximum());
        a->verticalScrollBar()->setValue(a->verticalScrollBar()->maximum());
    }
    if (scrolled) w->grab().save(base + QStringLiteral("_far.png"));
    for (std::size_t i = 0; i < keep.size(); ++i) {
        areas[i]->horizontalScrollBar()->setValue(keep[i].first);
        areas[i]->verticalScrollBar()->setValue(keep[i].second);
    }
}
}  // namespace testkit

namespace testkit {
bool waitFor(const std::function<bool()>& done, int ms) {
    QDeadlineTimer deadline(ms);
    // The condition is tested before the deadline, so one that already holds succeeds even with ms
    // = 0, and events served in the last round still count.
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents returns at once when nothing is pending; without the pause the loop would
        // spin at full load.
        QThread::msleep(1);
    }
    return true;
}
}  // namespace testkit
