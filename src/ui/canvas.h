#pragma once
// The main window's drawing surface. It draws in user coordinates into a
// backing pixmap, so repaints never lose what was drawn, and keeps a list of
// the recent lines and texts so tests read primitives, not pixels. Older
// items are folded into a picture layer, so a day of drawing without a Cls
// keeps its memory bounded.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

class QPaintDevice;
class QWidget;

namespace ui {

class Window;

class Canvas {
public:
    struct LineItem {
        QPointF from, to;  // user units, as given
        QColor color;
    };
    struct TextItem {
        QPointF at;  // user units: the text's top-left corner
        QString text;
        QColor color;
        QFont font;
    };
    // Lines (and texts) kept in the list; beyond twice this, the oldest are folded.
    static constexpr size_t kListTail = 8192;

    Canvas(Window& parent, const QString& name);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Twips inside the window; the pixmap follows the new size and the
    // display list is drawn again into it.
    void place(int left, int top, int width, int height);

    // User coordinates: (x1, y1) is the top-left corner, (x2, y2) the
    // bottom-right one; y may grow upwards (y1 > y2).
    void Scale(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, const QColor& color);
    // Text with its top-left corner at (CurrentX, CurrentY).
    void Print(const QString& text);
    // Erases lines and texts; the background stays.
    void Cls();

    double CurrentX = 0;
    double CurrentY = 0;
    QColor ForeColor() const { return fore_; }
    void setForeColor(const QColor& c) { fore_ = c; }
    QColor BackColor() const { return back_; }
    void setBackColor(const QColor& c);
    QFont Font() const { return font_; }
    // Texts printed from now on use this font.
    void setFont(const QFont& f) { font_ = f; }
    // The width of a text in the current font, in user units (always positive).
    double TextWidth(const QString& text) const;

    // The most recent lines and texts since the last Cls (at most twice kListTail each).
    const std::vector<LineItem>& lines() const { return lines_; }
    const std::vector<TextItem>& texts() const { return texts_; }
    // True when a line with these endpoints (user units, either direction)
    // and colour is among lines().
    bool hasLine(double x1, double y1, double x2, double y2, const QColor& color) const;
    const TextItem* textAt(double x, double y) const;
    // Where a text of the list lies, in user units (normalised: y upwards or not).
    QRectF textBounds(const TextItem& t) const;

    const QPixmap& pixmap() const { return pixmap_; }
    QWidget* widget() const;
    std::function<void()> onClick;

private:
    class Surface;
    QPointF toPixel(double x, double y) const;
    void paintLine(QPaintDevice& on, const LineItem& l) const;
    void paintText(QPaintDevice& on, const TextItem& t) const;
    void repaintAll();
    void foldOld();

    Surface* w_;
    QPixmap pixmap_;
    double sx1_ = 0, sy1_ = 0, sx2_ = 1, sy2_ = 1;
    bool scaled_ = false;
    QColor fore_ = Qt::black;
    QColor back_ = Qt::white;
    QFont font_;
    std::vector<LineItem> lines_;
    std::vector<TextItem> texts_;
    // What was folded out of the lists, drawn once on a transparent layer.
    QImage folded_;
};

}  // namespace ui
