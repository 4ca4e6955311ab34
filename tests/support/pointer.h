#pragma once
// A grid driven by the pointer and the keyboard as an operator does.
#include <QApplication>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTest>

namespace testkit {

inline void sendMouse(QTableWidget* t, QEvent::Type type, int r, int c, Qt::MouseButtons held,
                      Qt::KeyboardModifiers keys = Qt::NoModifier) {
    const QPoint at = t->visualRect(t->model()->index(r, c)).center();
    QMouseEvent e(type, at, t->viewport()->mapToGlobal(at), Qt::LeftButton, held, keys);
    QApplication::sendEvent(t->viewport(), &e);
}

// Press on one cell, move through each cell between, release on the far one.
inline void dragCells(QTableWidget* t, int r1, int c1, int r2, int c2) {
    sendMouse(t, QEvent::MouseButtonPress, r1, c1, Qt::LeftButton);
    int r = r1, c = c1;
    while (r != r2 || c != c2) {
        if (r != r2)
            r += r2 > r ? 1 : -1;
        else
            c += c2 > c ? 1 : -1;
        sendMouse(t, QEvent::MouseMove, r, c, Qt::LeftButton);
    }
    sendMouse(t, QEvent::MouseButtonRelease, r2, c2, Qt::NoButton);
}

// A click on a cell with shift held.
inline void shiftClick(QTableWidget* t, int r, int c) {
    sendMouse(t, QEvent::MouseButtonPress, r, c, Qt::LeftButton, Qt::ShiftModifier);
    sendMouse(t, QEvent::MouseButtonRelease, r, c, Qt::NoButton, Qt::ShiftModifier);
}

// A click on a cell, then an arrow key held with shift `n` times.
inline void shiftArrows(QTableWidget* t, int r, int c, Qt::Key key, int n) {
    sendMouse(t, QEvent::MouseButtonPress, r, c, Qt::LeftButton);
    sendMouse(t, QEvent::MouseButtonRelease, r, c, Qt::NoButton);
    for (int i = 0; i < n; ++i) QTest::keyClick(t, key, Qt::ShiftModifier);
}

}  // namespace testkit
