// The four base-settings readers against small files as they lie on disk.
#include <gtest/gtest.h>

#include "support/test_app.h"

namespace {

using core::Form1;

// Checks the loaders that turn small text files into settings in g(). A test writes the raw bytes
// of a file, calls a loader with the app and compares the fields it filled. The alarm-condition
// loader also sets captions and Timer8 on Form1, so its tests show that window first.
class BaseSettingsTest : public testkit::AppTest {
protected:
    Form1& main() { return app().forms.show<Form1>(); }
    void mokupwr(const QByteArray& line) { t.writeRaw(core::kMokuPwrFile, line); }
};

TEST_F(BaseSettingsTest, FullAlarmConditionsRecord) {
    Form1& f = main();
    // Cut by position, the 29 characters between the quotes give 01500 01800 02000, then 15 20 24
    // 00, then "ON " and OFF. Numbers lose their leading zeros, so 00 becomes 0, while the
    // switches keep their blanks.
    mokupwr("\"015000180002000152024" "00ON OFF\"\r\n");
    core::Load_MOKUPWR(app());
    EXPECT_EQ(g().Chui_kW, QStringLiteral("1500"));
    EXPECT_EQ(g().Keikai_kW, QStringLiteral("1800"));
    EXPECT_EQ(g().Genkai_kW, QStringLiteral("2000"));
    EXPECT_EQ(g().Chui_Min, QStringLiteral("15"));
    EXPECT_EQ(g().Keikai_Min, QStringLiteral("20"));
    EXPECT_EQ(g().Genkai_Min, QStringLiteral("24"));
    EXPECT_EQ(g().Alrm_End_Min, QStringLiteral("0"));
    EXPECT_EQ(g().LAN_Mode, QStringLiteral("ON "));
    EXPECT_EQ(g().Log_Auto_Mode, QStringLiteral("OFF"));
    EXPECT_EQ(g().MokuPwr_Rec, QStringLiteral("01500018000200015202400ON OFF"));
    EXPECT_EQ(f.Label6.Caption(), QStringLiteral("1500_Kw"));
    EXPECT_EQ(f.Label8.Caption(), QStringLiteral("1800_Kw"));
    EXPECT_EQ(f.Label10.Caption(), QStringLiteral("2000_kw"));
    EXPECT_TRUE(f.Timer8.Enabled());
    EXPECT_EQ(f.Timer8.Interval(), 10000);
}

TEST_F(BaseSettingsTest, DemandRequestSwitchMustBeExactlyOnBlank) {
    Form1& f = main();
    f.Timer8.restart(10000);
    // Case and the trailing blank both count. In the last entry the quote fills the third
    // position, so the switch reads ON" and does not match.
    for (const char* sw : {"ONX", "on ", "OFF", "ON\""}) {
        // Restarted on each pass, so that a stopped timer is the work of this load.
        f.Timer8.restart(10000);
        mokupwr(QByteArray("\"01500018000200015202400") + sw + "OFF\"\r\n");
        core::Load_MOKUPWR(app());
        EXPECT_FALSE(f.Timer8.Enabled()) << sw;
    }
}

TEST_F(BaseSettingsTest, ShortMissingAndEmptyAlarmConditions) {
    Form1& f = main();
    f.Timer8.restart(10000);
    mokupwr("\"0150001800");  // quote and record positions 1-10
    core::Load_MOKUPWR(app());
    EXPECT_EQ(g().Chui_kW, QStringLiteral("1500"));
    EXPECT_EQ(g().Keikai_kW, QStringLiteral("1800"));
    // A field past the end of the record comes out empty, not 0.
    EXPECT_EQ(g().Genkai_kW, QString());
    EXPECT_EQ(g().Chui_Min, QString());
    EXPECT_EQ(g().LAN_Mode, QString());
    EXPECT_FALSE(f.Timer8.Enabled());

    // The short record is still in g() at this point, so the empty MokuPwr_Rec shows that a
    // missing file clears old values.
    for (bool present : {false, true}) {
        if (present)
            mokupwr("");
        else
            QFile::remove(t.real(core::kMokuPwrFile));
        f.Timer8.restart(10000);
        core::Load_MOKUPWR(app());
        EXPECT_EQ(g().MokuPwr_Rec, QString());
        EXPECT_EQ(g().Log_Auto_Mode, QString());
        EXPECT_EQ(f.Label6.Caption(), QStringLiteral("_Kw"));
        EXPECT_EQ(f.Label10.Caption(), QStringLiteral("_kw"));
        EXPECT_FALSE(f.Timer8.Enabled());
    }
}

TEST_F(BaseSettingsTest, ChannelCountsAsText) {
    // Split in twos as 10 05 00 08 00, with the zeros kept, unlike the kW fields.
    t.writeRaw(core::kMaxChFile, "\"1005000800\"\r\n");
    core::Load_MAX_CH(app());
    EXPECT_EQ(g().Max_Ch_Aircon, QStringLiteral("10"));
    EXPECT_EQ(g().Max_Ch_Temp, QStringLiteral("05"));
    EXPECT_EQ(g().Max_Ch_Pwr, QStringLiteral("00"));
    EXPECT_EQ(g().Max_Ch_Load, QStringLiteral("08"));
    EXPECT_EQ(g().Max_Ch_No5, QStringLiteral("00"));
    QFile::remove(t.real(core::kMaxChFile));
    core::Load_MAX_CH(app());
    EXPECT_EQ(g().Max_Ch_Aircon, QString());
    EXPECT_EQ(g().Max_Ch_No5, QString());
}

TEST_F(BaseSettingsTest, GraphScaleIndex) {
    // No file or an empty one gives 3. Otherwise a leading blank is skipped, a quote or letter in
    // front gives 0, and 99999 is held at 32767, the top of a 16-bit short.
    const struct {
        const char* file;  // nullptr: no file
        short scale;
    } cases[] = {{nullptr, 3}, {"", 3}, {"12\r\n", 12}, {"\"12\"\r\n", 0}, {" 8\r\n", 8}, {"x5\r\n", 0},
                 {"18", 18},   {"99999\r\n", 32767}};
    for (const auto& c : cases) {
        if (c.file)
            t.writeRaw(core::kMaxPwrFile, c.file);
        else
            QFile::remove(t.real(core::kMaxPwrFile));
        core::Load_MAXPWR(app());
        EXPECT_EQ(g().Max_Pwr_Scale, c.scale) << (c.file ? c.file : "(none)");
    }
}

TEST_F(BaseSettingsTest, GroupCountIsAlwaysNinety) {
    t.writeRaw(core::kMaxGrpFile, "\"05\"\r\n");
    core::Load_MAX_GRP(app());
    EXPECT_EQ(g().Max_Grp, QStringLiteral("90"));
    QFile::remove(t.real(core::kMaxGrpFile));
    // Overwritten so that the 90 below must come from the second load.
    g().Max_Grp = QStringLiteral("01");
    core::Load_MAX_GRP(app());
    EXPECT_EQ(g().Max_Grp, QStringLiteral("90"));
}

}  // namespace
