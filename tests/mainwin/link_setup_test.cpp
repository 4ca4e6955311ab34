// The link set-up windows: what they read, send, store and reopen.
#include <gtest/gtest.h>

#include "link/services.h"
#include "mainwin/link_setup_form3.h"
#include "mainwin/link_setup_form55.h"
#include "mainwin/link_setup_shared.h"
#include "mainwin/services.h"
#include "support/test_app.h"

namespace {

using mainwin::Form3;
using mainwin::Form55;

// Puts a body between STX (02h) and ETX (03h) with no checksum, the form in which the port records
// what was sent and takes what is injected.
QByteArray frame(const char* body) { return QByteArray("\x02") + body + "\x03"; }
// Builds one line of a base file: a quoted number and CR LF. The number is a list row counted from
// 0, not the value itself, so "02" in the port file means COM_3.
QByteArray record(const char* digits) { return QByteArray("\"") + digits + "\"\r\n"; }

class LinkSetupTest : public testkit::AppTest {
protected:
    // Opening the main window may already write to the port, so the record is emptied at the end
    // and the tests count only their own frames.
    void SetUp() override {
        port = &mlink::Use_Memory_Port(app());
        app().forms.show<core::Form1>();
        port->clearWritten();
    }
    core::Form1& f1() { return *app().form1(); }
    // Empties the record once more after the window is shown, so that a count of 1 later on means
    // exactly the frame of the button clicked.
    Form3& openForm3() {
        auto& w = app().forms.show<Form3>();
        port->clearWritten();
        return w;
    }
    mlink::MemoryCommPort* port = nullptr;
};

// Each list has its own file: the port file sets List4, the port speed file List2 and kSpeed1File
// List3. The two speed lists differ in length, six rows against five, so row 5 is valid in List2
// only.
TEST_F(LinkSetupTest, Form3LoadsChoicesFromTheBaseFiles) {
    t.writeRaw(mlink::kComPortFile, record("02"));
    t.writeRaw(mlink::kComSpeedFile, record("03"));
    t.writeRaw(mainwin::kSpeed1File, record("02"));
    auto& w = openForm3();
    testkit::snap(w.widget(), QStringLiteral("form3"));
    EXPECT_EQ(w.Caption(), QStringLiteral("通信ﾎﾟｰﾄ設定"));
    EXPECT_EQ(w.Left(), 6000);
    EXPECT_EQ(w.Top(), 5000);
    ASSERT_EQ(w.List4.ListCount(), 30);
    EXPECT_EQ(w.List4.List(29), QStringLiteral("COM_30"));
    EXPECT_EQ(w.List2.ListCount(), 6);
    EXPECT_EQ(w.List3.ListCount(), 5);
    EXPECT_EQ(w.List4.List(w.List4.ListIndex()), QStringLiteral("COM_3"));
    EXPECT_EQ(w.List2.List(w.List2.ListIndex()), QStringLiteral("38400"));
    EXPECT_EQ(w.List3.List(w.List3.ListIndex()), QStringLiteral("19200"));
    EXPECT_EQ(w.Command1.Caption(), QStringLiteral("設定"));
    EXPECT_EQ(w.Command1.BackColor(), QColor(192, 255, 192));
    EXPECT_EQ(w.Command2.Caption(), QStringLiteral("読取"));
    EXPECT_EQ(w.Command2.BackColor(), QColor(255, 255, 192));
}

// No file means row 0. A file whose number has no row is treated differently and leaves nothing
// selected, as a later test shows.
TEST_F(LinkSetupTest, MissingFilesSelectFirstPortAndSlowestSpeeds) {
    auto& w = openForm3();
    EXPECT_EQ(w.List4.ListIndex(), 0);
    EXPECT_EQ(w.List2.ListIndex(), 0);
    EXPECT_EQ(w.List3.ListIndex(), 0);
}

// The order matters: the master still listens at the old speed, so the frame has to leave before
// the port is reopened with the new settings.
TEST_F(LinkSetupTest, SetSendsAtOldSpeedStoresAndReopensAtNewSpeed) {
    auto& w = openForm3();
    // The port was already opened during start-up, so the test compares against this count and not
    // against a fixed number.
    const int opensBefore = port->openCount();
    QList<QString> settingsAtWrite;
    // The settings are noted at the moment of writing, because after the click the port already
    // shows the new ones and the old speed could no longer be proved.
    port->onWrite = [&](const QByteArray&) { settingsAtWrite.append(port->settings()); };
    port->setSettings(QStringLiteral("9600,n,8,2"));
    w.List4.setListIndex(2);  // COM_3
    w.List2.setListIndex(3);  // 38400
    w.List3.setListIndex(2);  // 19200
    w.Command1.click();
    ASSERT_EQ(port->written().size(), 1);
    // List3's row comes first and List2's second. Row 2 is 19200 and row 3 is 38400, so the body
    // ends in 0203, and only the second of these also becomes the PC port's speed.
    EXPECT_EQ(port->written()[0], frame("BRTE1W0203"));
    EXPECT_EQ(settingsAtWrite.value(0), QStringLiteral("9600,n,8,2"));
    EXPECT_EQ(t.readRaw(mainwin::kSpeed1File), record("02"));
    EXPECT_EQ(t.readRaw(mlink::kComPortFile), record("02"));
    EXPECT_EQ(t.readRaw(mlink::kComSpeedFile), record("03"));
    EXPECT_EQ(port->number(), 3);
    EXPECT_EQ(port->settings(), QStringLiteral("38400,n,8,2"));
    EXPECT_TRUE(port->PortOpen());
    EXPECT_EQ(port->openCount(), opensBefore + 1);
    // Timer5 drives the polling; it must be running again once the port has been reopened.
    EXPECT_TRUE(f1().Timer5.Enabled());
    EXPECT_EQ(f1().Timer5.Interval(), 3000);
}

// A closed port stops the sending but nothing else. Row 4 gives port number 5, row 5 gives 115200,
// and List3, left alone, is stored as "00".
TEST_F(LinkSetupTest, SetWithClosedPortStillStoresAndOpensThePort) {
    auto& w = openForm3();
    port->setPortOpen(false);
    w.List4.setListIndex(4);
    w.List2.setListIndex(5);
    w.Command1.click();
    EXPECT_TRUE(port->written().isEmpty());  // the frame had nowhere to go
    EXPECT_TRUE(port->PortOpen());
    EXPECT_EQ(port->number(), 5);
    EXPECT_EQ(port->settings(), QStringLiteral("115200,n,8,2"));
    EXPECT_EQ(t.readRaw(mlink::kComPortFile), record("04"));
    EXPECT_EQ(t.readRaw(mlink::kComSpeedFile), record("05"));
    EXPECT_EQ(t.readRaw(mainwin::kSpeed1File), record("00"));
}

// List2 ends at row 5, so a stored 07 selects nothing and ListIndex is -1. The button then has to
// refuse before it sends, stores or reopens anything, since -1 is neither a speed nor a valid
// record.
TEST_F(LinkSetupTest, StoredIndexOutsideTheListLeavesNoSelectionAndSetRefuses) {
    t.writeRaw(mlink::kComSpeedFile, record("07"));
    auto& w = openForm3();
    EXPECT_EQ(w.List2.ListIndex(), -1);
    const int opensBefore = port->openCount();
    w.Command1.click();
    EXPECT_TRUE(port->written().isEmpty());
    EXPECT_EQ(port->openCount(), opensBefore);
    EXPECT_EQ(t.readRaw(mlink::kComSpeedFile), record("07"));
    // List3 did have a valid row, so the absence of its file shows that a refusal stores no part
    // of the choice.
    EXPECT_FALSE(t.app().files.exists(mainwin::kSpeed1File));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  ポートと速度を選択してください"));
    EXPECT_EQ(w.StatusBar1.Panel(2), g().Status_Msg);
}

// The reply has the same order as the write frame: in "BR0105" the 01 goes to List3, giving 9600,
// and the 05 to List2, giving 115200.
TEST_F(LinkSetupTest, ReadAsksTheMasterAndTheReplyFillsTheLists) {
    auto& w = openForm3();
    w.Command2.click();
    ASSERT_EQ(port->written().size(), 1);
    EXPECT_EQ(port->written()[0], frame("BRTE1R"));
    port->inject(frame("BR0105"));
    EXPECT_EQ(w.List3.List(w.List3.ListIndex()), QStringLiteral(" 9600"));
    EXPECT_EQ(w.List2.List(w.List2.ListIndex()), QStringLiteral("115200"));
    // Indexes a list does not offer leave it as it was.
    port->inject(frame("BR0906"));
    // 09 is far past List3's last row 4, and 06 is just past List2's last row 5. Both rows from
    // the previous reply must stay.
    EXPECT_EQ(w.List3.ListIndex(), 1);
    EXPECT_EQ(w.List2.ListIndex(), 5);
    // The status text of the reply reaches the window's own status bar.
    t.advance(200);
    EXPECT_EQ(w.StatusBar1.Panel(2), g().Status_Msg);
}

TEST_F(LinkSetupTest, ReadWithClosedPortSendsNothingAndBringsPollingBack) {
    auto& w = openForm3();
    port->setPortOpen(false);
    // Polling is switched off by hand, so finding it on afterwards shows that the click restarted
    // it, even though no request could be sent.
    f1().Timer5.setEnabled(false);
    w.Command2.click();
    EXPECT_TRUE(port->written().isEmpty());
    EXPECT_TRUE(f1().Timer5.Enabled());
    EXPECT_EQ(f1().Timer5.Interval(), 3000);
    EXPECT_EQ(w.List2.ListIndex(), 0);
}

// A pending job step is cancelled with its job; polling returns only when
// nothing downloads and no job is left.
TEST_F(LinkSetupTest, ButtonsEndAPendingJobAndKeepPollingOffDuringADownload) {
    struct Case {
        const char* name;
        bool stepPending;
        QString autoSeq;
        int dlState;
        QString autoSeqAfter;
        bool pollingAfter;
    };
    // Dl_State 0 stands for no download in these cases. A job named in Auto_Seq is dropped when
    // only its next step was waiting on Timer3, but in state 2 it is kept, because the job goes on
    // after the current download. Polling stays off in states 1 and 2, where its requests would
    // mix with the download.
    const Case cases[] = {
        {"idle", false, {}, 0, {}, true},
        {"step pending", true, QStringLiteral("DM2"), 0, {}, true},
        {"download running", false, {}, 1, {}, false},
        {"job between downloads", false, QStringLiteral("LG2"), 2, QStringLiteral("LG2"), false},
    };
    for (const Case& c : cases) {
        for (int button = 0; button < 4; ++button) {
            SCOPED_TRACE(std::string(c.name) + " button " + std::to_string(button));
            // Both windows are closed before the state is set up, so that nothing their closing
            // does can disturb the timers and the job prepared for the case.
            app().forms.unload(3);
            app().forms.unload(55);
            f1().Timer5.setEnabled(false);
            f1().Timer3.setEnabled(c.stepPending);
            g().Auto_Seq = c.autoSeq;
            g().Dl_State = c.dlState;
            // Buttons 0 and 1 are the two commands of Form3, 2 and 3 those of Form55; all four
            // must treat a pending job alike.
            if (button < 2) {
                auto& w = app().forms.show<Form3>();
                (button == 0 ? w.Command1 : w.Command2).click();
            } else {
                auto& w = app().forms.show<Form55>();
                (button == 2 ? w.Command1 : w.Command2).click();
            }
            EXPECT_FALSE(f1().Timer3.Enabled());
            EXPECT_EQ(g().Auto_Seq, c.autoSeqAfter);
            EXPECT_EQ(f1().Timer5.Enabled(), c.pollingAfter);
        }
    }
    // With the job gone the download items no longer refuse.
    g().Dl_State = 0;
    g().Auto_Seq.clear();
    f1().Timer3.setEnabled(true);
    g().Auto_Seq = QStringLiteral("DM2");
    app().forms.show<Form3>().Command2.click();
    f1().Timer3.setEnabled(false);
    // A long run of the clock with Timer3 off shows that no other timer brings the cancelled DM2
    // job back.
    t.advance(60000);
    EXPECT_TRUE(g().Auto_Seq.isEmpty());
}

// Both windows restore the title in panel 2, but only Form3 also empties Status_Msg. Each half
// sets both texts just before the unload, so that what is left afterwards is due to the closing
// alone.
TEST_F(LinkSetupTest, ClosingForm3ClearsTheTextsForm55OnlyThePanel) {
    openForm3();
    g().Status_Msg = QStringLiteral("  読み取り完了");
    f1().StatusBar1.setPanel(2, QStringLiteral("通信条件設定"));
    app().forms.unload(3);
    EXPECT_EQ(f1().StatusBar1.Panel(2), QStringLiteral("Tolvane_Viewer"));
    EXPECT_TRUE(g().Status_Msg.isEmpty());

    app().forms.show<Form55>();
    g().Status_Msg = QStringLiteral("  通信速度の設定");
    f1().StatusBar1.setPanel(2, QStringLiteral("通信速度設定"));
    app().forms.unload(55);
    EXPECT_EQ(f1().StatusBar1.Panel(2), QStringLiteral("Tolvane_Viewer"));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  通信速度の設定"));
}

// Form55 sends the same write command as Form3 but keeps its second speed in kSpeed2File instead
// of the port speed file. The first speed is shared: kSpeed1File also fills List3 of Form3.
TEST_F(LinkSetupTest, Form55WritesBothSpeedsWithoutTouchingThePcPort) {
    t.writeRaw(mainwin::kSpeed1File, record("01"));
    t.writeRaw(mainwin::kSpeed2File, record("02"));
    t.writeRaw(mlink::kComPortFile, record("00"));
    auto& w = app().forms.show<Form55>();
    testkit::snap(w.widget(), QStringLiteral("form55"));
    EXPECT_EQ(w.Caption(), QStringLiteral("親機 通信速度設定"));
    EXPECT_EQ(w.Left(), 6000);
    EXPECT_EQ(w.List1.List(w.List1.ListIndex()), QStringLiteral(" 9600"));
    EXPECT_EQ(w.List2.List(w.List2.ListIndex()), QStringLiteral("19200"));
    EXPECT_EQ(w.Command1.Caption(), QStringLiteral("書込"));

    port->clearWritten();
    // Settings, number and open count are remembered here, since an unchanged open count is what
    // rules out a close and reopen with the same values.
    const QString settings = port->settings();
    const int number = port->number(), opens = port->openCount();
    w.List1.setListIndex(4);
    w.List2.setListIndex(5);
    w.Command1.click();
    ASSERT_EQ(port->written().size(), 1);
    EXPECT_EQ(port->written()[0], frame("BRTE1W0405"));
    EXPECT_EQ(t.readRaw(mainwin::kSpeed1File), record("04"));
    EXPECT_EQ(t.readRaw(mainwin::kSpeed2File), record("05"));
    EXPECT_EQ(t.readRaw(mlink::kComPortFile), record("00"));
    EXPECT_FALSE(t.app().files.exists(mlink::kComSpeedFile));
    EXPECT_EQ(port->settings(), settings);
    EXPECT_EQ(port->number(), number);
    EXPECT_EQ(port->openCount(), opens);
}

// Both windows ask with the same frame, and the reply does not tell who asked. It goes to the
// lists of Form3, rows 3 and 4 for "BR0304", even though the button was on Form55, whose lists
// stay on row 0.
TEST_F(LinkSetupTest, Form55ReadReplyFillsForm3NotForm55) {
    auto& w55 = app().forms.show<Form55>();
    auto& w3 = app().forms.show<Form3>();
    port->clearWritten();
    w55.Command2.click();
    ASSERT_EQ(port->written().size(), 1);
    EXPECT_EQ(port->written()[0], frame("BRTE1R"));
    port->inject(frame("BR0304"));
    EXPECT_EQ(w3.List3.ListIndex(), 3);
    EXPECT_EQ(w3.List2.ListIndex(), 4);
    EXPECT_EQ(w55.List1.ListIndex(), 0);
    EXPECT_EQ(w55.List2.ListIndex(), 0);
}

}  // namespace
