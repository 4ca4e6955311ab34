// What a new user meets: how the demo ends, the language of what Qt draws,
// the size of the file dialogs.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <csignal>

#include "app/console.h"
#include "core/files.h"
#include "core/qt_dialogs.h"
#include "support/test_app.h"

namespace {

// The folder under `tmp` that holds a seeded demo root, once there is one.
QString demoRootIn(const QString& tmp) {
    QDirIterator it(tmp, {QStringLiteral("MAX_CH.TXT")}, QDir::Files, QDirIterator::Subdirectories);
    if (!it.hasNext()) return {};
    QDir d = QFileInfo(it.next()).dir();  // .../ZRDAT/BASE
    d.cdUp();
    d.cdUp();
    return d.path();
}

// The console started with --demo (through `launcher` when not empty) on a
// throw-away root under `tmp`; the root once it is seeded.
QString startDemo(QProcess& p, const QTemporaryDir& tmp, const QString& launcher = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), tmp.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    if (launcher.isEmpty())
        p.start(QStringLiteral(PRADNEX_CONSOLE), {QStringLiteral("--demo")});
    else
        p.start(launcher, {QStringLiteral(PRADNEX_CONSOLE), QStringLiteral("--demo")});
    if (!p.waitForStarted(10000)) return {};
    QString root;
    QDeadlineTimer seeded(20000);
    while ((root = demoRootIn(tmp.path())).isEmpty() && !seeded.hasExpired()) QTest::qWait(50);
    return root;
}

// The console started with --demo, ended by a signal, leaves no root behind.
TEST(DemoEndTest, ThrowAwayRootGoesWithTheEndingSignal) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        QProcess p;
        const QString root = startDemo(p, tmp);
        ASSERT_FALSE(root.isEmpty());
        ::kill(static_cast<pid_t>(p.processId()), sig);
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);  // ended by the signal, as without the demo
        EXPECT_FALSE(QFileInfo::exists(root)) << root.toStdString();
        EXPECT_EQ(demoRootIn(tmp.path()), QString());
    }
}

// Started under nohup (SIGHUP ignored), the demo outlives its terminal; the
// signals it was left to hear still end it and take the root along.
TEST(DemoEndTest, HangupIgnoredAtStartStaysIgnored) {
    const QString nohup = QStandardPaths::findExecutable(QStringLiteral("nohup"));
    ASSERT_FALSE(nohup.isEmpty());
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        QProcess p;
        const QString root = startDemo(p, tmp, nohup);
        ASSERT_FALSE(root.isEmpty());
        ::kill(static_cast<pid_t>(p.processId()), SIGHUP);
        EXPECT_FALSE(p.waitForFinished(1500));  // the terminal went; the demo did not
        EXPECT_EQ(p.state(), QProcess::Running);
        EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/ZRDAT/BASE/MAX_CH.TXT")));
        ::kill(static_cast<pid_t>(p.processId()), sig);
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
        EXPECT_FALSE(QFileInfo::exists(root)) << root.toStdString();
    }
}

// Standard buttons, file dialogs and calendars in Japanese on any machine.
TEST(JapaneseTest, QtsOwnTextsAndCalendarNamesAreJapanese) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_TRUE(app::useJapanese());
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));
    box.setText(QStringLiteral("データを読み込みますか？"));
    testkit::snap(&box, QStringLiteral("message_box"));

    QCalendarWidget cal;
    EXPECT_EQ(cal.locale().monthName(12), QStringLiteral("12月"));
    EXPECT_EQ(cal.locale().dayName(7, QLocale::ShortFormat), QStringLiteral("日"));
    testkit::snap(&cal, QStringLiteral("calendar"));
    // Dates the console writes keep their own form.
    EXPECT_EQ(QDate(2026, 12, 17).toString(QStringLiteral("ddd")), QStringLiteral("Thu"));

    QFileDialog fd;
    fd.setOption(QFileDialog::DontUseNativeDialog);
    QPushButton* open = nullptr;
    for (QPushButton* b : fd.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("開く(&O)") || b->text() == QStringLiteral("開く")) open = b;
    EXPECT_NE(open, nullptr);
}

// A file dialog opens wide enough to show each of its columns whole.
TEST(FileDialogTest, OpensLargeEnoughToReadItsColumns) {
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("ZRDAT/BASE"));
    QFile f(root.path() + QStringLiteral("/ZRDAT/BASE/MAX_CH.TXT"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"2510201600\"\r\n");
    f.close();
    core::Files files(root.path());
    core::QtDialogs dialogs;
    dialogs.files = &files;
    QSize shown;
    int columnsEnd = 0, viewWidth = 0;
    // Once the folder's files have been listed.
    QTimer::singleShot(300, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        shown = d->size();
        if (auto* tree = d->findChild<QTreeView*>()) {
            const QHeaderView* h = tree->header();
            columnsEnd = h->sectionViewportPosition(h->logicalIndex(h->count() - 1)) +
                         h->sectionSize(h->logicalIndex(h->count() - 1));
            viewWidth = tree->viewport()->width();
            // Each column as wide as what it shows.
            const QAbstractItemView* view = tree;
            for (int c = 0; c < h->count(); ++c) EXPECT_GE(h->sectionSize(c), view->sizeHintForColumn(c)) << c;
        }
        testkit::snap(d, QStringLiteral("file_dialog"));
        d->reject();
    });
    core::FilePrompt p;
    p.title = QStringLiteral("ファイルを開く");
    p.initialDir = QStringLiteral("C:\\ZRDAT\\BASE");
    EXPECT_FALSE(dialogs.fileDialog(p).has_value());
    const QSize avail = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_GE(shown.width(), std::min(800, avail.width())) << shown.width();
    EXPECT_GE(shown.height(), std::min(500, avail.height())) << shown.height();
    EXPECT_GT(columnsEnd, 0);
    EXPECT_LE(columnsEnd, viewWidth);
}

}  // namespace
