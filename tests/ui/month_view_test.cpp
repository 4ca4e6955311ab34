// The month calendar tells the operator's clicks from values set by code.
#include "ui/month_view.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>

#include "ui/window.h"

namespace {

class W : public ui::Window {
public:
    W() : ui::Window(97, QStringLiteral("暦")) {}
};

TEST(MonthViewTest, OnlyTheOperatorsClickRaisesDateClick) {
    W w;
    ui::MonthView m(w, QStringLiteral("MonthView1"));
    std::vector<QDate> clicks;
    m.onDateClick = [&](const QDate& d) { clicks.push_back(d); };

    m.setValue(QDate(2024, 5, 15));
    EXPECT_EQ(m.Value(), QDate(2024, 5, 15));
    EXPECT_TRUE(clicks.empty());

    // What Qt raises on a mouse click in the calendar.
    emit m.widget()->clicked(QDate(2024, 5, 12));
    m.click(QDate(2024, 2, 29));
    EXPECT_EQ(clicks, (std::vector<QDate>{QDate(2024, 5, 12), QDate(2024, 2, 29)}));
    EXPECT_EQ(m.Value(), QDate(2024, 2, 29));
}

}  // namespace
