// The text and number rules, table by table.
#include <gtest/gtest.h>

#include "core/text.h"

namespace {

// Leading blanks are skipped and reading stops at the first character that cannot continue the
// number, so "1.2.3" gives 1.2. Text that does not start with a number, a quote or a lone sign
// included, gives 0.
TEST(TextRulesTest, NumericValueOfAText) {
    const struct {
        const char* in;
        double out;
    } cases[] = {{"", 0},      {"  12", 12},   {"12ab", 12},  {"ab12", 0}, {"0.5", 0.5}, {"-3", -3},
                 {"\"12\"", 0}, {"00015", 15}, {" 7.25x", 7.25}, {"+", 0},  {"1.2.3", 1.2}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(core::val(QString::fromUtf8(c.in)), c.out) << c.in;
}

// Only an exact half goes to the even side: 2.5 gives 2 and 3.5 gives 4, while 2.4999 and 12.51 go
// to the nearest whole number.
TEST(TextRulesTest, HalvesGoToTheEvenNeighbour) {
    const struct {
        double in;
        long long out;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2}, {7.0, 7}, {12.51, 13}};
    for (const auto& c : cases) EXPECT_EQ(core::cint(c.in), c.out) << c.in;
}

// Each 0 in a pattern is a minimum digit, so "00" pads 7 to 07 but leaves 123 whole; # pads
// nothing. Text that is not a number, such as "O5" with a letter O, comes back unchanged.
TEST(TextRulesTest, Formats) {
    const struct {
        const char* text;
        const char* pattern;
        const char* out;
    } cases[] = {
        {"01500", "####0", "1500"}, {"00000", "####0", "0"}, {"05", "#0", "5"},   {"00", "#0", "0"},
        {"ab", "#0", "ab"},         {"", "####0", ""},       {"7", "00", "07"},   {"123", "00", "123"},
        {"1500", "00000", "01500"}, {"1.5", "#0", "2"},      {"12.34", "0.0", "12.3"}, {"O5", "#0", "O5"},
        {" 15", "#0", "15"},        {"0", "00000", "00000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::formatText(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), QString::fromUtf8(c.out))
            << c.text << " " << c.pattern;
}

TEST(TextRulesTest, MidIsOneBasedAndSafeBeyondTheEnd) {
    const QString s = QStringLiteral("\"0150001800\"");
    EXPECT_EQ(core::mid(s, 2, 5), QStringLiteral("01500"));
    // The text has 12 characters, so from position 11 only two of the five asked for are left.
    EXPECT_EQ(core::mid(s, 11, 5), QStringLiteral("0\""));
    EXPECT_EQ(core::mid(s, 40, 2), QString());
    EXPECT_EQ(core::mid(s, 0, 2), QString());
}

TEST(TextRulesTest, DigitChecksAndTwoDigitForms) {
    EXPECT_TRUE(core::isDigits(QStringLiteral("07"), 2));
    EXPECT_FALSE(core::isDigits(QStringLiteral("7"), 2));
    EXPECT_FALSE(core::isDigits(QStringLiteral("0a"), 2));
    EXPECT_FALSE(core::isDigits(QStringLiteral("１２"), 2));  // full-width digits are not digits of a path
    EXPECT_EQ(core::two(3), QStringLiteral("03"));
    EXPECT_EQ(core::two(90), QStringLiteral("90"));
}

}  // namespace
