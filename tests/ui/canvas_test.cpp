// The drawing surface keeps what it drew, in user units and in pixels.
#include "ui/canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "ui/window.h"

namespace {

class W : public ui::Window {
public:
    W() : ui::Window(98, QStringLiteral("面")) {}
};

const QColor kBack(64, 139, 208);

// A 100 x 100 px surface (1500 twips at 96 dpi) in the graph's user units.
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        c.place(0, 0, 1500, 1500);
        c.setBackColor(kBack);
        c.Scale(0, 600, 2500, 0);
    }
    W w;
    ui::Canvas c{w, QStringLiteral("Pict_1")};
};

TEST_F(CanvasTest, LinesAndTextsLandInUserCoordinatesWithYGrowingUpwards) {
    const QImage blank = c.pixmap().toImage();
    ASSERT_GT(blank.width(), 10);
    EXPECT_EQ(blank.pixelColor(5, 5), kBack);

    c.Line(0, 0, 2500, 600, QColor(0, 180, 180));  // bottom-left to top-right
    c.CurrentX = 100;
    c.CurrentY = 500;
    c.Print(QStringLiteral("20000_kw"));

    ASSERT_EQ(c.lines().size(), 1u);
    EXPECT_TRUE(c.hasLine(2500, 600, 0, 0, QColor(0, 180, 180)));
    EXPECT_FALSE(c.hasLine(0, 0, 2500, 600, Qt::black));
    ASSERT_NE(c.textAt(100, 500), nullptr);
    EXPECT_EQ(c.textAt(100, 500)->text, QStringLiteral("20000_kw"));
    EXPECT_EQ(c.textAt(100, 500)->color, QColor(Qt::black));

    const QImage img = c.pixmap().toImage();
    const int wpx = img.width(), hpx = img.height();
    // The diagonal goes through the middle of the surface, and the bottom
    // right corner (far from line and text) stays background.
    EXPECT_EQ(img.pixelColor(wpx / 2, hpx / 2), QColor(0, 180, 180));
    EXPECT_EQ(img.pixelColor(wpx - 2, hpx - 2), kBack);
}

TEST_F(CanvasTest, ADayOfLinesWithoutClsKeepsABoundedListAndEveryLineOnThePicture) {
    const QColor red(255, 0, 0), green(0, 255, 0);
    c.Line(0, 450, 2500, 450, red);  // the first line of the day, soon folded
    const size_t many = 3 * ui::Canvas::kListTail;
    for (size_t i = 0; i < many; ++i) c.Line(0, 150, 2500, 150, green);
    c.Line(1250, 0, 1250, 100, red);  // the last one
    EXPECT_LE(c.lines().size(), 2 * ui::Canvas::kListTail);
    EXPECT_TRUE(c.hasLine(1250, 0, 1250, 100, red));
    EXPECT_FALSE(c.hasLine(0, 450, 2500, 450, red));
    // A repaint (new background) still shows the folded lines exactly...
    c.setBackColor(QColor(0, 0, 0));
    QImage img = c.pixmap().toImage();
    EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 4), red);
    EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() * 3 / 4), green);
    EXPECT_EQ(img.pixelColor(img.width() / 4, img.height() / 2), QColor(0, 0, 0));
    // ...and a resize shows them scaled (a line may spread over two rows).
    c.place(0, 0, 3000, 3000);
    img = c.pixmap().toImage();
    auto near = [&img](int y, auto isIt) {
        for (int dy = -2; dy <= 2; ++dy)
            if (isIt(img.pixelColor(img.width() / 2, y + dy))) return true;
        return false;
    };
    EXPECT_TRUE(near(img.height() / 4, [](QColor p) { return p.red() > 100 && p.green() < 60; }));
    EXPECT_TRUE(near(img.height() * 3 / 4, [](QColor p) { return p.green() > 100 && p.red() < 60; }));
    c.Cls();
    const QImage cleared = c.pixmap().toImage();
    EXPECT_EQ(cleared.pixelColor(cleared.width() / 2, cleared.height() / 4), QColor(0, 0, 0));
}

TEST_F(CanvasTest, ClsKeepsTheBackgroundAndAnyCoordinateIsAccepted) {
    c.Line(-1e12, 300, 1e12, 300);
    c.Line(32767, -32768, 1e300, 1e300);
    c.Line(std::nan(""), 0, 10, 10);
    EXPECT_EQ(c.lines().size(), 3u);
    const QImage drawn = c.pixmap().toImage();
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), QColor(Qt::black));

    c.Cls();
    EXPECT_TRUE(c.lines().empty());
    EXPECT_TRUE(c.texts().empty());
    const QImage img = c.pixmap().toImage();
    EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2), kBack);

    // A later resize redraws from the display list: nothing drawn is lost.
    c.Line(0, 300, 2500, 300);
    c.place(0, 0, 3000, 3000);
    const QImage big = c.pixmap().toImage();
    EXPECT_EQ(big.pixelColor(big.width() / 3, big.height() / 2), QColor(Qt::black));
}

}  // namespace
