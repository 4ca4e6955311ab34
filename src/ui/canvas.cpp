/*
 * Draws lines and texts in user units and keeps them in three forms: the pixmap on show, the lists
 * of recent items, and a picture of the older ones. Line and Print store an item and paint just
 * that one onto the pixmap. Resizing, clearing and a new background colour go through repaintAll,
 * which builds the pixmap again from the other two. List items are mapped by the scale in force
 * when they are painted, while folded ones are fixed as pixels.
 */
#include "ui/canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>

#include "ui/controls.h"
#include "ui/window.h"

namespace ui {

// The widget on the screen. It copies the finished pixmap and draws nothing of its own, so an
// expose event costs no redrawing of the lists.
class Canvas::Surface : public QWidget {
public:
    Surface(QWidget* parent, Canvas* owner) : QWidget(parent), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, owner_->pixmap_);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QWidget::mouseReleaseEvent(e);
        // A click counts on release of the left button, and only when a handler is set.
        if (e->button() == Qt::LeftButton && owner_->onClick) owner_->onClick();
    }

private:
    // A plain pointer: the canvas must still exist whenever the widget receives an event.
    Canvas* owner_;
};

namespace {

// Liang-Barsky: keeps the part of a segment inside the box. Lines far off the
// surface (any coordinate is accepted) never reach the painter's integer maths.
bool clip(QPointF& a, QPointF& b, const QRectF& box) {
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    // One entry for each side: left, right, top, bottom. p tells how fast the segment moves
    // towards the outside of that side, q how far inside it the start lies; a negative q means the
    // start is outside.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: it is either wholly outside or not cut here, and the division
        // below would be by zero.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        // A negative p enters through this side and can raise t0; a positive one leaves and can
        // lower t1. From x = -10 to 30 in a box from 0 to 20, t0 becomes 0.25 and t1 0.75, which
        // gives x = 0 to 20.
        if (p[i] < 0) {
            if (r > t1) return false;
            if (r > t0) t0 = r;
        } else {
            if (r < t0) return false;
            if (r < t1) t1 = r;
        }
    }
    // The start is saved because both new ends are measured from it and a is overwritten first.
    const QPointF a0 = a;
    a = QPointF(a0.x() + t0 * dx, a0.y() + t0 * dy);
    b = QPointF(a0.x() + t1 * dx, a0.y() + t1 * dy);
    return true;
}

bool finite(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

}  // namespace

Canvas::Canvas(Window& parent, const QString& name) : w_(new Surface(parent.body(), this)) {
    w_->setObjectName(name);
    font_ = QFont(QStringLiteral("Noto Serif CJK JP"));
    font_.setPointSizeF(14.25);
    font_.setStyleHint(QFont::Serif);
    // One pixel until place gives the real size, so that mapping and painting have a surface to
    // work on.
    pixmap_ = QPixmap(1, 1);
    pixmap_.fill(back_);
}

Canvas::~Canvas() = default;  // the surface belongs to the window

QWidget* Canvas::widget() const { return w_; }

void Canvas::place(int left, int top, int width, int height) {
    placeWidget(w_, left, top, width, height);
    if (!scaled_) {
        // Until the code sets a scale, user units are twips from the top left.
        sx1_ = 0;
        sy1_ = 0;
        sx2_ = width;
        sy2_ = height;
    }
    // At least one pixel each way: a null pixmap can't be painted on, and the text measures divide
    // by its size.
    pixmap_ = QPixmap(std::max(1, w_->width()), std::max(1, w_->height()));
    // Folded items have no list to draw from again: their picture is scaled.
    if (!folded_.isNull() && folded_.size() != pixmap_.size())
        folded_ = folded_.scaled(pixmap_.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    repaintAll();
}

void Canvas::Scale(double x1, double y1, double x2, double y2) {
    // A zero-sized scale has no mapping; keep the previous one.
    if (x1 == x2 || y1 == y2) return;
    // Nothing is repainted here. What is on show keeps its place until the next full repaint,
    // which maps the listed items by the new scale.
    sx1_ = x1;
    sy1_ = y1;
    sx2_ = x2;
    sy2_ = y2;
    scaled_ = true;
    CurrentX = x1;
    CurrentY = y1;
}

QPointF Canvas::toPixel(double x, double y) const {
    // The signed differences also serve a y axis that grows upwards: with y from 100 at the top to
    // 0 at the bottom and 200 pixels, y = 75 lands at pixel 50.
    return QPointF((x - sx1_) / (sx2_ - sx1_) * pixmap_.width(), (y - sy1_) / (sy2_ - sy1_) * pixmap_.height());
}

void Canvas::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, fore_); }

void Canvas::Line(double x1, double y1, double x2, double y2, const QColor& color) {
    lines_.push_back({QPointF(x1, y1), QPointF(x2, y2), color});
    paintLine(pixmap_, lines_.back());
    CurrentX = x2;
    CurrentY = y2;
    if (lines_.size() > 2 * kListTail) foldOld();
    w_->update();
}

void Canvas::Print(const QString& text) {
    texts_.push_back({QPointF(CurrentX, CurrentY), text, fore_, font_});
    paintText(pixmap_, texts_.back());
    if (texts_.size() > 2 * kListTail) foldOld();
    w_->update();
}

double Canvas::TextWidth(const QString& text) const {
    const QFontMetricsF fm(font_, &pixmap_);
    return fm.horizontalAdvance(text) / pixmap_.width() * std::abs(sx2_ - sx1_);
}

QRectF Canvas::textBounds(const TextItem& t) const {
    const QFontMetricsF fm(t.font, &pixmap_);
    // Width and height take the sign of the scale, so a y axis growing upwards gives a negative
    // height; normalized() turns that into an ordinary rectangle.
    const double w = fm.horizontalAdvance(t.text) / pixmap_.width() * (sx2_ - sx1_);
    const double h = fm.height() / pixmap_.height() * (sy2_ - sy1_);
    return QRectF(t.at, QSizeF(w, h)).normalized();
}

void Canvas::foldOld() {
    if (folded_.isNull()) {
        folded_ = QImage(pixmap_.size(), QImage::Format_ARGB32_Premultiplied);
        folded_.fill(Qt::transparent);
    }
    // The pixmap already shows them; the layer keeps them for the next repaint.
    auto fold = [this](auto& items, auto paint) {
        // Either list can cause the call, so each is tested by itself. One that holds more than
        // kListTail is trimmed even if it hasn't reached twice that.
        if (items.size() <= kListTail) return;
        const auto cut = items.end() - static_cast<std::ptrdiff_t>(kListTail);
        // Oldest first, so that overlapping items of one list cover each other as before.
        for (auto it = items.begin(); it != cut; ++it) paint(*it);
        items.erase(items.begin(), cut);
    };
    fold(lines_, [this](const LineItem& l) { paintLine(folded_, l); });
    fold(texts_, [this](const TextItem& t) { paintText(folded_, t); });
}

void Canvas::Cls() {
    lines_.clear();
    texts_.clear();
    // A null image means that nothing is folded; the next foldOld makes a new layer in the current
    // size.
    folded_ = QImage();
    CurrentX = sx1_;
    CurrentY = sy1_;
    repaintAll();
}

void Canvas::setBackColor(const QColor& c) {
    back_ = c;
    repaintAll();
}

bool Canvas::hasLine(double x1, double y1, double x2, double y2, const QColor& color) const {
    const QPointF a(x1, y1), b(x2, y2);
    // Folded lines are no longer found here.
    for (const auto& l : lines_) {
        if (l.color != color) continue;
        if ((l.from == a && l.to == b) || (l.from == b && l.to == a)) return true;
    }
    return false;
}

const Canvas::TextItem* Canvas::textAt(double x, double y) const {
    // The oldest match wins. The pointer goes into the list and is valid only until the next Print
    // or Cls.
    for (const auto& t : texts_)
        if (t.at == QPointF(x, y)) return &t;
    return nullptr;
}

void Canvas::paintLine(QPaintDevice& on, const LineItem& l) const {
    QPointF a = toPixel(l.from.x(), l.from.y());
    QPointF b = toPixel(l.to.x(), l.to.y());
    if (!finite(a) || !finite(b)) return;
    // The box reaches one pixel beyond the surface on each side, so the cut ends of a line stay
    // out of sight.
    if (!clip(a, b, QRectF(-1, -1, pixmap_.width() + 2, pixmap_.height() + 2))) return;
    QPainter p(&on);
    // Width 0 is Qt's cosmetic pen: one pixel wide whatever the transformation.
    p.setPen(QPen(l.color, 0));
    p.drawLine(a, b);
}

void Canvas::paintText(QPaintDevice& on, const TextItem& t) const {
    const QPointF at = toPixel(t.at.x(), t.at.y());
    // Texts aren't clipped as lines are; one placed far off the surface is left out instead.
    if (!finite(at) || std::abs(at.x()) > 1e5 || std::abs(at.y()) > 1e5) return;
    QPainter p(&on);
    p.setPen(t.color);
    p.setFont(t.font);
    const QFontMetricsF fm(t.font, &on);
    // drawText places the baseline, so the ascent is added to make the given point the top-left
    // corner.
    p.drawText(QPointF(at.x(), at.y() + fm.ascent()), t.text);
}

void Canvas::repaintAll() {
    // From the bottom up: background, folded picture, recent lines, recent texts. A full repaint
    // therefore puts a listed text over a line that was drawn after it.
    pixmap_.fill(back_);
    if (!folded_.isNull()) {
        QPainter p(&pixmap_);
        p.drawImage(QPointF(0, 0), folded_);
    }
    for (const auto& l : lines_) paintLine(pixmap_, l);
    for (const auto& t : texts_) paintText(pixmap_, t);
    w_->update();
}

}  // namespace ui
