// The temperature and power choices: their files, the loaders, the two
// windows and what the main window shows.
#include "mainwin/display_choice.h"

#include <gtest/gtest.h>

#include "link/services.h"
#include "mainwin/display_choice_form37.h"
#include "mainwin/display_choice_form43.h"
#include "support/test_app.h"

namespace {

using mainwin::Form37;
using mainwin::Form43;

// The blank before the dot belongs to the file name. Group 02's file, used further down, has the
// same name and differs only in its GRP02 directory, so each group keeps its own temperature
// choice.
const QString kTemp01 = QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\TEMPCH .TXT");

class DisplayChoiceTest : public testkit::AppTest {
protected:
    // Showing the main window is what reads the choice files, so a test must write its files
    // before it calls this. The memory port goes in first, so that the window already finds it
    // when it opens.
    core::Form1& start() {
        mlink::Use_Memory_Port(app());
        return app().forms.show<core::Form1>();
    }
};

// Every case gets a TestApp of its own, because the files are read while the main window opens and
// one application would carry the values of one case into the next.
TEST_F(DisplayChoiceTest, StartUpReadsBothChoicesWithoutMakingTheirWindows) {
    struct Case {
        const char* power;  // null: no file
        const char* temp;
        QString pwrCh, pwrOn, label35, tempCh, tempOn;
    };
    // A record is a two-digit channel followed by ON or OFF: "05OFF" gives channel 05 and state
    // OFF, and Label35 then shows OFF instead of TR_05. Without a power file the result is the
    // same as for "00ON", the total. Temperature has no such default: a missing file and an empty
    // one both leave the two strings empty.
    const std::vector<Case> cases = {
        {nullptr, nullptr, "00", "ON", "Total", "", ""},
        {"05ON\r\n", "03ON\r\n", "05", "ON", "TR_05", "03", "ON"},
        {"05OFF\r\n", "01OFF\r\n", "05", "OFF", "OFF", "01", "OFF"},
        {"00ON\r\n", "", "00", "ON", "Total", "", ""},
    };
    for (const auto& c : cases) {
        testkit::TestApp fresh;
        // Only the pointer is tested, so null writes no file while "" in the last case writes an
        // empty one.
        if (c.power) fresh.writeRaw(mainwin::kPwrChoiceFile, c.power);
        if (c.temp) fresh.writeRaw(kTemp01, c.temp);
        mlink::Use_Memory_Port(fresh.app());
        auto& f = fresh.app().forms.show<core::Form1>();
        // googletest prints a null char pointer as "(null)", so the case without files can be
        // streamed into the message too.
        EXPECT_EQ(fresh.g().Pwr_Disp_CH, c.pwrCh) << c.power;
        EXPECT_EQ(fresh.g().Pwr_Disp_OnOff, c.pwrOn) << c.power;
        EXPECT_EQ(f.Label35.Caption(), c.label35) << c.power;
        EXPECT_EQ(fresh.g().Temp_Disp_CH, c.tempCh) << c.temp;
        EXPECT_EQ(fresh.g().Temp_Disp_OnOff, c.tempOn) << c.temp;
        // Forms are looked up by number here. With 43 and 37 not loaded, the values checked above
        // can only come from the loaders.
        EXPECT_FALSE(fresh.app().forms.loaded(43));
        EXPECT_FALSE(fresh.app().forms.loaded(37));
        // A missing file counts as a normal start, so even the first case must leave no message.
        EXPECT_TRUE(fresh.g().Status_Msg.isEmpty());
    }
}

// Row 0 is OFF and row 1 the total, so meter n stands on row n + 1: "05ON" selects row 6, and the
// 101 rows leave room for meters 1 to 99. With OFF stored, row 0 wins over the meter number.
TEST_F(DisplayChoiceTest, PowerWindowSelectsTheStoredChoice) {
    struct Case {
        QByteArray line;
        int index;
        QString label2;
    };
    for (const Case& c :
         std::vector<Case>{{"05ON\r\n", 6, "TR_05"}, {"05OFF\r\n", 0, "OFF"}, {"00ON\r\n", 1, "Total"}}) {
        testkit::TestApp fresh;
        fresh.writeRaw(mainwin::kPwrChoiceFile, c.line);
        mlink::Use_Memory_Port(fresh.app());
        fresh.app().forms.show<core::Form1>();
        auto& w = fresh.app().forms.show<Form43>();
        EXPECT_EQ(w.List3.ListIndex(), c.index) << c.line.constData();
        EXPECT_EQ(w.Label2.Caption(), c.label2) << c.line.constData();
        EXPECT_EQ(w.Left(), 2000);
        EXPECT_EQ(w.Top(), 4200);
        EXPECT_EQ(w.List3.ListCount(), 101);
        EXPECT_EQ(w.List3.List(1), QStringLiteral("全 体"));
    }
    EXPECT_EQ(g().Pwr_Disp_CH, QString());  // the outer app was never started
}

TEST_F(DisplayChoiceTest, PowerClickFollowsAtOnceButTheFileWaitsForSet) {
    t.writeRaw(mainwin::kPwrChoiceFile, "03ON\r\n");
    auto& f = start();
    auto& w = app().forms.show<Form43>();
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("TR_03: "));  // the stored meter, by its click
    w.List3.setListIndex(8);                                   // TR_07
    // A click stores the bare number, "7", whereas the loader keeps the two digits of the file, as
    // in "05". Code that compares channels has to cope with both forms.
    EXPECT_EQ(g().Pwr_Disp_CH, QStringLiteral("7"));
    EXPECT_EQ(g().Pwr_Disp_OnOff, QStringLiteral("ON"));
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("TR_07"));
    // Label35 still names the stored meter after a click on another one, but the click on row 1
    // below changes it to Total at once.
    EXPECT_EQ(f.Label35.Caption(), QStringLiteral("TR_03"));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  電力測定表示子機 TR の設定"));
    EXPECT_EQ(g().Form_No, 43);
    w.List3.setListIndex(1);
    EXPECT_EQ(f.Label35.Caption(), QStringLiteral("Total"));
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral(" 全計測電力の表示"));
    w.List3.setListIndex(8);

    // Closed without "設定": the file is unchanged, the clicked choice stays.
    f.StatusBar1.setPanel(2, QStringLiteral("x"));
    // Panel 2 was overwritten with "x" just before, so the title found there afterwards must have
    // been put back by the unload.
    app().forms.unload<Form43>();
    EXPECT_EQ(t.readRaw(mainwin::kPwrChoiceFile), QByteArray("03ON\r\n"));
    EXPECT_EQ(g().Pwr_Disp_CH, QStringLiteral("7"));
    EXPECT_TRUE(g().Status_Msg.isEmpty());
    EXPECT_EQ(g().Form_No, 1);
    EXPECT_EQ(f.StatusBar1.Panel(2), QStringLiteral("Tolvane_Viewer"));

    // Reopened: the stored choice comes back; "OFF" then "設定" keeps the meter.
    auto& again = app().forms.show<Form43>();
    EXPECT_EQ(again.List3.ListIndex(), 4);
    testkit::snap(again.widget(), QStringLiteral("form43"));
    again.List3.setListIndex(0);
    again.Command2.click();
    // Row 0 has no meter number of its own. The record takes the 03 that reopening read from the
    // file, not the 7 clicked before the window was closed.
    EXPECT_EQ(t.readRaw(mainwin::kPwrChoiceFile), QByteArray("03OFF\r\n"));
    EXPECT_EQ(f.Label35.Caption(), QStringLiteral("OFF"));
    EXPECT_FALSE(app().forms.loaded<Form43>());
}

// This list has no row for a total, so channel n stands on row n: "05ON" selects row 5, where the
// power list would use row 6.
TEST_F(DisplayChoiceTest, TemperatureOffAndSetWritesTheGroupFile) {
    t.putFixture(QStringLiteral("names/CHNAME1.TXT"), QStringLiteral("C:\\GRP01\\CHNAME\\CHNAME1.TXT"));
    t.writeRaw(kTemp01, "05ON\r\n");
    auto& f = start();
    auto& w = app().forms.show<Form37>();
    testkit::snap(w.widget(), QStringLiteral("form37"));
    EXPECT_EQ(w.List3.ListCount(), 90);
    EXPECT_EQ(w.List3.ListIndex(), 5);
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("CH_05"));
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("CH_05: 空調05号機"));
    EXPECT_EQ(g().Temp_Disp_CH, QStringLiteral("5"));
    EXPECT_TRUE(w.Combo2.Text().startsWith(QStringLiteral("GRP1: ")));

    w.List3.setListIndex(0);
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("OFF: "));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  温度表示子機 ＣＨ の設定"));
    w.Command2.click();
    // OFF is stored with channel 01 here and the former 05 is lost, unlike the power window, which
    // keeps its meter number.
    EXPECT_EQ(t.readRaw(kTemp01), QByteArray("01OFF\r\n"));
    EXPECT_EQ(g().Temp_Disp_CH, QStringLiteral("01"));
    EXPECT_EQ(g().Temp_Disp_OnOff, QStringLiteral("OFF"));
    EXPECT_EQ(f.Label27.Caption(), QStringLiteral("  00.0_℃ IN"));
    EXPECT_FALSE(app().forms.loaded<Form37>());
    EXPECT_EQ(f.StatusBar1.Panel(2), QStringLiteral("Tolvane_Viewer"));
}

TEST_F(DisplayChoiceTest, TemperatureFileFollowsTheCurrentGroup) {
    t.writeRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP02\\TEMPCH .TXT"), "07ON\r\n");
    start();
    EXPECT_EQ(g().Temp_Disp_CH, QString());  // start-up reads group 01, which has none
    // The group changes after start-up, so the 07 expected below shows that opening the window
    // reads the file again for the group that is current then.
    g().Grp_No = QStringLiteral("02");
    auto& w = app().forms.show<Form37>();
    EXPECT_EQ(w.List3.ListIndex(), 7);
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("CH_07"));

    // A group that is no two digits never reaches a path.
    app().forms.unload<Form37>();
    g().Grp_No = QStringLiteral("..");
    mainwin::Load_TEMPCH(app());
    // The 07 loaded for group 02 must be gone: a refused group leaves the channel empty and does
    // not keep the previous choice.
    EXPECT_EQ(g().Temp_Disp_CH, QString());
}

// The list has 90 rows, 0 to 89, so channel 95 has none. The selection stays on row 0, yet Label2
// and the stored channel keep 95, so merely opening the window does not turn the choice into OFF.
TEST_F(DisplayChoiceTest, StoredChannelTheListDoesNotOfferKeepsTheSelection) {
    t.writeRaw(kTemp01, "95ON\r\n");
    start();
    auto& w = app().forms.show<Form37>();
    EXPECT_EQ(w.List3.ListIndex(), 0);
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("CH_95"));
    EXPECT_EQ(g().Temp_Disp_CH, QStringLiteral("95"));
}

TEST_F(DisplayChoiceTest, AChoiceThatCannotBeStoredKeepsTheWindowOpen) {
    start();
    auto& w = app().forms.show<Form43>();
    w.List3.setListIndex(3);
    // The failure is armed after the click on the list, so the write it hits is the one made by
    // Command2.
    app().files.failNextWrite();
    w.Command2.click();
    EXPECT_TRUE(app().forms.loaded<Form43>());
    EXPECT_FALSE(g().Status_Msg.isEmpty());
    // Label4 takes over the status text with the passing of time, not within the click, so the
    // test clock has to move first.
    t.advance(200);
    EXPECT_EQ(w.Label4.Caption(), g().Status_Msg);
    EXPECT_FALSE(t.app().files.exists(mainwin::kPwrChoiceFile));
}

}  // namespace
