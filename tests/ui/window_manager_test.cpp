// Windows under a real window manager (openbox on a virtual X display): each
// window lies inside the screen together with the frame the manager puts
// around it, which is only known some time after the window is shown.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "support/test_app.h"

namespace {

const char* const kChild = "PRADNEX_WM_CHILD";

// Run by WindowManagerTest in a child on the virtual display: every window
// the console knows, opened at once, checked once the manager has framed it.
TEST(WindowManagerChild, EveryWindowLiesInsideTheScreenWithItsFrame) {
    if (qEnvironmentVariableIsEmpty(kChild)) GTEST_SKIP() << "runs on the display WindowManagerTest starts";
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    testkit::TestApp t;
    std::vector<ui::Window*> shown;
    for (int n = 1; n < 100; ++n)
        if (n == 1 || t.app().forms.hasFactory(n))
            if (ui::Window* w = t.app().forms.showByNumber(n)) shown.push_back(w);
    ASSERT_GT(shown.size(), 30u);
    auto framed = [](ui::Window* w) { return w->widget()->frameGeometry() != w->widget()->geometry(); };
    testkit::waitFor(
        [&] {
            for (ui::Window* w : shown)
                if (w->isVisible() && !framed(w)) return false;
            return true;
        },
        15000);
    // Placing a window again after its frame came is one more round trip.
    QTest::qWait(500);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    int withFrame = 0;
    for (ui::Window* w : shown) {
        if (!w->isVisible()) continue;
        const QRect outer = w->widget()->frameGeometry();
        withFrame += framed(w);
        EXPECT_TRUE(screen.contains(outer))
            << "Form" << w->number() << " \"" << w->Caption().toStdString() << "\" at " << outer.x() << ","
            << outer.y() << " " << outer.width() << "x" << outer.height() << " on " << screen.width() << "x"
            << screen.height();
    }
    EXPECT_GT(withFrame, 30);  // the manager did frame them
}

// A process of ours, ended when the test ends however it ends.
struct Started {
    QProcess p;
    ~Started() {
        if (p.state() == QProcess::NotRunning) return;
        p.terminate();
        if (!p.waitForFinished(3000)) {
            p.kill();
            p.waitForFinished(3000);
        }
    }
};

TEST(WindowManagerTest, EveryWindowLiesInsideTheScreenWithItsFrame) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    ASSERT_FALSE(xvfb.isEmpty()) << "Xvfb missing: scripts/setup installs it";
    ASSERT_FALSE(openbox.isEmpty()) << "openbox missing: scripts/setup installs it";

    // A display of the height the windows were seen to run past; Xvfb picks
    // a free display number and writes it to its standard output.
    Started x;
    x.p.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("1280x1000x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(x.p.waitForStarted(10000));
    QByteArray number;
    QDeadlineTimer up(15000);
    while (!number.endsWith('\n') && !up.hasExpired() && x.p.state() == QProcess::Running) {
        x.p.waitForReadyRead(200);
        number += x.p.readAllStandardOutput();
    }
    ASSERT_TRUE(number.endsWith('\n')) << x.p.readAllStandardError().toStdString();
    const QString display = u':' + QString::fromLatin1(number.trimmed());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));

    // The manager tells when it runs by making a file.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString ready = tmp.path() + QStringLiteral("/wm-ready");
    env.insert(QStringLiteral("HOME"), tmp.path());  // the manager's own files go there too
    Started wm;
    wm.p.setProcessEnvironment(env);
    wm.p.start(openbox, {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                         QStringLiteral("touch ") + ready});
    ASSERT_TRUE(wm.p.waitForStarted(10000));
    ASSERT_TRUE(testkit::waitFor([&] { return QFileInfo::exists(ready); }, 15000))
        << wm.p.readAllStandardError().toStdString();

    Started child;
    env.insert(QString::fromLatin1(kChild), QStringLiteral("1"));
    child.p.setProcessEnvironment(env);
    child.p.setProcessChannelMode(QProcess::MergedChannels);
    child.p.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("-platform"), QStringLiteral("xcb"),
                   QStringLiteral("--gtest_filter=WindowManagerChild.EveryWindowLiesInsideTheScreenWithItsFrame")});
    ASSERT_TRUE(child.p.waitForStarted(10000));
    const bool ended = child.p.waitForFinished(120000);
    const QByteArray out = child.p.readAll();
    ASSERT_TRUE(ended) << out.toStdString();
    EXPECT_EQ(child.p.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(child.p.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

}  // namespace
