#pragma once
// The chart of the views: a grid of rows (categories) by series, set one value
// at a time through the current row and column, with a label per row. The data
// it holds is readable, so a test checks values and labels, not pixels.
#include <QString>
#include <QStringList>
#include <vector>

class QObject;
class QChart;
class QChartView;
class QAbstractAxis;
class QValueAxis;
class QBarCategoryAxis;

namespace ui {

class Window;

class Chart {
public:
    enum class Type { Bar, Line };

    Chart(Window& parent, const QString& name, Type type = Type::Bar);
    ~Chart();
    Chart(const Chart&) = delete;
    Chart& operator=(const Chart&) = delete;

    // Rows x series, every value 0. Row labels stay when the row count does
    // not change; otherwise they are emptied.
    void setSize(int rows, int series);
    int RowCount() const { return rows_; }
    int ColumnCount() const { return series_; }

    // Every value at once (row-major, rows x series; missing values are 0)
    // with the row labels, drawn in one go: a view refills its chart this way.
    void setAll(int rows, int series, const std::vector<double>& values, const QStringList& labels);

    // Current point, counted from 1 (a value out of range is ignored).
    int Row() const { return row_; }
    void setRow(int r);
    int Column() const { return col_; }
    void setColumn(int c);

    // Value of the current point; a text counts by its leading number.
    double Data() const { return value(row_, col_); }
    void setData(double v);
    void setData(const QString& text);

    // Label of the current row.
    QString RowLabel() const { return rowLabel(row_); }
    void setRowLabel(const QString& text);

    // Any point or row label, counted from 1; out of range gives 0 / empty.
    double value(int row, int series) const;
    QString rowLabel(int row) const;
    QString seriesLabel(int series) const;
    void setSeriesLabel(int series, const QString& text);

    Type type() const { return type_; }
    void setType(Type t);
    QString Title() const { return title_; }
    void setTitle(const QString& text);
    QString AxisTitle() const { return axisTitle_; }
    void setAxisTitle(const QString& text);

    bool Visible() const;
    void setVisible(bool on);
    void place(int left, int top, int width, int height);
    QChartView* widget() const { return view_; }

private:
    void rebuild();
    void applyLabels();
    void syncPoint(int row, int series);
    void syncRange();
    bool inRange(int r, int s) const { return r >= 1 && r <= rows_ && s >= 1 && s <= series_; }

    QChartView* view_;
    QChart* chart_;
    QBarCategoryAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
    Type type_;
    int rows_ = 0, series_ = 0;
    int row_ = 1, col_ = 1;
    std::vector<double> values_;  // row-major: (row - 1) * series_ + (series - 1)
    QStringList rowLabels_, seriesLabels_;
    QString title_, axisTitle_;
    std::vector<QObject*> qtSeries_;  // QBarSet per series, or QLineSeries per series
};

}  // namespace ui
