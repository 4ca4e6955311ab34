#include "ui/grid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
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
        case Align::Left:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case Align::LeftBottom:
            return Qt::AlignLeft | Qt::AlignBottom;
        case Align::Center:
            return Qt::AlignCenter;
        case Align::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
        case Align::General:
            break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;  // General is decided per text when painted
}

// Cells are painted as the windows' grids expect: a TAB shows as a blank (a
// tab stop would push the rest out of a narrow cell; the text itself keeps
// it), a text too long for its cell is clipped, never shortened to "…", and
// the current cell keeps its own colour with at most a thin focus frame.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int kPadding = 2;
    // Whether a cell carries the focus frame; unset: none does.
    std::function<bool(const QModelIndex&)> framed;

    QString displayText(const QVariant& value, const QLocale& locale) const override {
        QString s = QStyledItemDelegate::displayText(value, locale);
        s.replace(u'\t', u' ');
        return s;
    }
    static bool selectsMoreThanOneCell(const QWidget* widget) {
        const auto* view = qobject_cast<const QAbstractItemView*>(widget);
        if (!view || !view->selectionModel()) return false;
        const QItemSelection sel = view->selectionModel()->selection();
        return sel.size() > 1 || (sel.size() == 1 && (sel[0].height() > 1 || sel[0].width() > 1));
    }
    // General alignment: numbers to the right, other texts to the left.
    static Qt::Alignment alignment(const QModelIndex& index, const QString& text) {
        const QVariant set = index.data(Qt::TextAlignmentRole);
        if (set.isValid()) return Qt::Alignment(set.toInt());
        bool number = false;
        text.trimmed().toDouble(&number);
        return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // A transparent highlight means "never highlight": selected cells keep
        // their colour. A lone selected cell is only the current one: its own
        // colour stays (a tint, a lamp) and the focus frame marks it.
        const QBrush highlight = opt.palette.brush(QPalette::Highlight);
        const bool marked =
            (opt.state & QStyle::State_Selected) && highlight.color().alpha() > 0 && selectsMoreThanOneCell(opt.widget);
        const QBrush back = marked ? highlight : opt.backgroundBrush;
        if (back.style() != Qt::NoBrush) p->fillRect(opt.rect, back);
        const QVariant fore = index.data(Qt::ForegroundRole);
        const QColor pen = marked ? opt.palette.color(QPalette::HighlightedText)
                                  : (fore.isValid() ? fore.value<QBrush>().color() : opt.palette.color(QPalette::Text));
        p->save();
        p->setClipRect(opt.rect);
        p->setFont(opt.font);
        p->setPen(pen);
        const QString text = displayText(index.data(Qt::DisplayRole), opt.locale);
        p->drawText(opt.rect.adjusted(kPadding, 0, -kPadding, 0), int(alignment(index, text)) | Qt::TextSingleLine,
                    text);
        if (framed && framed(index)) {
            p->setPen(QPen(pen, 1, Qt::DotLine));
            p->drawRect(opt.rect.adjusted(0, 0, -1, -1));
        }
        p->restore();
    }
};

// Fixed rows and columns stay put while the rest scrolls: the table hides them
// and keeps a margin where small views of the same model show them, scrolled
// along with the table in the one direction they follow.
class FrozenView : public QTableView {
public:
    FrozenView(QTableView* table, bool followX, bool followY) : QTableView(table) {
        setModel(table->model());
        setItemDelegate(new CellDelegate(this));
        horizontalHeader()->hide();
        verticalHeader()->hide();
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollMode(table->horizontalScrollMode());
        setVerticalScrollMode(table->verticalScrollMode());
        setFrameShape(QFrame::NoFrame);
        setSelectionMode(QAbstractItemView::NoSelection);
        setFocusPolicy(Qt::NoFocus);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setWordWrap(false);
        // Clicks and the wheel belong to the table behind.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        if (followX)
            connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, horizontalScrollBar(),
                    &QScrollBar::setValue);
        if (followY)
            connect(table->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    }
};

// Reports presses and releases of the left button on the table's cells.
class PressWatcher : public QObject {
public:
    PressWatcher(QObject* parent, std::function<void(bool pressed, QPoint at)> seen)
        : QObject(parent), seen_(std::move(seen)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::LeftButton) seen_(e->type() == QEvent::MouseButtonPress, m->position().toPoint());
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void(bool, QPoint)> seen_;
};

class GridTable : public QTableWidget {
public:
    GridTable(int rows, int cols, int fixedRows, int fixedCols, QWidget* parent)
        : QTableWidget(rows, cols, parent),
          fixedRows_(std::min(fixedRows, rows)),
          fixedCols_(std::min(fixedCols, cols)) {
        horizontalHeader()->hide();
        verticalHeader()->hide();
        if (fixedRows_ > 0) top_ = new FrozenView(this, true, false);
        if (fixedCols_ > 0) left_ = new FrozenView(this, false, true);
        if (fixedRows_ > 0 && fixedCols_ > 0) corner_ = new FrozenView(this, false, false);
        for (int r = 0; r < rows; ++r) {
            const bool fixed = r < fixedRows_;
            setRowHidden(r, fixed);
            if (top_) top_->setRowHidden(r, !fixed);
            if (corner_) corner_->setRowHidden(r, !fixed);
            if (left_) left_->setRowHidden(r, fixed);
        }
        for (int c = 0; c < cols; ++c) {
            const bool fixed = c < fixedCols_;
            setColumnHidden(c, fixed);
            if (left_) left_->setColumnHidden(c, !fixed);
            if (corner_) corner_->setColumnHidden(c, !fixed);
            if (top_) top_->setColumnHidden(c, fixed);
        }
        fixedWidths_.assign(fixedCols_, horizontalHeader()->defaultSectionSize());
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int w) {
            if (top_ && c >= fixedCols_) top_->setColumnWidth(c, w);
        });
        connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int r, int, int h) {
            if (left_ && r >= fixedRows_) left_->setRowHeight(r, h);
        });
    }

    // Qt extends a selection from its anchor to its current cell, and moves
    // that current cell with the keys and a shift+click: the anchor is
    // Row/Col, the current cell the far corner RowSel/ColSel. Nothing is
    // selected or deselected here.
    void seat(const QModelIndex& anchor, const QModelIndex& corner) {
        anchoring_ = true;
        setCurrentIndex(anchor);  // the view's own setter moves its anchor too
        anchoring_ = false;
        selectionModel()->setCurrentIndex(corner, QItemSelectionModel::NoUpdate);
    }

    // Row/Col carries the focus frame: while the table has the keyboard, and
    // with highlighting on while its window is active, so that the cell an
    // edit box beside it edits stays marked when the box has the keyboard.
    void setRowCol(const QModelIndex& at) {
        if (at == rowCol_) return;
        rowCol_ = at;
        viewport()->update();
    }
    bool framed(const QModelIndex& at) const {
        if (at != rowCol_) return false;
        const bool highlights = palette().color(QPalette::Highlight).alpha() > 0;
        return hasFocus() || (highlights && isActiveWindow());
    }

    bool isFixedColumn(int c) const { return c < fixedCols_; }
    int fixedWidth(int c) const { return fixedWidths_[c]; }
    void setFixedWidth(int c, int px) {
        fixedWidths_[c] = px;
        if (left_) left_->setColumnWidth(c, px);
        if (corner_) corner_->setColumnWidth(c, px);
        updateGeometries();
    }
    void refreshFrozen() {
        for (QTableView* v : {top_, left_, corner_})
            if (v) v->viewport()->update();
    }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& at,
                                                         const QEvent* e = nullptr) const override {
        return anchoring_ ? QItemSelectionModel::NoUpdate : QTableWidget::selectionCommand(at, e);
    }
    // Shift+arrows (Home, End, page keys too) move the far corner; every
    // other move, Tab and shift+Tab included, goes on from Row/Col.
    void keyPressEvent(QKeyEvent* e) override {
        bool fromRowCol = false;
        switch (e->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                fromRowCol = !(e->modifiers() & Qt::ShiftModifier);
                break;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                fromRowCol = true;
                break;
            default:
                break;
        }
        if (fromRowCol && rowCol_.isValid() && currentIndex() != rowCol_)
            selectionModel()->setCurrentIndex(rowCol_, QItemSelectionModel::NoUpdate);
        const QPersistentModelIndex from = currentIndex();
        QTableWidget::keyPressEvent(e);
        // Qt leaves the selection alone when the cursor cannot move (an edge,
        // or only fixed cells beyond): the key still drops a range to Row/Col,
        // as one that moves does, so that what is lit is what shift extends.
        if (fromRowCol && from.isValid() && currentIndex() == from && from.row() >= fixedRows_ &&
            from.column() >= fixedCols_) {
            selectionModel()->select(from, QItemSelectionModel::ClearAndSelect);
            seat(from, from);
        }
    }
    void updateGeometries() override {
        QTableWidget::updateGeometries();
        // Fixed rows are as high as the table's rows.
        const int rowH = verticalHeader()->defaultSectionSize();
        for (QTableView* v : {top_, corner_})
            if (v)
                for (int r = 0; r < fixedRows_; ++r) v->setRowHeight(r, rowH);
        if (left_) left_->verticalHeader()->setDefaultSectionSize(rowH);
        int fw = 0;
        for (int c = 0; c < fixedCols_; ++c) fw += fixedWidths_[c];
        const int fh = fixedRows_ * rowH;
        setViewportMargins(fw, fh, 0, 0);
        const QRect vp = viewport()->geometry();
        if (top_) top_->setGeometry(vp.x(), vp.y() - fh, vp.width(), fh);
        if (left_) left_->setGeometry(vp.x() - fw, vp.y(), fw, vp.height());
        if (corner_) corner_->setGeometry(vp.x() - fw, vp.y() - fh, fw, fh);
        if (top_) top_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
        if (left_) left_->verticalScrollBar()->setValue(verticalScrollBar()->value());
    }

private:
    int fixedRows_, fixedCols_;
    bool anchoring_ = false;
    QPersistentModelIndex rowCol_;
    FrozenView* top_ = nullptr;
    FrozenView* left_ = nullptr;
    FrozenView* corner_ = nullptr;
    std::vector<int> fixedWidths_;
};

GridTable* table(QTableWidget* w) { return static_cast<GridTable*>(w); }
}  // namespace

Grid::Grid(Window& parent, const QString& name, int rows, int cols, int fixedRows, int fixedCols)
    : rows_(rows),
      cols_(cols),
      fixedRows_(fixedRows),
      fixedCols_(fixedCols),
      row_(std::min(fixedRows, rows - 1)),
      col_(std::min(fixedCols, cols - 1)),
      rowSel_(row_),
      colSel_(col_),
      colAlign_(cols, Align::General),
      fixedAlign_(cols, Align::General) {
    w_ = new GridTable(rows, cols, fixedRows, fixedCols, parent.body());
    w_->setObjectName(name);
    w_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    w_->setWordWrap(false);
    auto* cells = new CellDelegate(w_);
    cells->framed = [t = table(w_)](const QModelIndex& at) { return t->framed(at); };
    w_->setItemDelegate(cells);
    {
        // Nothing shows the new table yet: its items go in unannounced.
        const QSignalBlocker quiet(w_->model());
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                auto* it = new QTableWidgetItem;
                if (isFixed(r, c)) it->setFlags(Qt::ItemIsEnabled);
                w_->setItem(r, c, it);
                applyColours(r, c);
            }
        }
    }
    setBackColorSel(backSel_);
    QObject::connect(w_, &QTableWidget::itemSelectionChanged, [this] { syncFromWidget(); });
    QObject::connect(w_, &QTableWidget::currentCellChanged, [this] { syncFromWidget(); });
    QObject::connect(w_, &QTableWidget::cellClicked, [this](int r, int c) {
        if (isFixed(r, c)) return;
        syncFromWidget();
        if (onClick) onClick();
    });
    // A drag that ends on another cell is a click too, as in a press and
    // release on one cell (that one Qt reports itself).
    w_->viewport()->installEventFilter(new PressWatcher(w_, [this](bool pressed, QPoint at) {
        const QModelIndex cell = w_->indexAt(at);
        if (pressed) {
            pressedAt_ = cell;
            return;
        }
        const QModelIndex from = pressedAt_;
        pressedAt_ = QPersistentModelIndex();
        if (!from.isValid() || isFixed(from.row(), from.column()) || !cell.isValid() || cell == from) return;
        syncFromWidget();
        if (onClick) onClick();
    }));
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
        table(w_)->seat(w_->model()->index(row_, col_), w_->model()->index(rowSel_, colSel_));
        QTableWidgetSelectionRange range(std::min(row_, rowSel_), std::min(col_, colSel_), std::max(row_, rowSel_),
                                         std::max(col_, colSel_));
        w_->setRangeSelected(range, true);
    }
    table(w_)->setRowCol(w_->model()->index(row_, col_));
    syncing_ = false;
}

// The selection is what is highlighted: the bounding rectangle of the selected
// ranges, without fixed cells. Row/Col stay on the cell the selection grew
// from (where the drag started, or where the cursor was before shift+arrows);
// RowSel/ColSel are the opposite corner. Qt may report a grown selection
// before it moves its current cell, so the current cell is not trusted here.
void Grid::syncFromWidget() {
    if (syncing_) return;
    const auto ranges = w_->selectedRanges();
    if (ranges.isEmpty()) return;
    int top = rows_, left = cols_, bottom = -1, right = -1;
    for (const auto& rg : ranges) {
        top = std::min(top, rg.topRow());
        left = std::min(left, rg.leftColumn());
        bottom = std::max(bottom, rg.bottomRow());
        right = std::max(right, rg.rightColumn());
    }
    top = std::max(top, fixedRows_);
    left = std::max(left, fixedCols_);
    if (top > bottom || left > right) return;
    // The anchor keeps its corner; a new single cell, or a corner it no longer
    // holds, makes a new anchor at the corner away from Qt's current cell.
    auto pick = [](int anchor, int lo, int hi, int current) {
        if (lo == hi || anchor == lo || anchor == hi) return lo == hi ? lo : anchor;
        return current >= hi ? lo : (current <= lo ? hi : lo);
    };
    row_ = pick(row_, top, bottom, w_->currentRow());
    col_ = pick(col_, left, right, w_->currentColumn());
    rowSel_ = row_ == top ? bottom : top;
    colSel_ = col_ == left ? right : left;
    table(w_)->setRowCol(w_->model()->index(row_, col_));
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
    auto* t = table(w_);
    if (t->isFixedColumn(c))
        t->setFixedWidth(c, twipsToPx(twips));
    else
        w_->setColumnWidth(c, twipsToPx(twips));
}

int Grid::ColWidth(int c) const {
    if (c < 0 || c >= cols_) return 0;
    auto* t = table(w_);
    return (t->isFixedColumn(c) ? t->fixedWidth(c) : w_->columnWidth(c)) * 15;
}

void Grid::setColAlignment(int c, Align a) {
    if (c < 0 || c >= cols_) return;
    colAlign_[c] = a;
    applyAlignment(c);
}

void Grid::setFixedAlignment(int c, Align a) {
    if (c < 0 || c >= cols_) return;
    fixedAlign_[c] = a;
    applyAlignment(c);
}

// Heading rows take the column's fixed alignment, every other cell (the
// labels of fixed columns too) the column's alignment.
void Grid::applyAlignment(int c) {
    for (int r = 0; r < rows_; ++r) {
        const Align a = r < fixedRows_ ? fixedAlign_[c] : colAlign_[c];
        if (a == Align::General)
            item(r, c)->setData(Qt::TextAlignmentRole, QVariant());
        else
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
    if (on) {
        w_->viewport()->update();
        table(w_)->refreshFrozen();
    }
}
void Grid::place(int l, int t, int wd, int h) { placeWidget(w_, l, t, wd, h); }

}  // namespace ui
