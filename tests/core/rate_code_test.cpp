// The control-rate code: cell text to code and back, on one table.
#include "core/rate_code.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace {

using core::decodeContRate;
using core::encodeContRate;

// The texts the settings windows offer in their value lists.
QStringList valueList() {
    // The parts add up to 94 texts: 2 words, 50 percent values, 9 + 18 + 1 + 14 values in seconds.
    // The list goes from 100 to 110 seconds, so 105 is not offered although the code has a place
    // for it.
    QStringList l{QStringLiteral("休止"), QStringLiteral("連続")};
    for (int p = 10; p <= 59; ++p)
        l << (p == 47 ? QStringLiteral("47_ %") : QString::number(p) + QStringLiteral(" _%"));
    for (int s = 1; s <= 9; ++s) l << QStringLiteral("0%1 _秒").arg(s);
    for (int s = 10; s <= 95; s += 5) l << QString::number(s) + QStringLiteral(" _秒");
    l << QStringLiteral("100_秒");
    for (int s = 110; s <= 175; s += 5) l << QString::number(s) + QStringLiteral("_秒");
    return l;
}

// Percent values and seconds up to 9 are their own code. From 10 seconds on the code is 58 plus
// the seconds divided by 5, rounded: 100 gives 58 + 20 = 78, 12 gives 60 and 13 gives 61.
TEST(RateCode, EncodesCellTexts) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"休止", "00"},
        {"連続", "99"},
        {"05 _秒", "05"},
        {"05 _%", "05"},
        {"00 _%", "00"},
        {"99 _%", "99"},
        {"01 _秒", "01"},
        {"10 _秒", "60"},
        {"15 _秒", "61"},
        {"95 _秒", "77"},
        {"100_秒", "78"},
        {"105_秒", "79"},
        {"110_秒", "80"},
        {"175_秒", "93"},
        {"200_秒", "98"},
        {"12 _秒", "60"},
        {"13 _秒", "61"},
        {"10 _%", "10"},
        {"35 _%", "35"},
        {"59 _%", "59"},
        {"47_ %", "47"},
        {"80 _%", "80"},
        // No number but a unit counts 0.
        {"xx _%", "00"},
    };
    for (const auto& [text, code] : cases) {
        const auto got = encodeContRate(text);
        // ASSERT and not EXPECT, because the next line reads the optional and must not run when it
        // is empty.
        ASSERT_TRUE(got.has_value()) << text.toStdString();
        EXPECT_EQ(*got, code) << text.toStdString();
    }
}

// A code has exactly two digits. 100 percent would need three, 250 seconds would be 58 + 50 = 108,
// and a text without a unit that is not one of the two words has no code at all.
TEST(RateCode, TextsWithoutATwoDigitCodeAreRefused) {
    for (const QString& text : {QString(), QStringLiteral("abc"), QStringLiteral("休"), QStringLiteral("100_%"),
                                QStringLiteral("250_秒"), QStringLiteral("-5 _%"), QStringLiteral("  ")})
        EXPECT_FALSE(encodeContRate(text).has_value()) << text.toStdString();
}

TEST(RateCode, DecodesCodes) {
    struct Case {
        const char* code;
        // weekday turns the words for 00 and 99 into percent texts, and percent reads codes 01..09
        // as percent instead of seconds. No case sets both.
        bool weekday, percent;
        const char* text;
    };
    // From 60 on the seconds are (code - 58) * 5 in all three tables, so 61 gives 15. Values of
    // three digits are written without the space before the underscore. An empty code still gets a
    // unit, which differs between the tables.
    const Case cases[] = {
        {"00", false, false, "休止"},   {"00", true, false, "00 _%"},   {"00", false, true, "休止"},
        {"99", false, false, "連続"},   {"99", true, false, "99 _%"},   {"99", false, true, "連続"},
        {"05", false, false, "05 _秒"}, {"05", false, true, "05 _%"},   {"05", true, false, "05 _秒"},
        {"35", false, false, "35 _%"},  {"60", false, false, "10 _秒"}, {"61", false, false, "15 _秒"},
        {"61", false, true, "15 _秒"},  {"77", false, false, "95 _秒"}, {"78", false, false, "100_秒"},
        {"78", false, true, "100_秒"},  {"79", false, false, "105_秒"}, {"98", false, false, "200_秒"},
        {"", false, false, " _秒"},     {"", false, true, " _%"},       {"", true, false, " _%"},
        {"01", false, false, "01 _秒"}, {"09", false, false, "09 _秒"}, {"10", false, false, "10 _%"},
        {"59", false, false, "59 _%"},  {"93", false, false, "175_秒"}, {"01", false, true, "01 _%"},
        {"09", false, true, "09 _%"},   {"10", false, true, "10 _%"},   {"59", false, true, "59 _%"},
        {"60", false, true, "10 _秒"},  {"98", false, true, "200_秒"},  {"01", true, false, "01 _秒"},
        {"60", true, false, "10 _秒"},  {"79", true, false, "105_秒"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeContRate(QString::fromUtf8(c.code), c.weekday, c.percent), QString::fromUtf8(c.text))
            << c.code << " weekday=" << c.weekday << " percent=" << c.percent;
}

TEST(RateCode, EveryCodeSurvivesDecodeAndEncode) {
    // A read followed by an unchanged write sends back what was read, in the
    // plain, the weekday and the percent table alike.
    struct Table {
        const char* name;
        bool weekday, percent;
    };
    for (const Table& t : {Table{"plain", false, false}, Table{"weekday", true, false}, Table{"percent", false, true}})
        for (int n = 0; n <= 99; ++n) {
            // Padded to two digits, since the encoder returns 05 and not 5.
            const QString code = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            // A refused text turns into none, which equals no code, so the comparison fails
            // without reading an empty optional.
            EXPECT_EQ(encodeContRate(decodeContRate(code, t.weekday, t.percent)).value_or("none"), code)
                << t.name << " " << n;
        }
}

TEST(RateCode, EveryValueListTextEncodesAndComesBackAsShown) {
    const QStringList list = valueList();
    // Guards the helper itself: an item lost from valueList() would otherwise go untested
    // unnoticed.
    ASSERT_EQ(list.size(), 94);
    for (const QString& text : list) {
        const auto code = encodeContRate(text);
        ASSERT_TRUE(code.has_value()) << text.toStdString();
        const QString back = decodeContRate(*code, false, false);
        // "47_ %" is the one list item spelt otherwise than the decoder writes it.
        EXPECT_EQ(back, text == QStringLiteral("47_ %") ? QStringLiteral("47 _%") : text) << text.toStdString();
    }
}

TEST(RateCode, WorkGlobalsCarryTheConversion) {
    testkit::TestApp t;
    auto& g = t.g();
    // The encoder takes number and unit from two globals and puts the code back into Cont_Rate,
    // overwriting the number. Here 100 seconds become 78.
    g.Cont_Rate = QStringLiteral("100");
    g.Cont_Rate_Unit = QStringLiteral("秒");
    EXPECT_TRUE(core::Encode_Cont_Rate(t.app()));
    EXPECT_EQ(g.Cont_Rate, QStringLiteral("78"));

    g.Cont_Rate = QString();
    g.Cont_Rate_Unit = QString();
    // Without a number and a unit the call reports failure, and Cont_Rate stays empty instead of
    // getting a code.
    EXPECT_FALSE(core::Encode_Cont_Rate(t.app()));
    EXPECT_EQ(g.Cont_Rate, QString());

    // HC selects the weekday table, so 00 comes back as a percent text and not as the word for
    // off.
    g.Rcv_Sub = QStringLiteral("HC");
    g.Cont_Rate_Pct = QStringLiteral("0");
    g.Cont_Rate = QStringLiteral("00");
    core::Decode_Cont_Rate(t.app());
    EXPECT_EQ(g.Cont_Rate, QStringLiteral("00 _%"));
    // With AC the table follows Cont_Rate_Pct: 1 makes 05 a percent value, where the plain table
    // would give seconds.
    g.Rcv_Sub = QStringLiteral("AC");
    g.Cont_Rate_Pct = QStringLiteral("1");
    g.Cont_Rate = QStringLiteral("05");
    core::Decode_Cont_Rate(t.app());
    EXPECT_EQ(g.Cont_Rate, QStringLiteral("05 _%"));
}

}  // namespace
