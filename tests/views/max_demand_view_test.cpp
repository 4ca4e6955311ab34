// The maximum demand window shows the archived maxima of the month it is set to.
#include <gtest/gtest.h>

#include "core/services.h"
#include "views/max_demand_request.h"
#include "views/max_demand_view.h"
#include "views_support.h"

namespace {

using views::Form10;
using viewtest::maxLine;

class MaxDemandViewTest : public testkit::AppTest {
protected:
    void SetUp() override { t.setNow(QDateTime(QDate(2026, 5, 15), QTime(9, 0, 0))); }
    void month(int yy, int mm, int days) {
        QStringList lines;
        for (int d = 1; d <= days; ++d) lines << maxLine(yy, mm, d, QStringLiteral("13:30"), 1000 + d);
        t.writeRaw(views::maxDemandFile(core::two(yy), core::two(mm)), viewtest::crlf(lines));
    }
};

TEST_F(MaxDemandViewTest, OpensOnThePcMonthWithItsListsSelected) {
    month(26, 5, 14);
    auto& w = app().forms.show<Form10>();
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("26年 05月"));
    EXPECT_EQ(w.List1.List(w.List1.ListIndex()), QStringLiteral("2026"));
    EXPECT_EQ(w.List2.List(w.List2.ListIndex()), QStringLiteral(" 05_月"));
    EXPECT_EQ(w.List1.ListCount(), 36);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 1), QStringLiteral("05/01"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 14), QStringLiteral("101.4kw"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 14), QStringLiteral("13:30"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 0), QStringLiteral("最大電力値"));
    // Days without a line: empty, their day labels gone too, points at 0.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 15), QString());
    EXPECT_DOUBLE_EQ(w.MSChart1.value(14, 1), 1014.0);
    EXPECT_DOUBLE_EQ(w.MSChart1.value(15, 1), 0.0);
    EXPECT_EQ(w.MSChart1.rowLabel(31), QStringLiteral("31"));
    EXPECT_EQ(w.MSFlexGrid1.Row(), 1);
    testkit::snap(w.widget(), QStringLiteral("form10_month"));
}

TEST_F(MaxDemandViewTest, YearPickKeepsTheMonthMonthPickKeepsTheYear) {
    month(28, 2, 29);
    month(28, 3, 40);  // a file longer than a month: 31 lines read
    auto& w = app().forms.show<Form10>();
    w.List1.setListIndex(18);  // 2028
    EXPECT_EQ(w.viewYY, QStringLiteral("28"));
    EXPECT_EQ(w.viewMM, QStringLiteral("05"));
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("28年 05月"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 1), QString());  // no file: empty
    w.List2.setListIndex(1);
    EXPECT_EQ(w.viewYY, QStringLiteral("28"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 29), QStringLiteral("02/29"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 30), QString());
    w.List2.setListIndex(2);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 31), QStringLiteral("03/31"));
    EXPECT_DOUBLE_EQ(w.MSChart1.value(31, 1), 1031.0);
    EXPECT_TRUE(t.dialogs().prompts.empty());
}

TEST_F(MaxDemandViewTest, ShowMonthFillsAnOpenWindowAndNeverOpensOne) {
    app().entries.call("Show_MAXDMD_Month");
    EXPECT_FALSE(app().forms.loaded<Form10>());
    auto& w = app().forms.show<Form10>();
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 1), QString());
    month(26, 5, 3);
    app().entries.call("Show_MAXDMD_Month");
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 3), QStringLiteral("05/03"));
}

TEST(MaxDemandRequestTest, MonthLengthsAndYearKind) {
    const struct {
        const char *yy, *mm;
        int days;
        const char* body;
    } cases[] = {{"28", "02", 29, "MXD12802"}, {"27", "02", 28, "MXD02702"}, {"00", "02", 29, "MXD10002"},
                 {"26", "04", 30, "MXD02604"}, {"26", "12", 31, "MXD02612"}};
    for (const auto& c : cases) {
        EXPECT_EQ(views::monthDays(QString(c.yy).toInt(), QString(c.mm).toInt()), c.days) << c.body;
        EXPECT_EQ(views::mxdBody(QString::fromLatin1(c.yy), QString::fromLatin1(c.mm)), QString::fromLatin1(c.body));
    }
    EXPECT_EQ(views::maxDemandFile(QStringLiteral("2"), QStringLiteral("05")), QString());
}

}  // namespace
