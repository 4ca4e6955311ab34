// Opening the port from COMPORT2.TXT / COMPORT3.TXT, the reopen of the link
// set-up window, and the one way frames are written.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <algorithm>

#include "link/services.h"
#include "sim/services.h"
#include "support/test_app.h"

namespace {

// Most tests put an in-memory port into the app before anything opens it, so the port code runs
// with no hardware and the test can inspect number, settings, open count and written frames.
class ComPortTest : public testkit::AppTest {
protected:
    // The app takes ownership and the caller keeps a plain reference, which is good just as long
    // as app().port is not replaced. The call therefore has to come before Open_Com_Port or the
    // first show of Form1.
    mlink::MemoryCommPort& memoryPort() {
        auto p = std::make_unique<mlink::MemoryCommPort>();
        auto& ref = *p;
        app().port = std::move(p);
        return ref;
    }
    // A null argument leaves that file unwritten, while an empty string writes a file holding just
    // a line end. The code under test meets these as two separate cases: no file, and an empty
    // first line.
    void files(const char* port, const char* speed) {
        if (port) t.writeRaw(mlink::kComPortFile, QByteArray(port) + "\r\n");
        if (speed) t.writeRaw(mlink::kComSpeedFile, QByteArray(speed) + "\r\n");
    }
};

// The port number is the two digits between the quotes plus one, so "04" opens port 5 and "29"
// port 30. A missing file, an empty line or text such as "x4" gives port 1. The speed is an index
// taken from the third character, counting the opening quote: "05" gives 5, which is 115200, and
// "13" gives 3, which is 38400. In "5" the third character is the closing quote, which counts as
// 0, so 4800.
TEST_F(ComPortTest, PortAndSpeedFromTheBaseFiles) {
    struct Case {
        const char* name;
        const char* portLine;  // null: file missing
        const char* speedLine;
        int number;
        QString settings;
    };
    // Set on the port before it is opened, so that an index with no speed, such as 7, has earlier
    // settings to keep.
    const QString before = QStringLiteral("9600,n,8,2");
    const std::vector<Case> cases = {
        {"04 and 05", "\"04\"", "\"05\"", 5, QStringLiteral("115200,n,8,2")},
        {"both missing", nullptr, nullptr, 1, QStringLiteral("4800,n,8,2")},
        {"speed 07 keeps the settings", "\"00\"", "\"07\"", 1, before},
        {"one digit between quotes reads speed 0", "\"02\"", "\"5\"", 3, QStringLiteral("4800,n,8,2")},
        {"only position 3 of the speed is read", "\"29\"", "\"13\"", 30, QStringLiteral("38400,n,8,2")},
        {"empty port line", "", "\"01\"", 1, QStringLiteral("9600,n,8,2")},
        {"text in the port line", "\"x4\"", "\"02\"", 1, QStringLiteral("19200,n,8,2")},
    };
    for (const auto& c : cases) {
        // A new app for each case keeps the files of one case from being found by the next, which
        // matters for the rows whose files must be missing.
        testkit::TestApp fresh;
        auto p = std::make_unique<mlink::MemoryCommPort>();
        auto& port = *p;
        port.setSettings(before);
        fresh.app().port = std::move(p);
        if (c.portLine) fresh.writeRaw(mlink::kComPortFile, QByteArray(c.portLine) + "\r\n");
        if (c.speedLine) fresh.writeRaw(mlink::kComSpeedFile, QByteArray(c.speedLine) + "\r\n");
        mlink::Open_Com_Port(fresh.app());
        EXPECT_EQ(fresh.app().port.get(), &port) << c.name;  // a port put there is reused
        EXPECT_EQ(port.number(), c.number) << c.name;
        EXPECT_EQ(port.settings(), c.settings) << c.name;
        EXPECT_TRUE(port.PortOpen()) << c.name;
    }
}

// The second open has to close the port and open it again, hence a count of 2. The receiver must
// still be hooked once: a single injected frame runs the replaced entry one time, not twice.
TEST_F(ComPortTest, OpeningAgainClosesFirstAndHooksTheReceiver) {
    auto& port = memoryPort();
    files("\"01\"", "\"01\"");
    mlink::Open_Com_Port(app());
    mlink::Open_Com_Port(app());
    EXPECT_EQ(port.openCount(), 2);
    int calls = 0;
    app().entries.set("Rcv_Dmnd_End", [&] { ++calls; });
    // The literal is split after \x02 because D is a hex digit and would otherwise be read as part
    // of the escape.
    port.inject(
        "\x02"
        "DK\x03");
    EXPECT_EQ(calls, 1);
}

// A refused open is reported in the status bar alone. Both senders return false, nothing reaches
// the port, and no dialog is raised that would wait for the operator. The file value "04" appears
// in the message as COM5, one higher.
TEST_F(ComPortTest, PortThatCannotOpenLeavesEverySenderSilent) {
    auto& port = memoryPort();
    port.refuseOpen = true;
    files("\"04\"", "\"05\"");
    auto& f = app().forms.show<core::Form1>();
    mlink::Open_Com_Port(app());
    EXPECT_FALSE(port.PortOpen());
    EXPECT_FALSE(mlink::Send_Body(app(), QStringLiteral("GTDM")));
    EXPECT_FALSE(mlink::Output_Frame(app(), mlink::Master_Frame(QStringLiteral("CL"))));
    EXPECT_TRUE(port.written().isEmpty());
    EXPECT_TRUE(t.dialogs().prompts.empty());
    EXPECT_EQ(f.StatusBar1.Panel(6), QStringLiteral("未接続"));
    // The operator learns which device and why.
    EXPECT_EQ(f.StatusBar1.Panel(2), QStringLiteral("通信ポートを開けません: COM5 (使用中です)"));
}

TEST_F(ComPortTest, AMissingDeviceIsNamedWithTheReason) {
    // The map is keyed by port number, not by the value in the file: "02" below becomes port 3.
    // The path lies under the test's own root, where no such device exists, and the message shows
    // the mapped path in place of a COM name.
    app().portDevices[3] = t.root() + QStringLiteral("/ttyUSB9");
    files("\"02\"", "\"01\"");
    auto& f = app().forms.show<core::Form1>();  // its load opens the port
    EXPECT_FALSE(app().port->PortOpen());
    EXPECT_EQ(f.StatusBar1.Panel(2), QStringLiteral("通信ポートを開けません: ") + t.root() +
                                         QStringLiteral("/ttyUSB9 (装置がありません)"));
    EXPECT_EQ(f.StatusBar1.Panel(6), QStringLiteral("未接続"));
}

// Losing the device closes the port, and portRetry then tries it every kPortRetryMs. Failed tries
// leave the first message standing. A successful one restores the port with its old settings,
// stops the retry timer and resumes polling, unless a download is running, which polling must not
// disturb.
TEST_F(ComPortTest, AVanishedDeviceIsClosedAndTriedUntilItAnswers) {
    struct Case {
        const char* name;
        int dlState;  // a download running when the device comes back
        bool pollsAfter;
    };
    const Case cases[] = {{"idle console", 0, true}, {"download running", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TestApp t;
        auto& port = mlink::Use_Memory_Port(t.app());
        auto& f = t.app().forms.show<core::Form1>();
        f.StatusBar1.setPanel(6, QStringLiteral("通信中"));
        // With polling off beforehand, a poll seen at the end shows that the reconnection brought
        // it back.
        f.Timer5.setEnabled(false);  // as a failed download leaves it
        const QString settings = port.settings();
        port.refuseOpen = true;
        port.vanish();
        EXPECT_FALSE(port.PortOpen());
        EXPECT_EQ(f.StatusBar1.Panel(6), QStringLiteral("未接続"));
        EXPECT_EQ(f.StatusBar1.Panel(2), QStringLiteral("通信ポートが切断されました: COM1"));
        // Taken after the loss. The three refused tries do not add to the count, so the later
        // check for opens + 1 means exactly one successful reopening.
        const int opens = port.openCount();
        t.advance(3 * mlink::kPortRetryMs);
        EXPECT_FALSE(port.PortOpen());
        EXPECT_EQ(f.StatusBar1.Panel(2), QStringLiteral("通信ポートが切断されました: COM1"));

        port.refuseOpen = false;
        // Has to be set before time advances, since the reconnection happens inside that advance
        // and looks at the download state to decide about polling.
        t.g().Dl_State = c.dlState;
        t.advance(mlink::kPortRetryMs);
        EXPECT_TRUE(port.PortOpen());
        EXPECT_EQ(port.openCount(), opens + 1);
        EXPECT_EQ(port.settings(), settings);
        EXPECT_EQ(f.StatusBar1.Panel(2), QStringLiteral("通信ポートに再接続しました: COM1"));
        EXPECT_FALSE(f.portRetry.Enabled());
        // Drops whatever was sent up to the reconnection, so the search below sees just the frames
        // of the following 10 s.
        port.clearWritten();
        t.advance(10000);  // a whole polling cycle
        const bool polled = std::any_of(port.written().begin(), port.written().end(),
                                        [](const QByteArray& w) { return w.startsWith("\x02" "E101RS"); });
        EXPECT_EQ(polled, c.pollsAfter);
    }
}

// With no port in the app, opening creates a serial one. A number found in portDevices uses that
// path; others fall back to /dev/ttyS with the number less one, so 1 is ttyS0 and 30 is ttyS29.
// The mapped device does not exist, so the port object is there but stays closed and sending
// returns false.
TEST_F(ComPortTest, WithoutAPortOpeningMakesASerialPortOnTheMappedDevice) {
    app().portDevices.clear();  // the fixture's stand-ins off: the default device names show
    app().portDevices[5] = t.root() + QStringLiteral("/no-such-device");
    files("\"04\"", "\"01\"");
    mlink::Open_Com_Port(app());
    auto* serial = dynamic_cast<mlink::SerialCommPort*>(app().port.get());
    ASSERT_NE(serial, nullptr);
    EXPECT_EQ(serial->deviceFor(5), t.root() + QStringLiteral("/no-such-device"));
    EXPECT_EQ(serial->deviceFor(1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(serial->deviceFor(30), QStringLiteral("/dev/ttyS29"));
    EXPECT_FALSE(serial->PortOpen());
    EXPECT_FALSE(mlink::Send_Body(app(), QStringLiteral("GTDM")));
}

// The arguments count from zero like the file values: 2 and 3 give port 3 at 38400. In the second
// call index 9 has no speed, so the settings of the previous reopen remain, not the 9600 from the
// file, while the port number still changes to 5.
TEST_F(ComPortTest, ReopenTakesTheWindowsChoices) {
    auto& port = memoryPort();
    files("\"00\"", "\"01\"");
    mlink::Open_Com_Port(app());
    mlink::Reopen_Com_Port(app(), 2, 3);
    EXPECT_EQ(port.number(), 3);
    EXPECT_EQ(port.settings(), QStringLiteral("38400,n,8,2"));
    EXPECT_TRUE(port.PortOpen());
    EXPECT_EQ(port.openCount(), 2);
    mlink::Reopen_Com_Port(app(), 4, 9);  // no such speed: settings kept
    EXPECT_EQ(port.number(), 5);
    EXPECT_EQ(port.settings(), QStringLiteral("38400,n,8,2"));
    EXPECT_TRUE(port.PortOpen());
}

TEST_F(ComPortTest, FramesAreWrittenWholeWithTheirLeadByte) {
    auto& port = mlink::Use_Memory_Port(app());
    EXPECT_TRUE(mlink::Send_Body(app(), QStringLiteral("E101RS01")));
    // The last argument puts a 0xFF byte ahead of the STX. Each frame must arrive as one entry in
    // written(), so a frame sent in pieces would fail the size check below.
    EXPECT_TRUE(mlink::Send_Body(app(), QStringLiteral("E101GL0101BB26"), true));
    ASSERT_EQ(port.written().size(), 2);
    EXPECT_EQ(port.written()[0], QByteArray("\x02"
                                            "E101RS01\x03"));
    EXPECT_EQ(port.written()[1], QByteArray("\xff\x02"
                                            "E101GL0101BB26\x03"));
    // On a closed port the send returns false and adds nothing, so the count stays at 2.
    port.setPortOpen(false);
    EXPECT_FALSE(mlink::Send_Body(app(), QStringLiteral("GTDM")));
    EXPECT_EQ(port.written().size(), 2);
}

// Parity is accepted in either case and kept in lower case. Stop bits of 1.5 are stored as 3, the
// number QSerialPort uses for them, yet a written "3" is refused. A missing field, a baud rate
// that is no number, an unknown parity or 9 data bits gives no result at all.
TEST(LineSettings, ParsesTheSettingsString) {
    struct Case {
        const char* text;
        bool ok;
        int baud, data, stop;
        char parity;
    };
    const Case cases[] = {
        {"9600,n,8,2", true, 9600, 8, 2, 'n'},
        {"115200,N,8,1", true, 115200, 8, 1, 'n'},
        {"4800,e,7,1.5", true, 4800, 7, 3, 'e'},
        {"9600,n,8", false, 0, 0, 0, 0},
        {"fast,n,8,2", false, 0, 0, 0, 0},
        {"9600,x,8,2", false, 0, 0, 0, 0},
        {"9600,n,9,2", false, 0, 0, 0, 0},
        {"9600,n,8,3", false, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto s = mlink::parseSettings(QString::fromLatin1(c.text));
        ASSERT_EQ(s.has_value(), c.ok) << c.text;
        if (!s) continue;
        EXPECT_EQ(s->baud, c.baud) << c.text;
        EXPECT_EQ(s->dataBits, c.data) << c.text;
        EXPECT_EQ(s->stopBits, c.stop) << c.text;
        EXPECT_EQ(s->parity, c.parity) << c.text;
    }
}

// A lock file left beside a real line (a pseudo-terminal): the open fails and
// the operator reads the device, the lock file, its owner and whether the
// process it names still runs. The first lock folder QSerialPort uses is
// /var/lock.
class PortLockTest : public ComPortTest {
protected:
    void SetUp() override {
        // Without write access the test could not place its lock there.
        if (!QFileInfo(QStringLiteral("/var/lock")).isWritable()) GTEST_SKIP() << "/var/lock is not writable";
        ASSERT_TRUE(line.openPty());
        device = line.path();
        // Follows QSerialPort's naming: "/dev/" is cut off and the remaining slashes become
        // underscores, so /dev/pts/3 is locked by /var/lock/LCK..pts_3.
        lock = QStringLiteral("/var/lock/LCK..") + device.mid(5).replace(u'/', u'_');
    }
    // Also runs after a skipped SetUp, when the lock name is still empty. The port is closed first
    // so that it gives up its lock before the file is removed.
    void TearDown() override {
        if (app().port) app().port->setPortOpen(false);  // a lock taken over goes with the port
        if (!lock.isEmpty()) QFile::remove(lock);
    }
    // The lock as a console writes it: its PID, program and host.
    void writeLock(qint64 pid, const QString& program, uid_t owner) {
        QFile f(lock);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray::number(pid) + '\n' + program.toLocal8Bit() + '\n' +
                QSysInfo::machineHostName().toLocal8Bit() + '\n');
        f.close();
        // Set explicitly so the umask does not matter: a console of another user must be able to
        // read the PID, or it could not say whether the owner still runs.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        // Giving a file away needs root, so chown is called just when the owner differs from the
        // current user.
        if (owner != ::geteuid()) {
            ASSERT_EQ(::chown(QFile::encodeName(lock).constData(), owner, owner), 0);
        }
    }
    // A process that has ended: its PID is free.
    static qint64 deadPid() {
        QProcess p;
        p.start(QStringLiteral("true"), {});
        p.waitForFinished();
        return p.processId() ? p.processId() : 999999;
    }
    static QString userName(uid_t uid) {
        // The entry lives in static storage that a later lookup may overwrite, so the name is
        // copied at once. A user without an entry is shown by number.
        const passwd* pw = ::getpwuid(uid);
        return pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(uid);
    }
    QString expected(qint64 pid, const QString& owner, const char* state) const {
        return QStringLiteral("通信ポートを開けません: ") + device + QStringLiteral(" (ロックファイル ") + lock +
               QStringLiteral(", 所有者 ") + owner + QStringLiteral(", PID ") + QString::number(pid) + u' ' +
               QString::fromUtf8(state) + u')';
    }
    sim::PtyEndpoint line;
    QString device, lock;
};

TEST_F(PortLockTest, ALockOfARunningProgramIsNamedWithItsOwner) {
    QProcess holder;
    holder.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(holder.waitForStarted());
    // Root can hand the lock to another user, which makes the owner in the message differ from the
    // user running the test. Anyone else has to keep it as their own.
    const uid_t owner = ::geteuid() == 0 ? 65534 : ::geteuid();
    writeLock(holder.processId(), QStringLiteral("sleep"), owner);
    app().portDevices[1] = device;
    files("\"00\"", "\"01\"");
    auto& f = app().forms.show<core::Form1>();  // its load opens the port
    EXPECT_FALSE(app().port->PortOpen());
    EXPECT_EQ(f.StatusBar1.Panel(2), expected(holder.processId(), userName(owner), "実行中"));
    EXPECT_EQ(f.StatusBar1.Panel(6), QStringLiteral("未接続"));
    holder.kill();
    holder.waitForFinished();
}

// The lock of a console that died under another user: ours to read, not to
// remove. Seen from a console of its own user (nobody), as the machine's
// users meet it; a console that may remove a dead console's lock opens the port.
TEST_F(PortLockTest, ALockLeftByADeadConsoleOfAnotherUserNamesItsOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to play two users";
    const qint64 pid = deadPid();
    writeLock(pid, QStringLiteral("pradnex"), 1);
    // Lets the unprivileged child open the device itself, so that the lock is the one thing in its
    // way.
    ASSERT_EQ(::chmod(QFile::encodeName(device).constData(), 0666), 0);
    int out[2];
    // Checks made in a forked child would not reach the parent's test result, so the child sends
    // its text through this pipe and the parent compares it.
    ASSERT_EQ(::pipe(out), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The console of user nobody opens the port; its message comes back through the pipe.
        ::close(out[0]);
        // Groups go first and the user last, because after setuid the process no longer has the
        // right to change its groups.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        mlink::SerialCommPort port({{1, device}});
        port.setNumber(1);
        port.setPortOpen(true);
        const QByteArray text = (port.PortOpen() ? QStringLiteral("open") : port.openError()).toUtf8();
        // The child leaves through _exit so that it does not run the parent's cleanup, such as
        // TearDown, a second time. Its status tells the failures apart: 2 when the user could not
        // be changed, 3 when the text was not written whole.
        const bool sent = ::write(out[1], text.constData(), static_cast<size_t>(text.size())) == text.size();
        ::_exit(sent ? 0 : 3);
    }
    ::close(out[1]);
    QByteArray text;
    char buf[512];
    // The read returns 0 once every write end is closed, which is why the parent closes its own
    // just above; otherwise this loop would never end.
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) text.append(buf, n);
    ::close(out[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // openError() gives just the reason, so the prefix and device are added here to match the full
    // status bar text.
    EXPECT_EQ(
        QStringLiteral("通信ポートを開けません: ") + device + QStringLiteral(" (") + QString::fromUtf8(text) + u')',
        expected(pid, userName(1), "終了済み"));
    // The refused console must leave the lock in place; the root part below also depends on
    // finding it there.
    EXPECT_TRUE(QFile::exists(lock));

    // Root may remove it: the port opens and the lock is its own.
    app().portDevices[1] = device;
    files("\"00\"", "\"01\"");
    app().forms.show<core::Form1>();
    EXPECT_TRUE(app().port->PortOpen());
}

}  // namespace
