#include "ui/grid.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

#include "ui/controls.h"
#include "ui/twips.h"
#include "ui/window.h"

namespace ui {

namespace {
constexpr int kCustomColour = Qt::UserRole + 1;

Qt::Alignment toQt(Align a) {
    switch (a) {
        case Align::Left: return Qt::AlignLeft | Qt::AlignVCenter;
        case Align::LeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
        case Align::Center: return Qt::AlignCenter;
        case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
        case Align::General: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// A TAB inside a cell's text shows as a blank (a tab stop would push the rest
// out of a narrow cell); the text itself keeps it.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override {
        QString s = QStyledItemDelegate::displayText(value, locale);
        s.replace(u'\t', u' ');
        return s;
    }
};
}  // namespace

Grid::Grid(Window& parent, const QString& name, int rows, int cols, int fixedRows, int fixedCols)
    : rows_(rows), cols_(cols), fixedRows_(fixedRows), fixedCols_(fixedCols),
      row_(std::min(fixedRows, rows - 1)), col_(std::min(fixedCols, cols - 1)), rowSel_(row_), colSel_(col_),
      colAlign_(cols, Align::General), fixedAlign_(cols, Align::General), fixedAlignSet_(cols, false) {
    w_ = new QTableWidget(rows, cols, parent.body());
    w_->setObjectName(name);
    w_->horizontalHeader()->hide();
    w_->verticalHeader()->hide();
    w_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    w_->setWordWrap(false);
    w_->setItemDelegate(new CellDelegate(w_));
    {
        // Nothing shows the new table yet: its items go in unannounced.
        const QSignalBlocker quiet(w_->model());
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                auto* it = new QTableWidgetItem;
                if (isFixed(r, c)) it->setFlags(Qt::ItemIsEnabled);
                it->setTextAlignment(toQt(Align::General));
                w_->setItem(r, c, it);
                applyColours(r, c);
            }
        }
    }
    setBackColorSel(backSel_);
    QObject::connect(w_, &QTableWidget::itemSelectionChanged, [this] { syncFromWidget(); });
    QObject::connect(w_, &QTableWidget::cellClicked, [this](int r, int c) {
        if (isFixed(r, c)) return;
        syncFromWidget();
        if (onClick) onClick();
    });
    showSelection();
}

QTableWidgetItem* Grid::item(int r, int c) const { return w_->item(r, c); }

QString Grid::TextMatrix(int r, int c) const {
    if (!inRange(r, c)) {
        ++outOfRange_;
        return {};
    }
    return item(r, c)->text();
}

void Grid::setTextMatrix(int r, int c, const QString& text) {
    if (!inRange(r, c)) {
        ++outOfRange_;
        return;
    }
    item(r, c)->setText(text);
}

void Grid::setRow(int r) {
    if (r < 0 || r >= rows_) {
        ++outOfRange_;
        return;
    }
    row_ = rowSel_ = r;
    colSel_ = col_;
    showSelection();
}

void Grid::setCol(int c) {
    if (c < 0 || c >= cols_) {
        ++outOfRange_;
        return;
    }
    col_ = colSel_ = c;
    rowSel_ = row_;
    showSelection();
}

void Grid::select(int r1, int c1, int r2, int c2) {
    auto clampR = [this](int r) { return std::clamp(r, std::min(fixedRows_, rows_ - 1), rows_ - 1); };
    auto clampC = [this](int c) { return std::clamp(c, std::min(fixedCols_, cols_ - 1), cols_ - 1); };
    row_ = clampR(r1);
    col_ = clampC(c1);
    rowSel_ = clampR(r2);
    colSel_ = clampC(c2);
    showSelection();
}

void Grid::showSelection() {
    syncing_ = true;
    w_->clearSelection();
    if (!isFixed(row_, col_) || !isFixed(rowSel_, colSel_)) {
        w_->setCurrentCell(row_, col_, QItemSelectionModel::NoUpdate);
        QTableWidgetSelectionRange range(std::min(row_, rowSel_), std::min(col_, colSel_), std::max(row_, rowSel_),
                                         std::max(col_, colSel_));
        w_->setRangeSelected(range, true);
    }
    syncing_ = false;
}

void Grid::syncFromWidget() {
    if (syncing_) return;
    const auto ranges = w_->selectedRanges();
    const int cr = w_->currentRow(), cc = w_->currentColumn();
    if (ranges.isEmpty() || cr < 0 || cc < 0) return;
    const auto& rg = ranges.first();
    // Fixed cells are never part of a selection.
    const int top = std::max(rg.topRow(), fixedRows_), left = std::max(rg.leftColumn(), fixedCols_);
    const int bottom = rg.bottomRow(), right = rg.rightColumn();
    if (top > bottom || left > right) return;
    row_ = std::clamp(cr, top, bottom);
    col_ = std::clamp(cc, left, right);
    rowSel_ = (row_ == top) ? bottom : top;
    colSel_ = (col_ == left) ? right : left;
}

void Grid::fillSelection(const QString& text) {
    for (int r = std::min(row_, rowSel_); r <= std::max(row_, rowSel_); ++r)
        for (int c = std::min(col_, colSel_); c <= std::max(col_, colSel_); ++c) setTextMatrix(r, c, text);
}

void Grid::setClip(const QString& clip) {
    const int top = std::min(row_, rowSel_), bottom = std::max(row_, rowSel_);
    const int left = std::min(col_, colSel_), right = std::max(col_, colSel_);
    const QStringList lines = clip.split(u'\r');
    for (int r = top; r <= bottom; ++r) {
        const QStringList fields = (r - top) < lines.size() ? lines[r - top].split(u'\t') : QStringList();
        for (int c = left; c <= right; ++c) {
            const int j = c - left;
            setTextMatrix(r, c, j < fields.size() ? fields[j] : QString());
        }
    }
}

QString Grid::Clip() const {
    QStringList lines;
    for (int r = std::min(row_, rowSel_); r <= std::max(row_, rowSel_); ++r) {
        QStringList cells;
        for (int c = std::min(col_, colSel_); c <= std::max(col_, colSel_); ++c) cells << TextMatrix(r, c);
        lines << cells.join(u'\t');
    }
    return lines.join(u'\r');
}

QColor Grid::cellBackColorAt(int r, int c) const {
    if (!inRange(r, c)) {
        ++outOfRange_;
        return {};
    }
    const QVariant v = item(r, c)->data(kCustomColour);
    if (v.isValid()) return v.value<QColor>();
    return isFixed(r, c) ? backFixed_ : back_;
}

void Grid::setCellBackColorAt(int r, int c, const QColor& color) {
    if (!inRange(r, c)) {
        ++outOfRange_;
        return;
    }
    item(r, c)->setData(kCustomColour, color);
    applyColours(r, c);
}

void Grid::resetCellBackColorAt(int r, int c) {
    if (!inRange(r, c)) {
        ++outOfRange_;
        return;
    }
    item(r, c)->setData(kCustomColour, QVariant());
    applyColours(r, c);
}

void Grid::applyColours(int r, int c) {
    const QColor col = cellBackColorAt(r, c);
    item(r, c)->setBackground(col);
    // Black lamps carry no text, but keep any text readable on dark cells.
    item(r, c)->setForeground(col.lightness() < 80 ? QColor(Qt::white) : QColor(Qt::black));
}

void Grid::setBackColor(const QColor& c) {
    back_ = c;
    for (int r = fixedRows_; r < rows_; ++r)
        for (int k = fixedCols_; k < cols_; ++k) applyColours(r, k);
}

void Grid::setBackColorFixed(const QColor& c) {
    backFixed_ = c;
    for (int r = 0; r < rows_; ++r)
        for (int k = 0; k < cols_; ++k)
            if (isFixed(r, k)) applyColours(r, k);
}

void Grid::setBackColorSel(const QColor& c) {
    backSel_ = c;
    setHighLight(highlight_);
}

void Grid::setBackColorBkg(const QColor& c) {
    QPalette p = w_->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w_->setPalette(p);
}

void Grid::setColWidth(int c, int twips) {
    if (c < 0 || c >= cols_) {
        ++outOfRange_;
        return;
    }
    w_->setColumnWidth(c, twipsToPx(twips));
}

int Grid::ColWidth(int c) const { return (c >= 0 && c < cols_) ? w_->columnWidth(c) * 15 : 0; }

void Grid::setColAlignment(int c, Align a) {
    if (c < 0 || c >= cols_) return;
    colAlign_[c] = a;
    applyAlignment(c);
}

void Grid::setFixedAlignment(int c, Align a) {
    if (c < 0 || c >= cols_) return;
    fixedAlign_[c] = a;
    fixedAlignSet_[c] = true;
    applyAlignment(c);
}

void Grid::applyAlignment(int c) {
    for (int r = 0; r < rows_; ++r) {
        const bool fixed = isFixed(r, c);
        const Align a = (fixed && fixedAlignSet_[c]) ? fixedAlign_[c] : colAlign_[c];
        item(r, c)->setTextAlignment(toQt(a));
    }
}

void Grid::setHighLight(bool always) {
    highlight_ = always;
    QPalette p = w_->palette();
    // "Never": a transparent highlight leaves every cell in its own colour.
    p.setColor(QPalette::Highlight, always ? backSel_ : QColor(0, 0, 0, 0));
    p.setColor(QPalette::HighlightedText, always && backSel_.lightness() < 128 ? Qt::white : Qt::black);
    w_->setPalette(p);
}

void Grid::setRedraw(bool on) { w_->setUpdatesEnabled(on); }
bool Grid::Visible() const { return !w_->isHidden(); }
// A hidden grid is refilled without announcing each cell; shown again, it is
// painted once from what it holds.
void Grid::setVisible(bool on) {
    w_->model()->blockSignals(!on);
    w_->setVisible(on);
    if (on) w_->viewport()->update();
}
void Grid::place(int l, int t, int wd, int h) { placeWidget(w_, l, t, wd, h); }

}  // namespace ui
