// Control temperatures: the value list, the reply fields and what a cell sends.
#include "settings_ac/temperature_texts.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

using settings_ac::temperatureItems;

TEST(TemperatureTexts, ValueListRunsWarmToColdWithEachValueOnce) {
    const QStringList& items = temperatureItems();
    ASSERT_EQ(items.size(), 751);
    EXPECT_EQ(QSet<QString>(items.begin(), items.end()).size(), 751);
    EXPECT_EQ(items.first(), QStringLiteral("+40.0_℃"));
    EXPECT_EQ(items.last(), QStringLiteral("-50.0_℃"));
    // Each change of step, by the item on either side of it.
    const std::pair<const char*, const char*> neighbours[] = {
        {"+40.0_℃", "+39.5_℃"}, {"+37.5_℃", "+37.0_℃"}, {"+37.0_℃", "+36.8_℃"}, {"+36.2_℃", "+36.0_℃"},
        {"+36.0_℃", "+35.9_℃"}, {"+00.1_℃", "+00.0_℃"}, {"+00.0_℃", "-00.1_℃"}, {"-34.9_℃", "-35.0_℃"},
        {"-35.0_℃", "-35.2_℃"}, {"-35.8_℃", "-36.0_℃"}, {"-36.0_℃", "-36.5_℃"}, {"-45.5_℃", "-46.0_℃"},
        {"-46.0_℃", "-47.0_℃"}, {"-49.0_℃", "-50.0_℃"},
    };
    for (const auto& [a, b] : neighbours) {
        const qsizetype i = items.indexOf(QString::fromUtf8(a));
        // indexOf gives -1 for a text that is not listed, and the lookup of i + 1 would then
        // compare against the first item, so the test stops here instead.
        ASSERT_GE(i, 0) << a;
        EXPECT_EQ(items.value(i + 1), QString::fromUtf8(b)) << a;
    }
    EXPECT_EQ(items.indexOf(QStringLiteral("+35.9_℃")), 12);
    EXPECT_EQ(items.indexOf(QStringLiteral("-35.0_℃")), 721);
    // An item the sending side refused could be picked but not sent, so the whole list is run
    // through temperatureField.
    for (const QString& t : items) EXPECT_TRUE(settings_ac::temperatureField(t).has_value()) << t.toStdString();
}

TEST(TemperatureTexts, ReplyFieldsInTenths) {
    // A field is a sign and three digits in tenths: "-055" becomes -05.5. "+999" lies outside the
    // value list and is still converted, and "-000" keeps its sign. A null text marks a field that
    // must be refused.
    const std::pair<const char*, const char*> cases[] = {
        {"+000", "+00.0_℃"}, {"-055", "-05.5_℃"}, {"+999", "+99.9_℃"}, {"+250", "+25.0_℃"},
        {"+005", "+00.5_℃"}, {"-000", "-00.0_℃"}, {"-500", "-50.0_℃"}, {" 250", nullptr},
        {"+25", nullptr},    {"+2x0", nullptr},   {"025 ", nullptr},   {"", nullptr},
    };
    for (const auto& [field, text] : cases) {
        const auto got = settings_ac::temperatureFromReply(QString::fromLatin1(field));
        if (text)
            EXPECT_EQ(got.value_or("refused"), QString::fromUtf8(text)) << field;
        else
            EXPECT_FALSE(got.has_value()) << field;
    }
}

TEST(TemperatureTexts, ACellSendsItsFirstFiveCharactersOnlyWhenWhole) {
    EXPECT_EQ(settings_ac::temperatureField(QStringLiteral("+25.0_℃")).value_or(""), QStringLiteral("+25.0"));
    EXPECT_EQ(settings_ac::temperatureField(QStringLiteral("-05.5_℃")).value_or(""), QStringLiteral("-05.5"));
    // In order: nothing, no unit, no sign, a comma for the point, the point one place late,
    // another unit, and a trailing blank.
    for (const char* bad : {"", "+25.0", "25.0_℃", "+25,0_℃", "+2.50_℃", "+25.0_C", "+25.0_℃ "})
        EXPECT_FALSE(settings_ac::temperatureField(QString::fromUtf8(bad)).has_value()) << bad;
}

}  // namespace
