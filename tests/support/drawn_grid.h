#pragma once
// A grid's viewport as drawn, read by its pixels: the colour inside a cell,
// its text, and the dotted focus frame on its border.
#include <QImage>
#include <QTableWidget>

namespace testkit {

struct DrawnGrid {
    explicit DrawnGrid(QTableWidget* table) : t(table), img(table->viewport()->grab().toImage()) {}
    QRect cell(int r, int c) const { return t->visualRect(t->model()->index(r, c)); }
    // Pixels of a colour inside the cell, its border left out.
    int inside(int r, int c, const QColor& colour) const {
        const QRect k = cell(r, c).adjusted(2, 2, -2, -2);
        int n = 0;
        for (int y = k.top(); y <= k.bottom(); ++y)
            for (int x = k.left(); x <= k.right(); ++x) n += img.pixelColor(x, y) == colour;
        return n;
    }
    int area(int r, int c) const {
        const QRect k = cell(r, c).adjusted(2, 2, -2, -2);
        return k.width() * k.height();
    }
    // Dark pixels that are not the selection colour: text drawn in black.
    int text(int r, int c) const {
        const QRect k = cell(r, c).adjusted(2, 2, -2, -2);
        int n = 0;
        for (int y = k.top(); y <= k.bottom(); ++y)
            for (int x = k.left(); x <= k.right(); ++x) {
                const QColor px = img.pixelColor(x, y);
                n += px.lightness() < 100 && px.blue() < 100;
            }
        return n;
    }
    // Pixels of the cell's outermost ring that differ from its own colour:
    // the dotted focus frame, when there is one.
    int frame(int r, int c, const QColor& own) const {
        const QRect k = cell(r, c);
        int n = 0;
        for (int x = k.left() + 2; x < k.right() - 1; ++x)
            n += (img.pixelColor(x, k.top()) != own) + (img.pixelColor(x, k.bottom()) != own);
        return n;
    }
    QTableWidget* t;
    QImage img;
};

}  // namespace testkit
