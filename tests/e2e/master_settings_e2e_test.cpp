// The master unit's own settings and the two SKIP registers against the
// simulated master unit over a pty: what the console writes, the master unit
// keeps and gives back; the clock it is set to comes back in its "D" frames.
#include <gtest/gtest.h>

#include <QDir>

#include "link/services.h"
#include "mainwin/menus.h"
#include "mainwin/menus_commands.h"
#include "settings_other/services.h"
#include "support/pty_sim.h"

namespace {

using testkit::waitFor;

// Each test works the console's own windows, then looks at both ends of the line: the bodies the
// master unit received, and what the window, the status text and the files show afterwards. Values
// are changed on screen between writing and reading, so a match after the read has to come from
// somewhere other than the typing.
class MasterSettingsE2E : public testkit::PtySimTest {
protected:
    void SetUp() override {
        PtySimTest::SetUp();
        // An ASSERT that fails in the base SetUp returns only from that function, so without this
        // check the window would be shown with no working line.
        if (HasFatalFailure()) return;
        app().forms.show<core::Form1>();
        ASSERT_TRUE(app().port->PortOpen());
    }
    // The tests take the window with forms.find right after this and dereference it unchecked, so
    // the click has to open it before returning.
    void choose(const char* item) { mainwin::menusOf(*app().form1())->item(QString::fromLatin1(item))->click(); }
    // Compares whole bodies and looks through every request kept so far, so polling or other
    // frames in between do not matter.
    bool masterGot(const QByteArray& body) {
        for (const auto& r : master.requests())
            if (r.body == body) return true;
        return false;
    }
};

TEST_F(MasterSettingsE2E, PulseConstantsWrittenAndReadBack) {
    choose("mnuPCT");
    auto& w = *app().forms.find<settings_other::Form56>();
    // The order matches `typed` and the order in the frame: 60, 10, 50000, 90 and 6 go out as 0060
    // 0010 50000 0090 06, and Text1 comes last. The 0201 after them follows the two buttons.
    ui::TextBox* boxes[] = {&w.Text2, &w.Text3, &w.Text4, &w.Text5, &w.Text1};
    const QStringList typed{"60", "10", "50000", "90", "6"};
    for (int i = 0; i < 5; ++i) boxes[i]->setText(typed[i]);
    w.Command3.click();
    w.Command3.click();  // 搬送_1
    w.Command4.click();  // 60_Hz
    w.Command1.click();
    ASSERT_TRUE(waitFor([&] { return g().Status_Msg == QStringLiteral("  書き込み完了"); }));
    EXPECT_TRUE(masterGot("PCTW00600010500000090060201"));
    // The file holds the same digits as the frame without PCTW, in quotes and ended by CRLF.
    EXPECT_EQ(t.readRaw(core::kPulseFile), QByteArray("\"00600010500000090060201\"\r\n"));

    // Every box and both buttons are moved off the written values, so the checks below cannot pass
    // on what was left on screen.
    for (ui::TextBox* b : boxes) b->setText("1");
    w.Command3.click();
    w.Command4.click();
    w.Command2.click();
    // The read has its own text, so the message left by the write cannot end this wait early.
    ASSERT_TRUE(waitFor([&] { return g().Status_Msg == QStringLiteral("  読み取り完了"); }));
    // Numbers come back at their full frame width: 60 was typed and 0060 is shown.
    EXPECT_EQ(w.Text2.Text(), "0060");
    EXPECT_EQ(w.Text3.Text(), "0010");
    EXPECT_EQ(w.Text4.Text(), "50000");
    EXPECT_EQ(w.Text5.Text(), "0090");
    EXPECT_EQ(w.Text1.Text(), "06");
    EXPECT_EQ(w.Command3.Caption(), QStringLiteral("搬送_1"));
    EXPECT_EQ(w.Command4.Caption(), QStringLiteral("60_Hz"));
    EXPECT_EQ(w.Label7.Caption(), QStringLiteral("60_Hz"));
    EXPECT_EQ(t.readRaw(core::kPulseFile), QByteArray("\"00600010500000090060201\"\r\n"));
}

// Names registered, the SKIP cells changed on screen, 読取 brings the
// master unit's flags back; the name file stays as registered.
TEST_F(MasterSettingsE2E, SkipRegistersWrittenAndReadBack) {
    QDir(t.root()).mkpath(QStringLiteral("GRP01/ZR2/CHNAME"));
    QDir(t.root()).mkpath(QStringLiteral("GRP01/ZR4/CHNAME"));
    // `block` counts from 1 and is also the number in the file name, while the combo counts from
    // 0: block 10 is index 9 and CHNAME10.TXT.
    struct Case {
        std::function<settings_other::SkipRegister&()> open;
        int block, rows, skipCol;
        QString file, readDone;
        QByteArray bytes;
    };
    // In `bytes` the tabs place the flag: seven before it make column 8, five make column 6. The
    // 1000 in the second file is not typed by the test. `readDone` is compared exactly, and the
    // first one ends in a wide space.
    const Case cases[] = {
        {[&]() -> settings_other::SkipRegister& {
             choose("mnuZR2_CH");
             return *app().forms.find<settings_other::Form39>();
         },
         10, 10, 8, QStringLiteral("C:\\GRP01\\ZR2\\CHNAME\\CHNAME10.TXT"), QStringLiteral("読み込み完了　"),
         "T1\t\t\t\t\t\t\t1\r\nT2\t\t\t\t\t\t\t0\r\nT3\t\t\t\t\t\t\t0\r\nT4\t\t\t\t\t\t\t1\r\nT5\t\t\t\t\t\t\t0\r\n"
         "T6\t\t\t\t\t\t\t0\r\nT7\t\t\t\t\t\t\t1\r\nT8\t\t\t\t\t\t\t0\r\nT9\t\t\t\t\t\t\t0\r\nT10\t\t\t\t\t\t\t1\r\n"},
        {[&]() -> settings_other::SkipRegister& {
             mainwin::cmd::mnuBlower_Name(app());
             return *app().forms.find<settings_other::Form47>();
         },
         3, 8, 6, QStringLiteral("C:\\GRP01\\ZR4\\CHNAME\\CHNAME3.TXT"), QStringLiteral("読み込み完了"),
         "T1\t\t\t\t\t1\t1000\r\nT2\t\t\t\t\t0\t1000\r\nT3\t\t\t\t\t0\t1000\r\nT4\t\t\t\t\t1\t1000\r\n"
         "T5\t\t\t\t\t0\t1000\r\nT6\t\t\t\t\t0\t1000\r\nT7\t\t\t\t\t1\t1000\r\nT8\t\t\t\t\t0\t1000\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        auto& w = c.open();
        w.Combo1.setListIndex(c.block - 1);
        auto& grid = w.MSFlexGrid1;
        for (int r = 1; r <= c.rows; ++r) {
            grid.setTextMatrix(r, 1, QStringLiteral("T%1").arg(r));
            // Rows 1, 4, 7 and 10 are marked and the others left blank; a blank is filed and read
            // back as 0.
            grid.setTextMatrix(r, c.skipCol, r % 3 == 1 ? "1" : "");
        }
        w.Command3.click();
        ASSERT_TRUE(waitFor([&] { return w.Label1.Caption() == QStringLiteral("書き込み完了"); }));
        EXPECT_EQ(t.readRaw(c.file), c.bytes);

        // 5 is neither flag, so a row that the read passes over would show.
        for (int r = 1; r <= c.rows; ++r) grid.setTextMatrix(r, c.skipCol, "5");
        w.Command2.click();
        ASSERT_TRUE(waitFor([&] { return w.Label1.Caption() == c.readDone; }));
        for (int r = 1; r <= c.rows; ++r) EXPECT_EQ(grid.TextMatrix(r, c.skipCol), r % 3 == 1 ? "1" : "0") << r;
        // The cells held 5 before the read, so this also shows that the screen's values were not
        // filed on the way.
        EXPECT_EQ(t.readRaw(c.file), c.bytes);
        app().forms.unload(w.number());
    }
}

TEST_F(MasterSettingsE2E, ClockSetFromThePcComesBackInTheNextDemandFrame) {
    t.setNow(QDateTime(QDate(2026, 12, 20), QTime(14, 20, 5)));  // a Sunday
    choose("mnuSet_Timer");
    auto& w = *app().forms.find<settings_other::Form34>();
    EXPECT_EQ(w.Label6.Caption(), QStringLiteral("2026/12/20_Sun"));
    w.Command1.click();
    // The body is JGOY, then 26 12 20, 14 20 05 and a weekday digit, 6 for this Sunday.
    ASSERT_TRUE(waitFor([&] { return masterGot("JGOY2612201420056"); }));
    ASSERT_TRUE(waitFor([&] { return g().Status_Msg == QStringLiteral("  書き込み完了"); }));
    // Setting the clock must not fill the label by itself; it may change only once a demand frame
    // has brought the date back.
    EXPECT_NE(w.Label2.Caption(), QStringLiteral("26年12月20日_日"));

    // The next demand request, then the window's next refresh.
    mlink::Send_Body(app(), QStringLiteral("GTDM"));
    ASSERT_TRUE(waitFor([&] { return g().Now_DD == QStringLiteral("20"); }));
    t.advance(1000);
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("26年12月20日_日"));
    // Only hour and minute are compared, which leaves the rest of the label open.
    EXPECT_TRUE(w.Label4.Caption().startsWith(QStringLiteral("14時20分"))) << w.Label4.Caption().toStdString();
}

}  // namespace
