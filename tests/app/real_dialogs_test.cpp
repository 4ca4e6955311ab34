// The operator's own dialogs (Qt's file dialogs, message boxes and the page
// set-up) driven with keys and clicks, with data roots spelt as a command
// line or the environment may spell them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <deque>
#include <functional>
#include <memory>

#include "app/console.h"
#include "app/wiring.h"
#include "core/services.h"
#include "mainwin/services.h"
#include "support/test_app.h"
#include "views/daily_report_window.h"
#include "views/day_log_table.h"
#include "views/month_log_table.h"
#include "views/services.h"

namespace {

// Answers the dialogs a command opens, one step per dialog, from inside the
// dialog's own event loop. A dialog that no step expects is rejected after a
// while and the test fails, so nothing hangs.
class DialogDriver {
public:
    using Step = std::function<bool(QDialog*)>;  // false: not the dialog it waits for

    DialogDriver() {
        tick_.setInterval(10);
        // Each look runs from a timer of its own: a step that opens a nested
        // dialog (Qt's overwrite question) does not stop the looks that follow.
        QObject::connect(&tick_, &QTimer::timeout, [this] { QTimer::singleShot(0, &tick_, [this] { poll(); }); });
        tick_.start();
        waited_.start();
    }
    ~DialogDriver() { EXPECT_TRUE(steps_.empty()) << steps_.size() << " dialog(s) never shown"; }

    template <class T>
    void then(std::function<void(T*)> act) {
        steps_.push_back([act](QDialog* d) {
            T* t = qobject_cast<T*>(d);
            if (!t) return false;
            act(t);
            return true;
        });
    }

private:
    void poll() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QDialog*>(w);
            if (!d || !d->isVisible()) continue;
            if (!done_.contains(d) && !steps_.empty()) {
                Step step = steps_.front();
                done_.push_back(d);
                steps_.pop_front();
                if (step(d)) {
                    waited_.restart();
                    return;
                }
                done_.removeAll(d);
                steps_.push_front(step);
            }
            if (waited_.elapsed() > 5000) {
                ADD_FAILURE() << "unexpected dialog: " << d->metaObject()->className() << " "
                              << d->windowTitle().toStdString();
                done_.push_back(d);
                d->reject();
                return;
            }
        }
    }

    QTimer tick_;
    QElapsedTimer waited_;
    std::deque<Step> steps_;
    QList<QPointer<QDialog>> done_;
};

// A file dialog's "開く" or "保存".
QPushButton* acceptButton(QFileDialog* d) {
    auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    return box ? box->button(d->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                        : QDialogButtonBox::Open)
               : nullptr;
}

// The name box, with the focus it has in the operator's hands: that is what
// makes the dialog drop the file selected at its start in favour of the typed one.
QLineEdit* focusedNameBox(QFileDialog* d) {
    auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit) return nullptr;
    QApplication::setActiveWindow(d);
    edit->setFocus();
    return edit->hasFocus() ? edit : nullptr;
}

// Types a path into a file dialog's name box and presses its accept button.
void pick(QFileDialog* d, const QString& path) {
    QLineEdit* edit = focusedNameBox(d);
    ASSERT_NE(edit, nullptr);
    // The whole path goes in at once, as a paste would.
    edit->setText(path);
    QPushButton* ok = acceptButton(d);
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
}

// Types `text` over the name box's text key by key, at an operator's pace:
// the dialog reads each folder as its name is typed.
QLineEdit* typeIn(QFileDialog* d, const QString& text) {
    QLineEdit* edit = focusedNameBox(d);
    if (!edit) return nullptr;
    edit->selectAll();
    QTest::keyClicks(edit, text, Qt::NoModifier, 20);
    return edit;
}

void typeAndEnter(QFileDialog* d, const QString& text) {
    QLineEdit* edit = typeIn(d, text);
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The names a file dialog lists in the folder it shows, once it has read them.
QStringList listed(QFileDialog* d) {
    auto* view = d->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view) return {};
    QStringList names;
    for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r)
        names << view->model()->index(r, 0, view->rootIndex()).data().toString();
    names.sort();
    return names;
}

// Waits for the dialog to list `want`: it reads folders on a thread of its own.
void expectListed(QFileDialog* d, const QStringList& want) {
    testkit::waitFor([&] { return listed(d) == want; });
    EXPECT_EQ(listed(d).join(u'|').toStdString(), want.join(u'|').toStdString());
}

void pressCancel(QDialog* d) {
    auto* box = d->findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    QPushButton* cancel = box->button(QDialogButtonBox::Cancel);
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
}

// A console with the operator's dialogs on the root the command line gives.
class RealDialogsTest : public ::testing::Test {
protected:
    void start(const QStringList& args) {
        const app::CommandLine cl = app::parseCommandLine(QStringList{QStringLiteral("pradnex")} + args);
        ASSERT_TRUE(cl.error.isEmpty());
        QString failed;
        app::prepareDataRoot(cl.root, &failed);
        ASSERT_TRUE(failed.isEmpty());
        core::AppOptions opt;
        opt.root = cl.root;
        opt.virtualTime = true;
        for (int n = 1; n <= 30; ++n) opt.portDevices[n] = tmp.path() + QStringLiteral("/no-such-tty%1").arg(n);
        app_ = std::make_unique<core::App>(opt);
        app::wire(*app_);
    }
    core::App& app() { return *app_; }
    core::Globals& g() { return app_->g; }
    // The month dialog of the air-conditioner download window, group 01, year 2024.
    void monthDialogOf2024() {
        g().Grp_No = QStringLiteral("01");
        g().Dl_YY = QStringLiteral("24");
        g().Form_No = 13;
    }
    // CH05's March log picked in the month dialog, from the year folder it opens in.
    void openArchivedMonthLog() {
        DialogDriver drive;
        drive.then<QFileDialog>([&](QFileDialog* d) { pick(d, QStringLiteral("M03/CH05/MnLog.TXT")); });
        app().entries.call("Open_Month_Log");
    }
    // Writes a file at a console path, folders and all.
    QString put(const QString& logical, const QByteArray& bytes) {
        const QString p = app().files.map(logical).value_or(QString());
        QDir().mkpath(QFileInfo(p).path());
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return p;
    }
    // Picks `path` in the file dialog that `entry` opens; the text of the box that follows.
    QString pickThenBox(const char* entry, const QString& path) {
        QString text;
        DialogDriver drive;
        drive.then<QFileDialog>([&](QFileDialog* d) { pick(d, path); });
        drive.then<QMessageBox>([&](QMessageBox* b) {
            text = b->text();
            QTest::mouseClick(b->button(QMessageBox::Ok), Qt::LeftButton);
        });
        app().entries.call(entry);
        return text;
    }
    // A visible window of that caption.
    static bool shown(const QString& caption) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == caption) return true;
        return false;
    }
    static QByteArray read(const QString& real) {
        QFile f(real);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir tmp;
    std::unique_ptr<core::App> app_;
};

const QString kMonthLog = QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\M03\\CH05\\MnLog.TXT");

// A month log picked in the open dialog reaches the month table, and its save
// button copies it, whatever the spelling of the root.
TEST_F(RealDialogsTest, PicksAreTakenWithEveryRootSpelling) {
    const QString prevCwd = QDir::currentPath();
    QDir::setCurrent(tmp.path());
    struct Case {
        const char* name;
        QStringList args;
        QByteArray xdg;
        QString root;  // where the files lie
    };
    const QString abs = tmp.path() + QStringLiteral("/abs");
    const Case cases[] = {
        {"relative",
         {QStringLiteral("--root"), QStringLiteral("rel/data")},
         {},
         tmp.path() + QStringLiteral("/rel/data")},
        {"trailing slash", {QStringLiteral("--root"), abs + u'/'}, {}, abs},
        {"doubled slash",
         {},
         QFile::encodeName(tmp.path() + QStringLiteral("/xdg/")),
         tmp.path() + QStringLiteral("/xdg/pradnex")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.xdg.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", c.xdg);
        start(c.args);
        const QString file = put(kMonthLog, "24/03\r\n");
        EXPECT_TRUE(QFileInfo(file).absoluteFilePath().startsWith(c.root)) << file.toStdString();
        monthDialogOf2024();
        openArchivedMonthLog();
        EXPECT_EQ(g().Log_File, kMonthLog);
        EXPECT_TRUE(shown(QStringLiteral("月間子機ﾃﾞｰﾀの表示")));

        const QString copy = c.root + QStringLiteral("/ZRDMLOG/COPY.TXT");
        QDir().mkpath(c.root + QStringLiteral("/ZRDMLOG"));
        {
            DialogDriver drive;
            drive.then<QFileDialog>([&](QFileDialog* d) { pick(d, copy); });
            app().entries.call("Save_Log_File");
        }
        EXPECT_EQ(g().Save_File, QStringLiteral("C:\\ZRDMLOG\\COPY.TXT"));
        EXPECT_EQ(read(copy), QByteArray("24/03\r\n"));
        app_.reset();
    }
    qunsetenv("XDG_DATA_HOME");
    QDir::setCurrent(prevCwd);
}

TEST_F(RealDialogsTest, SaveGoesWhereverTheOperatorPicksAndAFailureIsShown) {
    start({QStringLiteral("--root"), tmp.path() + QStringLiteral("/data")});
    auto& main = app().forms.show<core::Form1>();
    put(kMonthLog, "24/03\r\n");
    g().Log_File = kMonthLog;
    const QString outside = tmp.path() + QStringLiteral("/stick");
    QDir().mkpath(outside);
    {
        DialogDriver drive;
        drive.then<QFileDialog>([&](QFileDialog* d) {
            testkit::snap(d, QStringLiteral("save_dialog"));
            pick(d, outside + QStringLiteral("/MnLog.TXT"));
        });
        app().entries.call("Save_Log_File");
    }
    EXPECT_EQ(read(outside + QStringLiteral("/MnLog.TXT")), QByteArray("24/03\r\n"));
    EXPECT_EQ(g().Save_File, outside + QStringLiteral("/MnLog.TXT"));
    EXPECT_TRUE(g().Status_Msg.isEmpty());

    // A place nothing can be written to: a box and the status name it.
    const QString bad = QStringLiteral("/proc/MnLog.TXT");
    const QString boxText = pickThenBox("Save_Log_File", bad);
    EXPECT_EQ(boxText, QStringLiteral("ログファイルを保存できません: ") + bad);
    EXPECT_EQ(main.StatusBar1.Panel(2), boxText);
    EXPECT_EQ(read(app().files.map(kMonthLog).value()), QByteArray("24/03\r\n"));
}

// A day log copied to a stick opens from there as it opens from the
// archive, and its table saves it again.
TEST_F(RealDialogsTest, ADayLogOnAStickOpensAsFromTheArchiveAndSavesAgain) {
    start({QStringLiteral("--root"), tmp.path() + QStringLiteral("/data")});
    QByteArray bytes = "24/05/17\r\n";
    for (int s = 0; s < 48; ++s)
        bytes += QString::asprintf("17\t%02d:%02d\t%04d\t0018\t0600\t1200\r\n", s / 2, s % 2 * 30, 100 + s).toLatin1();
    const QString archived = QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\DAY\\CH07\\m05d17.TXT");
    const QString inRoot = put(archived, bytes);
    const QString stick = tmp.path() + QStringLiteral("/stick");
    const QString outside = stick + QStringLiteral("/m05d17.TXT");
    QDir().mkpath(stick);
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    g().Grp_No = QStringLiteral("01");
    g().Dl_YY = QStringLiteral("24");
    g().Form_No = 13;
    QDir().mkpath(tmp.path() + QStringLiteral("/data/ZRDMLOG"));
    // The day table the dialog opens on `path`: its two labels and every cell.
    auto openDay = [&](const QString& path) {
        app().forms.unload<views::Form15>();
        {
            DialogDriver drive;
            drive.then<QFileDialog>([&](QFileDialog* d) { pick(d, path); });
            app().entries.call("Open_Day_Log");
        }
        QStringList out;
        if (auto* w = app().forms.find<views::Form15>()) {
            out << w->Label2.Caption() << w->Label3.Caption();
            for (int r = 0; r < w->MSFlexGrid1.Rows(); ++r)
                for (int c = 0; c < w->MSFlexGrid1.Cols(); ++c) out << w->MSFlexGrid1.TextMatrix(r, c);
        }
        return out;
    };
    const QStringList fromArchive = openDay(inRoot);
    ASSERT_EQ(fromArchive.mid(0, 2), (QStringList{"24年05月17日", "空調子機番号： CH_07"}));
    EXPECT_EQ(g().Log_File, archived);

    const QStringList fromStick = openDay(outside);
    EXPECT_EQ(g().Log_File, outside);
    ASSERT_EQ(fromStick.size(), fromArchive.size());
    EXPECT_EQ(fromStick.value(0), fromArchive.value(0));
    // The channel stands at positions 26 and 27 of whatever path was chosen.
    EXPECT_EQ(fromStick.value(1), QStringLiteral("空調子機番号： CH_") + outside.mid(25, 2));
    EXPECT_EQ(fromStick.mid(2), fromArchive.mid(2));

    // The stick's table saves it again: onto the stick and into the data root.
    // The save dialog starts on the file on display.
    auto* table = app().forms.find<views::Form15>();
    ASSERT_NE(table, nullptr);
    testkit::snap(table->widget(), QStringLiteral("form15_from_stick"));
    for (const QString& target :
         {stick + QStringLiteral("/again.TXT"), tmp.path() + QStringLiteral("/data/ZRDMLOG/again.TXT")}) {
        SCOPED_TRACE(target.toStdString());
        QString startedIn, prefilled;
        DialogDriver drive;
        drive.then<QFileDialog>([&](QFileDialog* d) {
            startedIn = d->directory().absolutePath();
            prefilled = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            pick(d, target);
        });
        table->Command1.click();
        EXPECT_EQ(startedIn, stick);
        EXPECT_EQ(prefilled, QStringLiteral("m05d17.TXT"));
        EXPECT_EQ(read(target), bytes);
    }
    EXPECT_EQ(read(outside), bytes);
}

// A month log as the archive holds it: the header and a day of records.
QByteArray monthLog() {
    QByteArray bytes = "24/03\r\n";
    for (int s = 0; s < 48; ++s)
        bytes += QString::asprintf("01\t%02d:%02d\t%04d\t0045\t0120\t0300\r\n", s / 2, s % 2 * 30, 100 + s).toLatin1();
    return bytes;
}

// The month table's labels and every cell it shows.
QStringList monthTable(core::App& app) {
    QStringList out;
    if (auto* w = app.forms.find<views::Form14>()) {
        out << w->Label2.Caption();
        for (int r = 0; r <= 49; ++r)
            for (int c = 0; c < w->MSFlexGrid1.Cols(); ++c) out << w->MSFlexGrid1.TextMatrix(r, c);
    }
    return out;
}

// Every channel's month log is MnLog.TXT: side by side on a stick the
// operator renames them, and such a file opens by its full path typed in
// and "開く", though the dialog lists only the month folders.
TEST_F(RealDialogsTest, ATypedPathOfALogOutsideThePatternOpens) {
    start({QStringLiteral("--root"), tmp.path() + QStringLiteral("/data")});
    const QString archived = put(kMonthLog, monthLog());
    const QString stick = tmp.path() + QStringLiteral("/stick");
    QDir().mkpath(stick);
    const QString renamed = stick + QStringLiteral("/CH07_MnLog.TXT");
    ASSERT_TRUE(QFile::copy(archived, renamed));
    monthDialogOf2024();
    {
        DialogDriver drive;
        drive.then<QFileDialog>([&](QFileDialog* d) {
            expectListed(d, QStringList{QStringLiteral("M03")});
            ASSERT_NE(typeIn(d, renamed), nullptr);
            QPushButton* open = acceptButton(d);
            ASSERT_NE(open, nullptr);
            EXPECT_TRUE(open->isEnabled());
            QTest::mouseClick(open, Qt::LeftButton);
        });
        app().entries.call("Open_Month_Log");
    }
    EXPECT_EQ(g().Log_File, renamed);
    const QStringList shownTable = monthTable(app());
    ASSERT_FALSE(shownTable.isEmpty());
    EXPECT_EQ(shownTable.value(0), QStringLiteral("24年03月"));
    auto* table = app().forms.find<views::Form14>();
    EXPECT_EQ(table->MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("010.0_A"));
    EXPECT_EQ(table->MSFlexGrid1.TextMatrix(48, 1), QStringLiteral("014.7_A"));
    EXPECT_EQ(table->MSFlexGrid1.TextMatrix(49, 1), QString());
}

// A copy "保存" made under a name of the operator's opens again: a typed
// wildcard lists the stick's files, and the copy's name typed opens it.
TEST_F(RealDialogsTest, ACopySavedUnderAnotherNameOpensAgain) {
    start({QStringLiteral("--root"), tmp.path() + QStringLiteral("/data")});
    put(kMonthLog, monthLog());
    put(QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\README.TXT"), "not a log\r\n");
    const QString stick = tmp.path() + QStringLiteral("/stick");
    QDir().mkpath(stick);
    monthDialogOf2024();
    openArchivedMonthLog();
    const QStringList fromArchive = monthTable(app());
    ASSERT_EQ(fromArchive.value(0), QStringLiteral("24年03月"));
    const QString copy = stick + QStringLiteral("/CH05 March.log");
    {
        DialogDriver drive;
        drive.then<QFileDialog>([&](QFileDialog* d) { pick(d, copy); });
        app().forms.find<views::Form14>()->Command1.click();
    }
    ASSERT_EQ(read(copy), monthLog());
    app().forms.unload<views::Form14>();

    {
        DialogDriver drive;
        drive.then<QFileDialog>([&](QFileDialog* d) {
            // The Part's own pattern is what it lists; a wildcard typed lists more.
            expectListed(d, QStringList{QStringLiteral("M03")});
            typeAndEnter(d, QStringLiteral("*"));
            expectListed(d, QStringList{QStringLiteral("M03"), QStringLiteral("README.TXT")});
            typeAndEnter(d, stick + QStringLiteral("/CH05 *"));
            EXPECT_EQ(d->directory().absolutePath(), stick);
            expectListed(d, QStringList{QStringLiteral("CH05 March.log")});
            testkit::snap(d, QStringLiteral("open_dialog_typed_wildcard"));
            typeAndEnter(d, QStringLiteral("CH05 March.log"));
        });
        app().entries.call("Open_Month_Log");
    }
    EXPECT_EQ(g().Log_File, copy);
    EXPECT_EQ(monthTable(app()), fromArchive);

    // A copy saved under the pattern's own name is that file, not a wildcard.
    const QString starred = stick + QStringLiteral("/M*.TXT");
    ASSERT_TRUE(QFile::copy(copy, starred));
    {
        DialogDriver drive;
        drive.then<QFileDialog>([&](QFileDialog* d) { typeAndEnter(d, starred); });
        app().entries.call("Open_Month_Log");
    }
    EXPECT_EQ(g().Log_File, starred);
    EXPECT_EQ(monthTable(app()), fromArchive);
}

// The listing still leads the mouse: a double click goes into the month and
// channel folders and opens the log, the other files of a folder unlisted.
TEST_F(RealDialogsTest, ALogIsPickedFromTheListingWithTheMouse) {
    start({QStringLiteral("--root"), tmp.path() + QStringLiteral("/data")});
    put(kMonthLog, monthLog());
    put(QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\M03\\CH05\\notes.TXT"), "not a log\r\n");
    monthDialogOf2024();
    {
        DialogDriver drive;
        drive.then<QFileDialog>([&](QFileDialog* d) {
            auto* view = d->findChild<QTreeView*>(QStringLiteral("treeView"));
            ASSERT_NE(view, nullptr);
            for (const QStringList& folder : {QStringList{QStringLiteral("M03")}, QStringList{QStringLiteral("CH05")},
                                              QStringList{QStringLiteral("MnLog.TXT")}}) {
                expectListed(d, folder);
                const QRect row = view->visualRect(view->model()->index(0, 0, view->rootIndex()));
                ASSERT_FALSE(row.isEmpty());
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, row.center());
            }
        });
        app().entries.call("Open_Month_Log");
    }
    EXPECT_EQ(g().Log_File, kMonthLog);
    EXPECT_EQ(monthTable(app()).value(0), QStringLiteral("24年03月"));
}

// A dialog whose folder is missing starts in the nearest folder above it
// inside the root, and a pick from there is taken.
TEST_F(RealDialogsTest, AMissingStartFolderOpensTheNearestOneAbove) {
    start({QStringLiteral("--root"), tmp.path() + QStringLiteral("/data")});
    const QString root = app().files.root();
    g().Grp_No = QStringLiteral("01");
    g().Form_No = 13;
    g().Dl_YY = QStringLiteral("23");  // no year folder
    QString startedIn;
    {
        DialogDriver drive;
        drive.then<QFileDialog>([&](QFileDialog* d) {
            startedIn = d->directory().absolutePath();
            pressCancel(d);
        });
        app().entries.call("Open_Month_Log");
    }
    EXPECT_EQ(startedIn, root);

    put(kMonthLog, "24/03\r\n");
    {
        DialogDriver drive;
        drive.then<QFileDialog>([&](QFileDialog* d) {
            startedIn = d->directory().absolutePath();
            pick(d, QStringLiteral("Y2024/M03/CH05/MnLog.TXT"));
        });
        app().entries.call("Open_Month_Log");
    }
    EXPECT_EQ(startedIn, root + QStringLiteral("/GRP01/ZR1"));
    EXPECT_EQ(g().Log_File, kMonthLog);

    // The save dialog keeps the file name when the file's folder is gone.
    g().Log_File = QStringLiteral("C:\\ZRDMLOG\\GONE\\DMD2403.TXT");
    QString name;
    {
        DialogDriver drive;
        drive.then<QFileDialog>([&](QFileDialog* d) {
            startedIn = d->directory().absolutePath();
            name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            pressCancel(d);
        });
        app().entries.call("Save_Log_File");
    }
    EXPECT_EQ(startedIn, root);
    EXPECT_EQ(name, QStringLiteral("DMD2403.TXT"));
}

// The page size of the first page of a PDF, in points.
QSizeF pdfPage(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const auto m = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)"))
                       .match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// Presses OK in the box that asks before the daily report prints.
void confirmPrint(DialogDriver& drive) {
    drive.then<QMessageBox>([](QMessageBox* b) {
        EXPECT_EQ(b->text(), QStringLiteral("日報の印刷を開始します"));
        QTest::mouseClick(b->button(QMessageBox::Ok), Qt::LeftButton);
    });
}

TEST_F(RealDialogsTest, PrinterSetUpChoosesThePageTheReportPrintsOn) {
    start({QStringLiteral("--root"), tmp.path() + QStringLiteral("/data")});
    const QString pdf = tmp.path() + QStringLiteral("/report.pdf");
    app().printer.setPdfOutput(pdf);
    auto& main = app().forms.show<core::Form1>();
    auto& report = app().forms.show<views::Form11>();
    main.StatusBar1.setPanel(2, QStringLiteral("before"));
    const QString status = g().Status_Msg;

    auto setUp = [&](const char* orientation, bool accept) {
        DialogDriver drive;
        drive.then<QPageSetupDialog>([&](QPageSetupDialog* d) {
            auto* radio = d->findChild<QRadioButton*>(QString::fromLatin1(orientation));
            ASSERT_NE(radio, nullptr);
            testkit::snap(d, QStringLiteral("page_setup"));
            radio->setFocus();
            QTest::keyClick(radio, Qt::Key_Space);
            EXPECT_TRUE(radio->isChecked());
            if (accept) {
                auto* box = d->findChild<QDialogButtonBox*>();
                QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
            } else {
                pressCancel(d);
            }
        });
        // The menu item's own shortcut, on the main window.
        main.widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.widget()));
        QTest::keyClick(main.widget(), Qt::Key_P, Qt::ControlModifier);
    };
    setUp("landscape", true);
    {
        DialogDriver drive;
        confirmPrint(drive);
        report.Command2.click();
    }
    QSizeF page = pdfPage(pdf);
    EXPECT_GT(page.width(), page.height()) << page.width() << "x" << page.height();

    // Cancelled: the choice stays as it was, nothing is closed, no status set.
    setUp("portrait", false);
    EXPECT_TRUE(app().forms.loaded<views::Form11>());
    EXPECT_EQ(main.StatusBar1.Panel(2), QStringLiteral("before"));
    EXPECT_EQ(g().Status_Msg, status);
    QFile::remove(pdf);
    {
        DialogDriver drive;
        confirmPrint(drive);
        report.Command2.click();
    }
    page = pdfPage(pdf);
    EXPECT_GT(page.width(), page.height()) << page.width() << "x" << page.height();
}

TEST_F(RealDialogsTest, APrintThatCannotBeMadeIsShownInABox) {
    struct Case {
        const char* name;
        QString pdf;  // empty: the system's printer
        QString why;
    };
    const Case cases[] = {
        {"no printer", {}, QStringLiteral("プリンタがありません")},
        {"failed output", tmp.path() + QStringLiteral("/no/such/folder/r.pdf"), QStringLiteral("印刷できません")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.pdf.isEmpty() && !QPrinterInfo::defaultPrinter().isNull()) continue;  // a machine with a printer
        start({QStringLiteral("--root"), tmp.path() + QStringLiteral("/data")});
        app().printer.setPdfOutput(c.pdf);
        auto& main = app().forms.show<core::Form1>();
        auto& report = app().forms.show<views::Form11>();
        QString boxText;
        {
            DialogDriver drive;
            confirmPrint(drive);
            drive.then<QMessageBox>([&](QMessageBox* b) {
                boxText = b->text();
                EXPECT_EQ(b->icon(), QMessageBox::Warning);
                QTest::mouseClick(b->button(QMessageBox::Ok), Qt::LeftButton);
            });
            report.Command2.click();
        }
        const QString msg = QStringLiteral("日報を印刷できません: ") + c.why;
        EXPECT_EQ(boxText, msg);
        EXPECT_EQ(report.StatusBar1.Panel(2), msg);
        EXPECT_EQ(main.StatusBar1.Panel(2), msg);
        app_.reset();
    }
}

}  // namespace
