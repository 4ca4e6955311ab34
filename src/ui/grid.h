#pragma once
// The grid of the windows: rows and columns counted from 0 with the fixed ones
// included, a current cell and a rectangular selection of non-fixed cells.
// Fixed rows and columns stay on screen while the rest scrolls.
#include <QColor>
#include <QPersistentModelIndex>
#include <QString>
#include <functional>

class QTableWidget;
class QTableWidgetItem;

namespace ui {

class Window;

enum class Align { General, Left, LeftBottom, Center, Right };

class Grid {
public:
    Grid(Window& parent, const QString& name, int rows, int cols, int fixedRows = 1, int fixedCols = 1);

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }

    QString TextMatrix(int r, int c) const;  // out of range: empty
    void setTextMatrix(int r, int c, const QString& text);

    int Row() const { return row_; }
    int Col() const { return col_; }
    int RowSel() const { return rowSel_; }
    int ColSel() const { return colSel_; }
    // From code: the cell becomes current and the selection collapses to it.
    void setRow(int r);
    void setCol(int c);
    // Operator-style rectangular selection from (r1, c1), where a drag starts, to
    // (r2, c2); fixed cells excluded.
    void select(int r1, int c1, int r2, int c2);

    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString& t) { setTextMatrix(row_, col_, t); }
    // One text into every selected cell (fill-repeat).
    void fillSelection(const QString& text);
    // TAB-separated fields, lines by CR, from the selection's top-left cell.
    void setClip(const QString& clip);
    QString Clip() const;

    // Colour of the current cell (fixed cells too).
    QColor CellBackColor() const { return cellBackColorAt(row_, col_); }
    void setCellBackColor(const QColor& c) { setCellBackColorAt(row_, col_, c); }
    void resetCellBackColor() { resetCellBackColorAt(row_, col_); }
    QColor cellBackColorAt(int r, int c) const;
    void setCellBackColorAt(int r, int c, const QColor& color);
    void resetCellBackColorAt(int r, int c);

    void setBackColor(const QColor& c);
    void setBackColorFixed(const QColor& c);
    void setBackColorSel(const QColor& c);
    void setBackColorBkg(const QColor& c);
    void setColWidth(int c, int twips);
    int ColWidth(int c) const;
    // Cells of the column below the heading rows (labels of fixed columns too).
    void setColAlignment(int c, Align a);
    // The column's cells in the heading rows.
    void setFixedAlignment(int c, Align a);

    bool HighLight() const { return highlight_; }
    void setHighLight(bool always);
    void setRedraw(bool on);
    bool Visible() const;
    void setVisible(bool on);
    void place(int left, int top, int width, int height);

    QTableWidget* widget() const { return w_; }
    int outOfRangeCount() const { return outOfRange_; }
    std::function<void()> onClick;

private:
    bool inRange(int r, int c) const { return r >= 0 && r < rows_ && c >= 0 && c < cols_; }
    bool isFixed(int r, int c) const { return r < fixedRows_ || c < fixedCols_; }
    QTableWidgetItem* item(int r, int c) const;
    void applyAlignment(int c);
    void showSelection();
    void syncFromWidget();
    void applyColours(int r, int c);

    QTableWidget* w_;
    int rows_, cols_, fixedRows_, fixedCols_;
    int row_, col_, rowSel_, colSel_;
    bool highlight_ = true;
    bool syncing_ = false;
    QPersistentModelIndex pressedAt_;
    mutable int outOfRange_ = 0;
    QColor back_{255, 255, 255}, backFixed_{192, 192, 192}, backSel_{0, 0, 128};
    std::vector<Align> colAlign_, fixedAlign_;
};

}  // namespace ui
