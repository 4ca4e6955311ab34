// The chart keeps its data readable and hands every value to Qt Charts.
#include "ui/chart.h"

#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

#include "ui/window.h"

namespace {

class W : public ui::Window {
public:
    W() : ui::Window(97, QStringLiteral("図")) {}
};

// Series numbers count from 1 here, as in Chart, while Qt's lists count from 0. A chart with no
// bar series, or a number out of range, gives nullptr, so the caller has to check before using the
// set.
QBarSet* barSet(ui::Chart& c, int series) {
    auto* bars = qobject_cast<QBarSeries*>(c.widget()->chart()->series().value(0));
    return bars ? bars->barSets().value(series - 1) : nullptr;
}

QStringList categories(ui::Chart& c) {
    // The axis is found by its type, since a horizontal axis need not hold categories; with no
    // category axis the list is empty.
    for (QAbstractAxis* a : c.widget()->chart()->axes(Qt::Horizontal))
        if (auto* cat = qobject_cast<QBarCategoryAxis*>(a)) return cat->categories();
    return {};
}

TEST(ChartTest, ValuesAndLabelsGoThroughTheCurrentPointAndReachTheBars) {
    W w;
    ui::Chart c(w, QStringLiteral("MSChart1"));
    c.setSize(20, 1);
    c.setTitle(QStringLiteral("電力計測状態"));
    c.setAxisTitle(QStringLiteral("KW"));
    for (int i = 1; i <= 20; ++i) {
        c.setRow(i);
        // Padded to two digits with zeros, so row 1 becomes T_01 and row 20 T_20.
        c.setRowLabel(QStringLiteral("T_%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    // The column is never set in this test, yet the values are read back from column 1.
    c.setRow(3);
    c.setData(QStringLiteral("12.3"));
    c.setRow(20);
    c.setData(QStringLiteral(" 7.5_kw"));  // leading number counts
    c.setRow(5);
    c.setData(QStringLiteral("abc"));

    EXPECT_DOUBLE_EQ(c.value(3, 1), 12.3);
    EXPECT_DOUBLE_EQ(c.value(20, 1), 7.5);
    // Text with no leading number is stored as 0.
    EXPECT_DOUBLE_EQ(c.value(5, 1), 0.0);
    EXPECT_DOUBLE_EQ(c.value(21, 1), 0.0);  // out of range reads 0
    EXPECT_EQ(c.rowLabel(1), QStringLiteral("T_01"));
    EXPECT_EQ(c.rowLabel(20), QStringLiteral("T_20"));
    EXPECT_EQ(c.Title(), QStringLiteral("電力計測状態"));
    EXPECT_EQ(c.AxisTitle(), QStringLiteral("KW"));

    QBarSet* set = barSet(c, 1);
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->count(), 20);
    // Bars count from 0, so row 3 is bar 2 and row 20 is bar 19.
    EXPECT_DOUBLE_EQ(set->at(2), 12.3);
    EXPECT_DOUBLE_EQ(set->at(19), 7.5);
    EXPECT_EQ(categories(c).value(0), QStringLiteral("T_01"));
    EXPECT_EQ(categories(c).size(), 20);

    // The value axis takes in the largest value.
    auto* y = qobject_cast<QValueAxis*>(c.widget()->chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(y, nullptr);
    // Only bounds are checked, which leaves the axis free to round its range outwards.
    EXPECT_GE(y->max(), 12.3);
    EXPECT_LE(y->min(), 0.0);
}

TEST(ChartTest, ResizingKeepsLabelsOnlyWhenTheRowCountStays) {
    W w;
    ui::Chart c(w, QStringLiteral("MSChart1"));
    c.setSize(3, 2);
    c.setRow(2);
    c.setRowLabel(QStringLiteral("1h"));
    c.setColumn(2);
    c.setData(-4.0);  // negative values are allowed
    EXPECT_DOUBLE_EQ(c.value(2, 2), -4.0);

    // The same shape again clears the values but keeps the labels; the 4 by 1 size further down
    // drops the labels as well.
    c.setSize(3, 2);  // an all-zero array of the same shape
    EXPECT_EQ(c.rowLabel(2), QStringLiteral("1h"));
    EXPECT_DOUBLE_EQ(c.value(2, 2), 0.0);

    c.setSize(4, 1);
    EXPECT_EQ(c.rowLabel(2), QString());
    EXPECT_EQ(c.ColumnCount(), 1);
}

TEST(ChartTest, BlankAndRepeatedLabelsKeepOneCategoryPerRow) {
    W w;
    ui::Chart c(w, QStringLiteral("MSChart1"), ui::Chart::Type::Line);
    c.setSize(6, 2);
    c.setRow(1);
    c.setRowLabel(QStringLiteral("0"));
    c.setRow(3);
    c.setRowLabel(QStringLiteral("1"));
    c.setRow(4);
    c.setData(250.0);
    // Rows 2, 4, 5 and 6 have no label. QBarCategoryAxis does not take the same category twice, so
    // passing the blanks on unchanged would leave fewer than six categories and shift the later
    // labels off their rows.
    EXPECT_EQ(categories(c).size(), 6);
    EXPECT_EQ(c.rowLabel(2), QString());
    auto* line = qobject_cast<QLineSeries*>(c.widget()->chart()->series().value(0));
    ASSERT_NE(line, nullptr);
    // Point 3 is row 4, the row that was given 250.
    EXPECT_DOUBLE_EQ(line->at(3).y(), 250.0);
}

}  // namespace
