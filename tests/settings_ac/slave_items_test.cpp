// The value forms of the slave parameters and which box texts are refused.
#include "settings_ac/slave_items.h"

#include <gtest/gtest.h>

namespace {

using namespace settings_ac;

TEST(SlaveItemsTest, DigitsHalvesAndTwiceRoundHalvesAwayFromZero) {
    EXPECT_EQ(asDigits("5", 4), "0005");
    EXPECT_EQ(asDigits("000.0", 4), "0000");
    // 2.5 is exactly halfway and gives 3; rounding halves to even would give "02".
    EXPECT_EQ(asDigits("2.5", 2), "03");
    // Width only pads: a longer number is not cut, so its length has to be caught by the refusal
    // check instead.
    EXPECT_EQ(asDigits("12345", 4), "12345");
    EXPECT_EQ(asDigits("ab", 4), "ab");
    EXPECT_EQ(asDigits("", 4), "");
    EXPECT_EQ(halfOf("0031", 4), "0016");
    EXPECT_EQ(halfOf("0030", 4), "0015");
    EXPECT_EQ(halfOf("0125", 4), "0063");
    EXPECT_EQ(halfOf("0001", 4), "0001");
    // Empty text counts as zero here, while asDigits leaves it empty.
    EXPECT_EQ(halfOf("", 4), "0000");
    EXPECT_EQ(twiceOf("0015", 4), "0030");
    EXPECT_EQ(twiceOf("x", 4), "0000");
    EXPECT_EQ(twiceOf("", 4), "0000");
}

TEST(SlaveItemsTest, ValuesThatWouldShiftTheFrameAreRefused) {
    struct Case {
        int item;
        QString box;
        bool refused;
    };
    // Items 4 and 9 take two digits, item 12 three: "123" is refused for 4, "1000" for 12. "000.0"
    // passes for item 3 because it rounds to four digits. Item 13 accepts an empty box.
    const Case cases[] = {
        {1, "0030", false}, {1, "abcd", true},  {1, "", true},    {1, "12345", true}, {3, "000.0", false},
        {2, "9999", false}, {4, "5", false},    {4, "123", true}, {9, "5", false},    {9, "123", true},
        {12, "7", false},   {12, "1000", true}, {6, "-5", true},  {6, " ", true},     {13, "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal(slaveItem(c.item), c.box).has_value(), c.refused)
            << c.item << " '" << c.box.toStdString() << "'";
}

TEST(SlaveItemsTest, ItemFilesCarryTwoDigitItemAndChannel) {
    EXPECT_EQ(kokiSetFile("01", 3, 3), QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\KOKI_SET0303.TXT"));
    EXPECT_EQ(kokiSetFile("12", 13, 89), QStringLiteral("C:\\ZRDAT\\ZR1\\GRP12\\KOKI_SET1389.TXT"));
    // The group must have two digits, so ".." cannot lead out of the ZR1 folder; channel 0 gives
    // no path either.
    EXPECT_FALSE(kokiSetFile("1", 3, 3));
    EXPECT_FALSE(kokiSetFile("..", 3, 3));
    EXPECT_FALSE(kokiSetFile("01", 3, 0));
}

}  // namespace
