// What the register button makes of the cells it stores and sends.
#include "settings_ac/register_rules.h"

#include <gtest/gtest.h>

namespace {

using settings_ac::controlNumber;
using settings_ac::correctionValue;
using settings_ac::fanCurrent;
using settings_ac::skipFlag;

TEST(RegisterRulesTest, EachRuleOverItsEdges) {
    struct Case {
        // The three rules share one signature, so a plain function pointer can select them.
        // controlNumber can refuse a cell and has a test of its own.
        QString (*rule)(const QString&);
        const char* name;
        QString cell, expected;
    };
    // A correction is kept strictly between 200 and 2900, otherwise it becomes 1000; a kept cell
    // stays as typed, even with trailing letters. A fan current must start with a digit, and the
    // suffix is not doubled. For the skip flag 0.6 gives 1 but 2 gives 0, so neither cutting off
    // decimals nor a test for non-zero would pass.
    const Case cases[] = {
        {correctionValue, "correction", "200", "1000"},
        {correctionValue, "correction", "201", "201"},
        {correctionValue, "correction", "2899", "2899"},
        {correctionValue, "correction", "2900", "1000"},
        {correctionValue, "correction", "", "1000"},
        {correctionValue, "correction", "abc", "1000"},
        {correctionValue, "correction", "1050abc", "1050abc"},
        {correctionValue, "correction", " 950", " 950"},
        {fanCurrent, "fan", "", "0_A"},
        {fanCurrent, "fan", "12", "12_A"},
        {fanCurrent, "fan", "12_A", "12_A"},
        {fanCurrent, "fan", "_A", "0_A"},
        {fanCurrent, "fan", "A_A", "0_A"},
        {fanCurrent, "fan", " 3_A", "0_A"},
        {fanCurrent, "fan", "3.5", "3.5_A"},
        {skipFlag, "skip", "", "0"},
        {skipFlag, "skip", "2", "0"},
        {skipFlag, "skip", "x", "0"},
        {skipFlag, "skip", "ON", "0"},
        {skipFlag, "skip", "1", "1"},
        {skipFlag, "skip", "0", "0"},
        {skipFlag, "skip", " 1", "1"},
        {skipFlag, "skip", "0.6", "1"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.rule(c.cell), c.expected) << c.name << " '" << c.cell.toStdString() << "'";
}

TEST(RegisterRulesTest, ControlNumberTravelsAsTwoDigitsOrIsRefused) {
    // An empty pair of braces is an empty optional, meaning the cell is refused. An empty cell is
    // still accepted as 00. Trailing letters are refused here, unlike in the correction rule, and
    // 100 would need a third digit.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"", "00"},  {"0", "00"}, {"7", "07"}, {"07", "07"}, {"99", "99"},
        {"100", {}}, {"-1", {}},  {"ab", {}},  {"7a", {}},   {"1\t2", {}},
    };
    for (const auto& [cell, expected] : cases) EXPECT_EQ(controlNumber(cell), expected) << cell.toStdString();
}

}  // namespace
