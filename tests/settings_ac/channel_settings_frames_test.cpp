// The data that the ON/OFF, weekday, band and temperature writes send, from
// full and partial grids.
#include "settings_ac/channel_settings_frames.h"

#include <gtest/gtest.h>

namespace {

using namespace settings_ac;

// Passes lists of cell texts straight to the data builders for the weekday, season, time-band and
// temperature grids, with no window or port involved. A complete grid has to come back as
// fixed-width fields in cell order. A grid with an unusable cell has to come back as the index of
// that cell, with no data.
QStringList repeat(const char* text, int n) {
    QStringList out;
    for (int i = 0; i < n; ++i) out << QString::fromUtf8(text);
    return out;
}

TEST(ChannelSettingsFrames, WeekdayWordsKeepSevenFieldsAndFlagOnlyExecute) {
    // Only the exact word 実行 gives a 1, so the empty fourth cell and the cut-off 実 in the fifth
    // give 0. weekdayLine writes both as 解除, which keeps two characters a day and 14 in all.
    const QStringList days = {"実行", "実行", "解除", "", "実", "解除", "実行"};
    EXPECT_EQ(HSW_Data(days), QStringLiteral("1100001"));
    const QString line = weekdayLine(days);
    EXPECT_EQ(line, QStringLiteral("実行実行解除解除解除解除実行"));
    EXPECT_EQ(line.size(), 14);
    EXPECT_EQ(HSW_Data(repeat("", 7)), QStringLiteral("0000000"));
    EXPECT_EQ(weekdayLine(repeat("", 7)), QStringLiteral("解除").repeated(7));
}

TEST(ChannelSettingsFrames, FullBandGridsSendTwoDigitsPerField) {
    // 00月 00日 and 02月 31日 are accepted, so a day is not checked against its month; month 13 is
    // refused in the partial-cell test.
    const QStringList seasons = {"04月 01日", "09月 30日", "10月 01日", "03月 31日",
                                 "00月 00日", "00月 00日", "02月 31日", "12月 31日"};
    const Payload sn = SNW_Data(seasons);
    ASSERT_TRUE(sn.ok());
    EXPECT_EQ(sn.data, QStringLiteral("04010930100103310000000002311231"));

    QStringList bands;
    for (int r = 0; r < 16; ++r)
        bands << QStringLiteral("%1時 00分").arg(r, 2, 10, QLatin1Char('0'))
              << QStringLiteral("%1時 59分").arg(r + 1, 2, 10, QLatin1Char('0'));
    const Payload zn = ZNW_Data(bands);
    ASSERT_TRUE(zn.ok());
    EXPECT_EQ(zn.data.size(), 128);
    EXPECT_EQ(zn.data.left(16), QStringLiteral("0000015901000259"));
    EXPECT_EQ(zn.data.right(8), QStringLiteral("15001659"));

    const QStringList temps = {"+25.0_℃", "+18.5_℃", "-05.5_℃", "-10.0_℃", "+00.0_℃", "-00.1_℃", "+40.0_℃", "-50.0_℃"};
    const Payload tm = TMW_Data(temps);
    ASSERT_TRUE(tm.ok());
    EXPECT_EQ(tm.data, QStringLiteral("+25.0+18.5-05.5-10.0+00.0-00.1+40.0-50.0"));
}

TEST(ChannelSettingsFrames, APartialCellIsNamedAndNothingIsBuilt) {
    QStringList seasons = repeat("04月 01日", 8);
    seasons[5] = QStringLiteral("10月 ");
    EXPECT_EQ(SNW_Data(seasons).badCell, 5);
    seasons[5] = QStringLiteral("13月 01日");
    EXPECT_EQ(SNW_Data(seasons).badCell, 5);

    QStringList bands = repeat("08時 30分", 32);
    bands[31] = QString();
    EXPECT_EQ(ZNW_Data(bands).badCell, 31);
    // Cells 0 and 31 are now both bad, and the lower index is the one reported.
    bands[0] = QStringLiteral("30分");
    EXPECT_EQ(ZNW_Data(bands).badCell, 0);
    EXPECT_TRUE(ZNW_Data(bands).data.isEmpty());

    QStringList temps = repeat("+25.0_℃", 8);
    temps[3] = QString();
    EXPECT_EQ(TMW_Data(temps).badCell, 3);
}

}  // namespace
