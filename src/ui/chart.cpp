/*
 * Shows a table of numbers, rows by series and both counted from 1, as a bar or line chart of Qt
 * Charts. values_ is the master copy, stored row by row, and qtSeries_ holds the matching Qt
 * object for each series. A change of size or type goes through rebuild, which makes series and
 * axes again; other changes are passed to the existing objects. setRow and setColumn move a
 * cursor, and setData and setRowLabel write where it stands.
 */
#include "ui/chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "ui/controls.h"
#include "ui/leading_number.h"
#include "ui/window.h"

namespace ui {

Chart::Chart(Window& parent, const QString& name, Type type) : type_(type) {
    chart_ = new QChart;
    chart_->legend()->hide();
    // The view takes ownership of the chart and itself belongs to the window's body, so the
    // destructor has nothing to delete.
    view_ = new QChartView(chart_, parent.body());
    view_->setObjectName(name);
    view_->setRenderHint(QPainter::Antialiasing);
    // The smallest table at once, so that axes and one series exist before the first call from
    // outside.
    setSize(1, 1);
}

Chart::~Chart() = default;

void Chart::setSize(int rows, int series) {
    rows = std::max(rows, 1);
    series = std::max(series, 1);
    // Row labels survive only if the number of rows stays the same. Series labels are kept, and
    // the values are cleared in any case.
    if (rows != rows_) rowLabels_ = QStringList(rows, QString());
    while (seriesLabels_.size() < series) seriesLabels_.append(QString());
    rows_ = rows;
    series_ = series;
    values_.assign(static_cast<size_t>(rows) * series, 0.0);
    // The cursor is pulled back into the new table, since setData uses it without a check.
    row_ = std::min(row_, rows_);
    col_ = std::min(col_, series_);
    rebuild();
}

void Chart::setAll(int rows, int series, const std::vector<double>& values, const QStringList& labels) {
    rows = std::max(rows, 1);
    series = std::max(series, 1);
    // Compared before the members are overwritten; afterwards the two shapes would always look
    // equal.
    const bool sameShape = rows == rows_ && series == series_;
    rows_ = rows;
    series_ = series;
    while (seriesLabels_.size() < series_) seriesLabels_.append(QString());
    values_.assign(static_cast<size_t>(rows_) * series_, 0.0);
    // Values come row by row: with two series, row 2 starts at index 2. Missing ones stay 0 and
    // surplus ones are ignored.
    std::copy_n(values.begin(), std::min(values.size(), values_.size()), values_.begin());
    rowLabels_ = labels.mid(0, rows_);
    while (rowLabels_.size() < rows_) rowLabels_.append(QString());
    row_ = std::min(row_, rows_);
    col_ = std::min(col_, series_);
    if (!sameShape) {
        rebuild();
        return;
    }
    // Same shape: the points and labels change in place, so the axes and
    // their items are not made again (the costly part of a refill).
    for (int s = 1; s <= series_; ++s) {
        // The object is a bar set or a line, depending on the type; the cast that doesn't fit
        // gives null and its branch is skipped.
        QObject* o = qtSeries_[s - 1];
        if (auto* set = qobject_cast<QBarSet*>(o)) {
            QList<qreal> v;
            for (int r = 1; r <= rows_; ++r) v.append(value(r, s));
            set->remove(0, set->count());
            set->append(v);
        }
        if (auto* line = qobject_cast<QLineSeries*>(o)) {
            QList<QPointF> pts;
            // x is the row less 1, because the category axis has its first category at 0.
            for (int r = 1; r <= rows_; ++r) pts.append(QPointF(r - 1, value(r, s)));
            line->replace(pts);
        }
    }
    applyLabels();
    syncRange();
}

void Chart::setRow(int r) {
    // A row outside the table leaves the cursor where it was; setColumn does the same.
    if (r >= 1 && r <= rows_) row_ = r;
}

void Chart::setColumn(int c) {
    if (c >= 1 && c <= series_) col_ = c;
}

void Chart::setData(double v) {
    // Row 3 of series 2 in a table of four series is index 2 * 4 + 1 = 9.
    values_[static_cast<size_t>(row_ - 1) * series_ + (col_ - 1)] = v;
    syncPoint(row_, col_);
    syncRange();
}

void Chart::setData(const QString& text) { setData(leadingNumber(text)); }

void Chart::setRowLabel(const QString& text) {
    rowLabels_[row_ - 1] = text;
    applyLabels();
}

void Chart::applyLabels() {
    // Categories must be unique on the axis: blanks or repeats get invisible
    // zero-width marks so that every row keeps its own place.
    QStringList shown;
    // Two blank rows become one mark and two marks; a second "A" becomes "A" with one mark.
    // rowLabels_ keeps the text as given.
    for (int r = 0; r < rows_; ++r) {
        QString s = rowLabels_[r];
        if (s.isEmpty()) s = QChar(0x200B);
        while (shown.contains(s)) s += QChar(0x200B);
        shown.append(s);
    }
    if (axisX_) {
        // The same labels again (a refill of the same shape) cost a relayout
        // of the axis for nothing.
        if (axisX_->categories() != shown) axisX_->setCategories(shown);
        // Many labelled rows: labels stand upright so that each stays
        // readable. A day of half hours labels every other row: those labels
        // lie flat and reach into the blank neighbours rather than be cut to
        // "..." (upright, the first row's column at the axis's start is too
        // narrow for its label and Qt leaves it out).
        bool everyRow = false;
        // Stops at the first pair of neighbouring rows that both have a label; one such pair is
        // enough to count as labelled throughout.
        for (int r = 1; r < rows_ && !everyRow; ++r)
            everyRow = !rowLabels_[r - 1].isEmpty() && !rowLabels_[r].isEmpty();
        // Up to 12 rows lie flat in any case. With 48 half hours the labels stay whole, since
        // cutting is allowed only up to 24 rows.
        axisX_->setLabelsAngle(rows_ > 12 && everyRow ? -90 : 0);
        axisX_->setTruncateLabels(rows_ <= 24);
    }
}

double Chart::value(int row, int series) const {
    // Outside the table the value is 0, not an error.
    if (!inRange(row, series)) return 0.0;
    return values_[static_cast<size_t>(row - 1) * series_ + (series - 1)];
}

QString Chart::rowLabel(int row) const {
    if (row < 1 || row > rows_) return {};
    return rowLabels_[row - 1];
}

QString Chart::seriesLabel(int series) const {
    if (series < 1 || series > series_) return {};
    return seriesLabels_[series - 1];
}

void Chart::setSeriesLabel(int series, const QString& text) {
    if (series < 1 || series > series_) return;
    seriesLabels_[series - 1] = text;
    QObject* o = qtSeries_[series - 1];
    if (auto* set = qobject_cast<QBarSet*>(o)) set->setLabel(text);
    if (auto* line = qobject_cast<QLineSeries*>(o)) line->setName(text);
}

void Chart::setType(Type t) {
    if (t == type_) return;
    type_ = t;
    rebuild();
}

void Chart::setTitle(const QString& text) {
    title_ = text;
    chart_->setTitle(text);
}

void Chart::setAxisTitle(const QString& text) {
    // Kept as well as shown, because rebuild makes a new value axis and needs the text again. The
    // chart's own title isn't affected by a rebuild.
    axisTitle_ = text;
    if (axisY_) axisY_->setTitleText(text);
}

// Asks whether the chart would show if its parent did, so the answer holds even while the window
// itself is hidden.
bool Chart::Visible() const { return view_->isVisibleTo(view_->parentWidget()); }

void Chart::setVisible(bool on) { view_->setVisible(on); }

void Chart::place(int left, int top, int width, int height) { placeWidget(view_, left, top, width, height); }

void Chart::rebuild() {
    // This deletes the series, bar sets included, so the pointers in qtSeries_ are dead until it
    // is cleared below and mustn't be used in between.
    chart_->removeAllSeries();
    for (QAbstractAxis* a : chart_->axes()) {
        // removeAxis hands the axis back to the caller, which is why it is deleted here.
        chart_->removeAxis(a);
        delete a;
    }
    qtSeries_.clear();
    axisX_ = new QBarCategoryAxis;
    axisY_ = new QValueAxis;
    axisY_->setTitleText(axisTitle_);
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    if (type_ == Type::Bar) {
        auto* bars = new QBarSeries;
        for (int s = 1; s <= series_; ++s) {
            auto* set = new QBarSet(seriesLabels_[s - 1]);
            for (int r = 1; r <= rows_; ++r) set->append(value(r, s));
            bars->append(set);
            qtSeries_.push_back(set);
        }
        // The series has to be in the chart before it can be attached to an axis, and the axes
        // were added above for the same reason.
        chart_->addSeries(bars);
        bars->attachAxis(axisX_);
        bars->attachAxis(axisY_);
    } else {
        for (int s = 1; s <= series_; ++s) {
            auto* line = new QLineSeries;
            line->setName(seriesLabels_[s - 1]);
            for (int r = 1; r <= rows_; ++r) line->append(r - 1, value(r, s));
            chart_->addSeries(line);
            line->attachAxis(axisX_);
            line->attachAxis(axisY_);
            qtSeries_.push_back(line);
        }
    }
    // Last, since both need the new axes. A fresh category axis is empty, so the labels are set in
    // full.
    applyLabels();
    syncRange();
}

void Chart::syncPoint(int row, int series) {
    QObject* o = qtSeries_[series - 1];
    const double v = value(row, series);
    // Qt counts the points from 0, the table from 1.
    if (auto* set = qobject_cast<QBarSet*>(o)) set->replace(row - 1, v);
    if (auto* line = qobject_cast<QLineSeries*>(o)) line->replace(row - 1, row - 1, v);
}

void Chart::syncRange() {
    // Starting at 0 keeps the zero line in the range: values from 3 to 7 give 0 to 7, and values
    // from -5 to -2 give -5 to 0.
    double lo = 0.0, hi = 0.0;
    for (double v : values_) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // Happens when all values are 0; the axis then runs from 0 to 1 instead of having no height.
    if (hi <= lo) hi = lo + 1.0;
    axisY_->setRange(lo, hi);
    // Widens the range to round tick values, so the ends may lie beyond lo and hi.
    axisY_->applyNiceNumbers();
}

}  // namespace ui
