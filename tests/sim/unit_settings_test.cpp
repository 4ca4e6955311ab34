// The slave units' settings in the simulated master unit: reads answered in
// their layout with the block echoed, writes kept and acknowledged.
#include "sim/unit_settings.h"

#include <gtest/gtest.h>

#include <QDir>

#include "core/settings_file_reads.h"
#include "link/services.h"
#include "sim/services.h"
#include "sim_line.h"
#include "support/test_app.h"

namespace {

class UnitSettingsSim : public simtest::SimLineTest {
protected:
    void SetUp() override { sim::installUnitSettings(s); }
};

TEST_F(UnitSettingsSim, ReadsOfUnwrittenSettingsAnswerZerosInTheirLayout) {
    // A reply drops the R and keeps unit, code and block: E101AGR03 gives E101AG03. The table also
    // pins the exceptions: E105 is answered as E101, TCN and SKP shorten to TC and SK, LAR and LPR
    // both come back as LD, CHR has no block, and the zeros of TM carry a sign.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"E101AGR03", "E101AG03" + QByteArray(48, '0')},  {"E101ONR11", "E101ON11" + QByteArray(8, '0')},
        {"E101AFR01", "E101AF01" + QByteArray(24, '0')},  {"E101ACR02", "E101AC02" + QByteArray(64, '0')},
        {"E101HCR04", "E101HC04" + QByteArray(48, '0')},  {"E105CNR05", "E101CN05" + QByteArray(64, '0')},
        {"E101HSR89", "E101HS89" + QByteArray(7, '0')},   {"E101SNR05", "E101SN05" + QByteArray(32, '0')},
        {"E101ZNR05", "E101ZN05" + QByteArray(128, '0')}, {"E101TMR07", "E101TM07" + QByteArray("+000").repeated(8)},
        {"E101TCNR09", "E101TC09" + QByteArray(30, '0')}, {"E101CHR", "E101CH" + QByteArray(10, '0')},
        {"E201SKPR03", "E201SK03" + QByteArray(10, '0')}, {"E401LAR02", "E401LD02" + QByteArray(192, '0')},
        {"E401LPR02", "E401LD02" + QByteArray(192, '0')}, {"E401LCR01", "E401LC01" + QByteArray(64, '0')},
        {"E401LGR08", "E401LG08" + QByteArray(48, '0')},  {"E401SKR04", "E401SK04" + QByteArray(8, '0')},
    };
    for (const auto& [request, reply] : cases) EXPECT_EQ(ask(request), sim::frame(reply)) << request.toStdString();
}

TEST_F(UnitSettingsSim, WritesAreKeptPerUnitGroupSelectionAndHalfDay) {
    const QByteArray flags = "100000000100000000100000000100000000100000000101";
    EXPECT_EQ(ask("E102AGW03" + flags), sim::frame("AK"));
    // The reply is headed E101 although E102 was asked, so the heading cannot show whose settings
    // these are. The zeros read from E101 next prove that the units are kept apart.
    EXPECT_EQ(ask("E102AGR03"), sim::frame("E101AG03" + flags));
    EXPECT_EQ(ask("E101AGR03"), sim::frame("E101AG03" + QByteArray(48, '0')));
    EXPECT_EQ(ask("E102AGR04"), sim::frame("E101AG04" + QByteArray(48, '0')));

    const QByteArray am = QByteArray("12").repeated(96);
    EXPECT_EQ(ask("E401LAW02" + am), sim::frame("AK"));
    EXPECT_EQ(ask("E401LAR02"), sim::frame("E401LD02" + am));
    // LAR and LPR answer under the same LD heading, so only the digits tell the halves apart: a
    // write through LAW must leave these 192 at zero.
    EXPECT_EQ(ask("E401LPR02"), sim::frame("E401LD02" + QByteArray(192, '0')));

    EXPECT_EQ(ask("E101TCNW02" + QByteArray("01020304050607080910") + "1000000001"), sim::frame("AK"));
    EXPECT_EQ(ask("E101TCNR02"), sim::frame("E101TC02"
                                            "01020304050607080910"
                                            "1000000001"));
    // Temperatures go in as "+25.3" and come back as "+253".
    EXPECT_EQ(ask("E101TMW07+25.3-05.0+30.1+10.0+28.0+12.5+26.0+15.0"), sim::frame("AK"));
    EXPECT_EQ(ask("E101TMR07"), sim::frame("E101TM07+253-050+301+100+280+125+260+150"));
    // CH has no block number, so the ten digits follow the W directly.
    EXPECT_EQ(ask("E101CHW0102030405"), sim::frame("AK"));
    EXPECT_EQ(ask("E101CHR"), sim::frame("E101CH0102030405"));
    // The 03 after the W is the block; the ten digits behind it are the value.
    EXPECT_EQ(ask("E201SKPW031000000001"), sim::frame("AK"));
    EXPECT_EQ(ask("E201SKPR03"), sim::frame("E201SK031000000001"));
}

// The console reads the control rates of channel 5 from the simulator and keeps them.
TEST(UnitSettingsConsole, ReadRoundTripThroughTheSimulator) {
    testkit::TestApp t;
    QDir(t.root()).mkpath("ZRDAT/ZR1/GRP01");
    auto& port = mlink::Use_Memory_Port(t.app());
    sim::MasterSim master;
    sim::installAll(master);
    sim::attach(port, master);

    QByteArray codes;
    // Sixteen codes of four digits fill the 64 digits of a CN reply.
    for (int r = 0; r < 16; ++r) codes += "0061";  // 休止 and 15 seconds
    // Put straight into the store under its key, without a write frame, so that the test depends
    // on the read path alone.
    master.store[sim::unitSettingsKey("E101", "CN", "05")] = codes;

    // Group 01 and channel 5 come back in the path of the file checked below, as GRP01 and
    // CONTROL5. The call precedes the request so that it is in place when the answer arrives at
    // advance(0).
    core::Record_Settings_Read(t.app(), core::reply::ControlRates, {"01", "5", ""});
    ASSERT_TRUE(mlink::Send_Body(t.app(), "E101CNR05"));
    master.advance(0);
    EXPECT_EQ(t.readRaw("C:\\ZRDAT\\ZR1\\GRP01\\CONTROL5.TXT"),
              QByteArray("\x8b\x78\x8e\x7e\t15 _\x95\x62\r\n").repeated(16));
}

}  // namespace
