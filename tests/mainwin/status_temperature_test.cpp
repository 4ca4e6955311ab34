// "WT" replies: the temperature store and the main window's read-out.
#include <gtest/gtest.h>

#include "status_test_support.h"

namespace {

using statustest::StatusTest;

class TemperatureTest : public StatusTest {
protected:
    core::Form1& begin(const QString& count = QStringLiteral("30")) {
        core::Form1& f = start();
        g().Max_Ch_Aircon = count;
        // The marker lets a test tell a row that was never written from one that a reply emptied.
        for (QString& r : g().Form36) r = QStringLiteral("old");
        return f;
    }
    // The rows are chosen by Blk_RT alone: the reply text says 01 for whatever block a test asks
    // for.
    void reply(int blk, const QString& records) {
        g().Blk_RT = blk;
        receive(QStringLiteral("E101WT01") + records);
    }
};

TEST_F(TemperatureTest, RecordsFillTheBlockRowsUpToTheChannelCount) {
    begin(QStringLiteral("30"));
    // Block 2 starts at row 20 and 30 channels end at row 49. Three records fill rows 20 to 22,
    // and the other 27 rows are emptied rather than left with old values.
    reply(2, QStringLiteral("+235I-050L+100U"));
    const auto& s = g().Form36;
    EXPECT_EQ(s[19], QStringLiteral("old"));
    EXPECT_EQ(s[20], QStringLiteral("+235I"));
    EXPECT_EQ(s[21], QStringLiteral("-050L"));
    EXPECT_EQ(s[22], QStringLiteral("+100U"));
    for (int r = 23; r <= 49; ++r) EXPECT_EQ(s[r], QString()) << r;
    for (int r = 50; r < 80; ++r) EXPECT_EQ(s[r], QStringLiteral("old")) << r;
}

TEST_F(TemperatureTest, CountsOutsideOneToNinetyWriteNinetyRowsAndTheStoreEndsAtEighty) {
    // Ninety rows from row 10 would run to row 99, but the store has 80, so writing stops at row
    // 79.
    for (const char* count : {"00", "95", ""}) {
        begin(QString::fromLatin1(count));
        reply(1, QStringLiteral("+111I"));
        EXPECT_EQ(g().Form36[9], QStringLiteral("old")) << count;
        EXPECT_EQ(g().Form36[10], QStringLiteral("+111I")) << count;
        EXPECT_EQ(g().Form36[79], QString()) << count;
    }
    begin(QStringLiteral("90"));
    // Eleven records arrive for the ten rows 70 to 79; the last one, +080I, has no row and is
    // dropped.
    reply(7, QStringLiteral("+070I+071I+072I+073I+074I+075I+076I+077I+078I+079I+080I"));
    EXPECT_EQ(g().Form36[70], QStringLiteral("+070I"));
    EXPECT_EQ(g().Form36[79], QStringLiteral("+079I"));
    EXPECT_EQ(g().Form36[69], QStringLiteral("old"));
    // Block 09 would fill sensors 81-90, which the store does not have.
    begin(QStringLiteral("90"));
    const auto before = g().Form36;
    reply(8, QStringLiteral("+235I+235I"));
    EXPECT_EQ(g().Form36, before);
}

TEST_F(TemperatureTest, ReadoutShowsTheDisplayChannelsSensor) {
    auto& f = begin(QStringLiteral("10"));
    g().Temp_Disp_CH = QStringLiteral("05");
    channel(5, QStringLiteral("ch5"), QStringLiteral("3"), QStringLiteral("1000"), QStringLiteral("0_A"));
    // The steps build on each other: a record of unknown kind shows the kind left by the step
    // before, so their order matters.
    const struct {
        const char* rec;  // record of sensor 3
        const char* caption;
        const char* data;
    } steps[] = {
        {"+235X", "CH05:  +23.5_℃  ", "+235X"},  // unknown kind: no kind yet
        {"+235I", "CH05:  +23.5_℃  In", "+235I"},
        {"-050L", "CH05:  -05.0_℃  Lo", "-050L"},
        {"+123X", "CH05:  +12.3_℃  Lo", "+123X"},  // keeps the previous kind
        {"", "CH05_ｾﾝｻｰ無し", "00"},
        {"+1a3U", "CH05_ｾﾝｻｰ無し", "00"},
        {"+199U", "CH05:  +19.9_℃  Hi", "+199U"},
    };
    for (const auto& st : steps) {
        // Two filler records take sensors 1 and 2, which puts the tested record in row 2, the row
        // of sensor 3. An empty record leaves that row empty and reads as no sensor.
        reply(0, QStringLiteral("+000I+000I") + QString::fromUtf8(st.rec));
        EXPECT_EQ(f.Label27.Caption(), QString::fromUtf8(st.caption)) << st.rec;
        EXPECT_EQ(g().Temp_Disp_Data, QString::fromUtf8(st.data)) << st.rec;
    }
}

TEST_F(TemperatureTest, ChannelWithoutSensorLeavesTheReadoutAlone) {
    auto& f = begin(QStringLiteral("10"));
    g().Temp_Disp_CH = QStringLiteral("1");
    f.Label27.setCaption(QStringLiteral("025.3_℃   45_%"));
    channel(1, QStringLiteral("ch1"), QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("0_A"));
    reply(0, QStringLiteral("+235I"));
    EXPECT_EQ(f.Label27.Caption(), QStringLiteral("025.3_℃   45_%"));
    // A sensor beyond the store keeps the record of the previous refresh.
    channel(1, QStringLiteral("ch1"), QStringLiteral("1"), QStringLiteral("1000"), QStringLiteral("0_A"));
    reply(0, QStringLiteral("+235I"));
    EXPECT_EQ(f.Label27.Caption(), QStringLiteral("CH1:  +23.5_℃  In"));
    channel(1, QStringLiteral("ch1"), QStringLiteral("85"), QStringLiteral("1000"), QStringLiteral("0_A"));
    // Sensor 85 would be row 84. The new record does reach row 0, but the read-out keeps +235I
    // from the refresh before.
    reply(0, QStringLiteral("-111L"));
    EXPECT_EQ(g().Temp_Disp_Data, QStringLiteral("+235I"));
}

}  // namespace
