// Opening the port from COMPORT2.TXT / COMPORT3.TXT, the reopen of the link
// set-up window, and the one way frames are written.
#include <gtest/gtest.h>

#include <algorithm>

#include "link/services.h"
#include "support/test_app.h"

namespace {

class ComPortTest : public testkit::AppTest {
protected:
    mlink::MemoryCommPort& memoryPort() {
        auto p = std::make_unique<mlink::MemoryCommPort>();
        auto& ref = *p;
        app().port = std::move(p);
        return ref;
    }
    void files(const char* port, const char* speed) {
        if (port) t.writeRaw(mlink::kComPortFile, QByteArray(port) + "\r\n");
        if (speed) t.writeRaw(mlink::kComSpeedFile, QByteArray(speed) + "\r\n");
    }
};

TEST_F(ComPortTest, PortAndSpeedFromTheBaseFiles) {
    struct Case {
        const char* name;
        const char* portLine;  // null: file missing
        const char* speedLine;
        int number;
        QString settings;
    };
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

TEST_F(ComPortTest, OpeningAgainClosesFirstAndHooksTheReceiver) {
    auto& port = memoryPort();
    files("\"01\"", "\"01\"");
    mlink::Open_Com_Port(app());
    mlink::Open_Com_Port(app());
    EXPECT_EQ(port.openCount(), 2);
    int calls = 0;
    app().entries.set("Rcv_Dmnd_End", [&] { ++calls; });
    port.inject(
        "\x02"
        "DK\x03");
    EXPECT_EQ(calls, 1);
}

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
    app().portDevices[3] = t.root() + QStringLiteral("/ttyUSB9");
    files("\"02\"", "\"01\"");
    auto& f = app().forms.show<core::Form1>();  // its load opens the port
    EXPECT_FALSE(app().port->PortOpen());
    EXPECT_EQ(f.StatusBar1.Panel(2), QStringLiteral("通信ポートを開けません: ") + t.root() +
                                         QStringLiteral("/ttyUSB9 (装置がありません)"));
    EXPECT_EQ(f.StatusBar1.Panel(6), QStringLiteral("未接続"));
}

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
        f.Timer5.setEnabled(false);  // as a failed download leaves it
        const QString settings = port.settings();
        port.refuseOpen = true;
        port.vanish();
        EXPECT_FALSE(port.PortOpen());
        EXPECT_EQ(f.StatusBar1.Panel(6), QStringLiteral("未接続"));
        EXPECT_EQ(f.StatusBar1.Panel(2), QStringLiteral("通信ポートが切断されました: COM1"));
        const int opens = port.openCount();
        t.advance(3 * mlink::kPortRetryMs);
        EXPECT_FALSE(port.PortOpen());
        EXPECT_EQ(f.StatusBar1.Panel(2), QStringLiteral("通信ポートが切断されました: COM1"));

        port.refuseOpen = false;
        t.g().Dl_State = c.dlState;
        t.advance(mlink::kPortRetryMs);
        EXPECT_TRUE(port.PortOpen());
        EXPECT_EQ(port.openCount(), opens + 1);
        EXPECT_EQ(port.settings(), settings);
        EXPECT_EQ(f.StatusBar1.Panel(2), QStringLiteral("通信ポートに再接続しました: COM1"));
        EXPECT_FALSE(f.portRetry.Enabled());
        port.clearWritten();
        t.advance(10000);  // a whole polling cycle
        const bool polled = std::any_of(port.written().begin(), port.written().end(),
                                        [](const QByteArray& w) { return w.startsWith("\x02" "E101RS"); });
        EXPECT_EQ(polled, c.pollsAfter);
    }
}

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
    EXPECT_TRUE(mlink::Send_Body(app(), QStringLiteral("E101GL0101BB26"), true));
    ASSERT_EQ(port.written().size(), 2);
    EXPECT_EQ(port.written()[0], QByteArray("\x02"
                                            "E101RS01\x03"));
    EXPECT_EQ(port.written()[1], QByteArray("\xff\x02"
                                            "E101GL0101BB26\x03"));
    port.setPortOpen(false);
    EXPECT_FALSE(mlink::Send_Body(app(), QStringLiteral("GTDM")));
    EXPECT_EQ(port.written().size(), 2);
}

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

}  // namespace
