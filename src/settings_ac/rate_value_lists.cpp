/*
 * Builds the texts the operator can pick as a control rate and puts them in a list box tied to a
 * grid. rateValueList joins a few fixed items with the percentages and, except for Load, the
 * times; fillRateList adds them in that order and connects list and grid through valueList.
 */
#include "settings_ac/rate_value_lists.h"

#include "core/services.h"
#include "settings_ac/settings_frame.h"

namespace settings_ac {

namespace {

// "02 _%" .. "59 _%"; 47 and 67 have always been spelt "47_ %" and "67_ %"
// in these lists.
QStringList percents(int from, int to = 59) {
    QStringList out;
    for (int p = from; p <= to; ++p)
        out << (p == 47 || p == 67 ? core::two(p) + QStringLiteral("_ %") : core::two(p) + QStringLiteral(" _%"));
    return out;
}

// 1-9 s, 10-95 s by fives, 100 s, 110-175 s by fives: no 105 s, nothing longer.
QStringList times() {
    QStringList out;
    // Each time text is five characters long: in "100_秒" the third digit takes the place of the
    // space in "05 _秒".
    for (int s = 1; s <= 9; ++s) out << core::two(s) + QStringLiteral(" _秒");
    for (int s = 10; s <= 95; s += 5) out << QString::number(s) + QStringLiteral(" _秒");
    out << QStringLiteral("100_秒");
    for (int s = 110; s <= 175; s += 5) out << QString::number(s) + QStringLiteral("_秒");
    return out;
}

}  // namespace

// The times are 9 + 18 + 1 + 14 = 42 items, so Control has 2 + 50 + 42 = 94.
QStringList rateValueList(RateList which) {
    switch (which) {
        case RateList::Control:
            return QStringList{QStringLiteral("休止"), QStringLiteral("連続")} + percents(10) + times();
        case RateList::ForcedStop:
            return QStringList{QStringLiteral("休止"), QStringLiteral("連続")} + percents(2) + times();
        case RateList::Weekday:
            return QStringList{QStringLiteral("00 _%"), QStringLiteral("99 _%")} + percents(10) + times();
        // The explicit end replaces the default of 59, so 67 is reached only here.
        case RateList::Load:
            return QStringList{QStringLiteral("休止")} + percents(10, 80);
    }
    return {};
}

void fillRateList(ui::ListBox& list, ui::Grid& grid, RateList which) {
    for (const QString& item : rateValueList(which)) list.AddItem(item);
    valueList(list, grid);
}

}  // namespace settings_ac
