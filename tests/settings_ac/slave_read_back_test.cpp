// The "FNHN" reply as the boxes show it.
#include "settings_ac/slave_read_back.h"

#include <gtest/gtest.h>

namespace {

using settings_ac::readBack;

TEST(SlaveReadBackTest, EveryPlaceConvertedAsItsBoxShowsIt) {
    const QString body = QStringLiteral(
        "FNHN"
        "0015"   // 1st start, halved by the slave
        "0120"   // 2nd start
        "00ab"   // feed back, as received
        "0005"   // defrost start
        "0012"   // defrost recovery
        "0034"   // CT level
        "0200"   // check value
        "0007"   // hidden data
        "45"     // normal percentage
        "90"     // limit percentage
        "05"     // sensor number
        "1000"   // divisor
        "0950"   // multiplier
        "0100"   // adjustment
        "1"      // alternating mode
        "XYZ");  // past the layout: ignored
    const auto rb = readBack(body);
    const std::map<int, QString> expected = {{8, "0030"},  {2, "0240"}, {1, "00ab"}, {4, "05"}, {5, "12"},
                                             {3, "0034"},  {6, "0200"}, {7, "0007"}, {9, "05"}, {10, "1000"},
                                             {11, "0950"}, {12, "100"}, {13, "ON"}};
    EXPECT_EQ(rb.items, expected);
    EXPECT_EQ(rb.normalPct, "45_%");
    EXPECT_EQ(rb.limitPct, "90_%");
    EXPECT_EQ(readBack(body.left(54)).items.at(13), "OFF");
    EXPECT_EQ(readBack(QString(body).replace(54, 1, u'0')).items.at(13), "OFF");
}

TEST(SlaveReadBackTest, AShortReplyGivesTheDefaultsOfMissingFields) {
    const auto rb = readBack(QStringLiteral("FNHN0015012"));
    EXPECT_EQ(rb.items.at(8), "0030");
    EXPECT_EQ(rb.items.at(2), "0024");  // "012" is what there is
    EXPECT_EQ(rb.items.at(1), "");
    EXPECT_EQ(rb.items.at(4), "");
    EXPECT_EQ(rb.items.at(12), "");
    EXPECT_EQ(rb.items.at(13), "OFF");
    EXPECT_EQ(rb.normalPct, "_%");
    const auto none = readBack(QStringLiteral("FNHN"));
    EXPECT_EQ(none.items.at(8), "0000");
    EXPECT_EQ(none.items.at(2), "0000");
}

}  // namespace
