// The master unit's parameter replies "MP", "BR" and "PT".
#include <gtest/gtest.h>

#include <QDir>

#include "live_demand_frames.h"
#include "support/small_fs.h"

namespace {

// Targets 2500, 3000, 3500 kW; start minutes 5, 10, 15; end minute 25.
const QString kTargets = QStringLiteral(
    "02500"
    "03000"
    "03500"
    "05"
    "10"
    "15"
    "25");

// Tests that need an alarm conditions file write it before start(), because start-up loads it.
// Comparing raw bytes afterwards makes the quotes, the padding and the CRLF count too.
class ParamRepliesTest : public demandtest::DemandTest {
protected:
    QByteArray mokuPwr() const { return t.readRaw(core::kMokuPwrFile); }
};

// The record ends in two three-character switches: the first comes from the reply, the second
// belongs to the console. The file starts with OFF and ON, so the reply has to turn on the first
// and carry the second over.
TEST_F(ParamRepliesTest, MpRewritesTheAlarmConditionsKeepingTheConsolesOwnSwitch) {
    t.writeRaw(core::kMokuPwrFile, "\"01500018000200015202400OFFON \"\r\n");
    auto& f = start();
    // Switched off by hand, so that finding it enabled below proves the reply turned it on.
    f.Timer8.setEnabled(false);
    receive(QStringLiteral("MP") + kTargets + QStringLiteral("ON "));
    EXPECT_EQ(mokuPwr(), QByteArray("\"02500030000350005101525ON ON \"\r\n"));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  読み取り完了"));
    EXPECT_EQ(f.Label6.Caption(), QStringLiteral("2500_Kw"));
    EXPECT_EQ(f.Label10.Caption(), QStringLiteral("3500_kw"));
    EXPECT_TRUE(f.Timer8.Enabled());

    // Any switch other than exactly "ON " is stored as "OFF".
    for (const char* sw : {"ON!", "on ", "OFF", " ON"}) {
        // Each of these switches is three characters long, so the body keeps its valid length and
        // only the switch's value decides.
        receive(QStringLiteral("MP") + kTargets + QString::fromLatin1(sw));
        EXPECT_EQ(mokuPwr(), QByteArray("\"02500030000350005101525OFFON \"\r\n")) << sw;
        EXPECT_FALSE(f.Timer8.Enabled());
    }
}

TEST_F(ParamRepliesTest, ShortOrGarbledMpLeavesTheFile) {
    const QByteArray before = "\"01500018000200015202400ON ON \"\r\n";
    t.writeRaw(core::kMokuPwrFile, before);
    auto& f = start();
    const QString good = QStringLiteral("MP") + kTargets + QStringLiteral("ON ");
    ASSERT_EQ(good.size(), 28);
    // A valid body is 2 letters, 15 target digits, 8 minute digits and a 3-character switch, 28 in
    // all. Counting from 0, position 21 opens the third start minute, 2 opens the first target and
    // 8 lies in the second target; those three bodies have the right length and must fail on
    // content.
    const QString bodies[] = {good.left(27),                                     // short
                              good.left(10) + good.mid(11),                      // a digit missing
                              good + u' ',                                       // too long
                              QString(good).replace(21, 1, u':'),                // a minute garbled
                              QString(good).replace(2, 1, u' '),                 // a blank in a target
                              QString(good).replace(8, 1, QStringLiteral("A")),  // a letter in a target
                              QStringLiteral("MP")};
    for (const QString& body : bodies) {
        receive(body);
        EXPECT_EQ(mokuPwr(), before) << qPrintable(body);
        EXPECT_EQ(g().Status_Msg, QStringLiteral("  読み取り失敗")) << qPrintable(body);
    }
    EXPECT_EQ(f.Label6.Caption(), QStringLiteral("1500_Kw"));
}

TEST_F(ParamRepliesTest, MpWithoutAnAlarmConditionsFileKeepsAutomaticDownloadOff) {
    start();
    receive(QStringLiteral("MP") + kTargets + QStringLiteral("ON "));
    // With no file there is no console switch to carry over, so OFF is written in its place.
    EXPECT_EQ(mokuPwr(), QByteArray("\"02500030000350005101525ON OFF\"\r\n"));
    EXPECT_EQ(g().Log_Auto_Mode, QStringLiteral("OFF"));
}

TEST_F(ParamRepliesTest, MpWriteFailureIsReported) {
    const QByteArray before = "\"01500018000200015202400ON ON \"\r\n";
    t.writeRaw(core::kMokuPwrFile, before);
    start();
    app().files.failNextWrite();
    receive(QStringLiteral("MP") + kTargets + QStringLiteral("ON "));
    EXPECT_EQ(mokuPwr(), before);
    EXPECT_NE(g().Status_Msg, QStringLiteral("  読み取り完了"));
    // The values in memory must stay with the file: had they moved to 2500, the console would work
    // with limits that a restart would lose.
    EXPECT_EQ(g().Chui_kW, QStringLiteral("1500"));
    EXPECT_EQ(g().MokuPwr_Rec, QStringLiteral("01500018000200015202400ON ON "));
}

TEST_F(ParamRepliesTest, MpOnAFullDiskKeepsFileAndThresholds) {
    testkit::SmallFs fs(t.root());
    if (!fs.mounted()) GTEST_SKIP() << fs.reason().toStdString();
    QDir(t.root()).mkpath(QStringLiteral("ZRDAT/BASE"));
    const QByteArray before = "\"01500018000200015202400ON ON \"\r\n";
    t.writeRaw(core::kMokuPwrFile, before);
    auto& f = start();
    // Filled only after start-up has made its folders and read the file, so that the reply's write
    // is the one that runs out of room.
    fs.fill();
    receive(QStringLiteral("MP") + kTargets + QStringLiteral("ON "));
    EXPECT_EQ(mokuPwr(), before);
    EXPECT_EQ(f.Label6.Caption(), QStringLiteral("1500_Kw"));
    EXPECT_EQ(g().MokuPwr_Rec, QStringLiteral("01500018000200015202400ON ON "));
    EXPECT_TRUE(f.StatusBar1.Panel(2).contains(QStringLiteral("MOKUPWR.TXT")));
}

TEST_F(ParamRepliesTest, BrKeepsTheSpeedIndexes) {
    start();
    receive(QStringLiteral("BR0305"));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  読み取り完了"));
    EXPECT_EQ(g().BR_Bus_Index, 3);
    EXPECT_EQ(g().BR_Link_Index, 5);
    // Two digits make one index, so 0305 gave 3 and 5. A reply that ends after the first pair sets
    // the second index to 0 instead of leaving the earlier 5.
    receive(QStringLiteral("BR07"));
    EXPECT_EQ(g().BR_Bus_Index, 7);
    EXPECT_EQ(g().BR_Link_Index, 0);
}

TEST_F(ParamRepliesTest, PtPulseConstantsAndModeCaptions) {
    start();
    // PT 0066, CT 0100, pulse 05000, cycle 0010, group 01, modes 02 and 01.
    const QString fields = QStringLiteral(
        "0066"
        "0100"
        "05000"
        "0010"
        "01");
    receive(QStringLiteral("PT") + fields + QStringLiteral("0201"));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  読み取り完了"));
    EXPECT_EQ(g().PT_Ratio, QStringLiteral("0066"));
    EXPECT_EQ(g().CT_Ratio, QStringLiteral("0100"));
    EXPECT_EQ(g().Rcv_Pulse_Const, QStringLiteral("05000"));
    EXPECT_EQ(g().Pulse_Cycle, QStringLiteral("0010"));
    EXPECT_EQ(g().Rcv_Pulse_Max_Grp, QStringLiteral("01"));
    EXPECT_EQ(g().Line_Type, 2);
    EXPECT_EQ(g().Line_Type_Name, QStringLiteral("搬送_1"));
    EXPECT_EQ(g().Clock_Mode, 1);
    EXPECT_EQ(g().Clock_Mode_Name, QStringLiteral("60_Hz"));
    EXPECT_TRUE(g().Rcv_Buf.isEmpty());

    // A mode outside the captions is stored; the captions stay.
    receive(QStringLiteral("PT") + fields + QStringLiteral("0503"));
    EXPECT_EQ(g().Line_Type, 5);
    EXPECT_EQ(g().Line_Type_Name, QStringLiteral("搬送_1"));
    EXPECT_EQ(g().Clock_Mode, 3);
    EXPECT_EQ(g().Clock_Mode_Name, QStringLiteral("60_Hz"));

    // A mode that is no number says nothing.
    receive(QStringLiteral("PT") + fields + QStringLiteral("0*0-"));
    // Neither 0* nor 0- converts, so both numbers keep the 5 and 3 of the reply before; a fallback
    // to 0 would show here.
    EXPECT_EQ(g().Line_Type, 5);
    EXPECT_EQ(g().Clock_Mode, 3);
}

}  // namespace
