// The trend graph frame as drawn on Pict_1: lines and labels in user units.
#include "mainwin/graph_frame.h"

#include <gtest/gtest.h>

#include "link/services.h"
#include "support/test_app.h"

namespace {

const QColor kBlack(Qt::black);
const QColor kGrid(0, 180, 180);
const QColor kHalf(0, 85, 85);

class GraphFrameTest : public testkit::AppTest {
protected:
    core::Form1& start(const QByteArray& maxpwr) {
        if (!maxpwr.isNull()) t.writeRaw(core::kMaxPwrFile, maxpwr);
        mlink::Use_Memory_Port(app());
        return app().forms.show<core::Form1>();
    }
    // Texts with their heights; where a label starts depends on its measured width.
    static QStringList texts(const ui::Canvas& c) {
        QStringList out;
        for (const auto& t : c.texts()) out << QStringLiteral("%1 %2").arg(t.at.y()).arg(t.text);
        return out;
    }
};

// The scale label at height y on one side of the plot (left of x 320 or right of 2210).
const ui::Canvas::TextItem* scaleLabel(const ui::Canvas& c, double y, bool right) {
    for (const auto& t : c.texts())
        if (t.at.y() == y && (right ? t.at.x() > 2210 : t.at.x() < 320) && t.text.endsWith(QLatin1String("_kw")))
            return &t;
    return nullptr;
}

TEST_F(GraphFrameTest, FrameAtTwoScales) {
    struct Case {
        QByteArray file;
        int index;
        short div;
        int leftX;
        QStringList labels;
    };
    const std::vector<Case> cases = {
        {"1\r\n", 1, 400, 40, {"20000_kw", "16000_kw", "12000_kw", "8000_kw", "4000_kw"}},
        {"12\r\n", 12, 20, 60, {"1000_kw", "800_kw", "600_kw", "400_kw", "200_kw"}},
        {"18\r\n", 18, 2, 90, {"100_kw", " 80_kw", " 60_kw", " 40_kw", " 20_kw"}},
    };
    for (const auto& c : cases) {
        testkit::TestApp fresh;
        fresh.writeRaw(core::kMaxPwrFile, c.file);
        mlink::Use_Memory_Port(fresh.app());
        auto& f = fresh.app().forms.show<core::Form1>();
        const ui::Canvas& p = f.Pict_1;
        EXPECT_EQ(fresh.g().Max_Pwr_Scale, c.index);
        EXPECT_EQ(fresh.g().Graph_Div, c.div);
        // A demand at full scale (0.1 kW) reaches the top label's height.
        EXPECT_EQ(70 + (c.div * 50 * 10) * 0.85 / fresh.g().Graph_Div, 495.0);

        QStringList want;
        for (int k = 0; k < 5; ++k) {
            const int y = 495 - 85 * k;
            want << QStringLiteral("%1 %2").arg(y + 8).arg(c.labels[k]) << QStringLiteral("%1 %2").arg(y + 8).arg(c.labels[k]);
            // Where it fits, a label stands where the frame puts it; else it moves in.
            EXPECT_LE(scaleLabel(p, y + 8, true)->at.x(), 2250) << c.index;
            EXPECT_LE(scaleLabel(p, y + 8, false)->at.x(), c.leftX) << c.index;
        }
        for (int k = 0; k < 6; ++k) want << QStringLiteral("63 %1_min").arg((k + 1) * 10);
        EXPECT_EQ(texts(p), want) << c.index;
        for (int k = 0; k < 6; ++k) EXPECT_EQ(p.texts()[10 + k].at.x(), 620 + 300 * k - 70);

        // Axes, ticks, labelled levels, dashed grids and the half-hour line.
        EXPECT_EQ(p.lines().size(), 3u + 52 + 10 + 150 + 32 + 6 + 156 + 26) << c.index;
        EXPECT_TRUE(p.hasLine(320, 510, 320, 70, kBlack));
        EXPECT_TRUE(p.hasLine(320, 70, 2270, 70, kBlack));
        EXPECT_TRUE(p.hasLine(2210, 510, 2210, 70, kBlack));
        EXPECT_TRUE(p.hasLine(320, 70, 340, 70, kBlack));      // last small tick at 70
        EXPECT_TRUE(p.hasLine(2210, 495, 2190, 495, kBlack));  // first at 495
        EXPECT_TRUE(p.hasLine(2170, 155, 2210, 155, kBlack));
        EXPECT_TRUE(p.hasLine(380, 155, 410, 155, kGrid));
        EXPECT_TRUE(p.hasLine(2120, 495, 2150, 495, kGrid));
        EXPECT_FALSE(p.hasLine(2180, 495, 2210, 495, kGrid));
        EXPECT_TRUE(p.hasLine(2180, 70, 2180, 75, kBlack));
        EXPECT_TRUE(p.hasLine(2120, 70, 2120, 82, kBlack));
        EXPECT_TRUE(p.hasLine(620, 485, 620, 490, kGrid));
        EXPECT_TRUE(p.hasLine(1220, 95, 1220, 100, kHalf));
        EXPECT_TRUE(p.hasLine(1220, 495, 1220, 500, kHalf));
        if (c.index == 12) testkit::snap(f.widget(), QStringLiteral("form1_scale12"));
    }
}

TEST_F(GraphFrameTest, EveryScaleLabelIsWholeOnTheSurfaceAndClearOfTheAxes) {
    auto& f = start("1\r\n");
    ui::Canvas& p = f.Pict_1;
    const QRectF surface(0, 0, 2500, 600);
    for (int scale = 1; scale <= 18; ++scale) {
        SCOPED_TRACE(scale);
        g().Max_Pwr_Scale = static_cast<short>(scale);
        p.Cls();
        mainwin::Draw_Dmnd_Graph_Frame(app());
        ASSERT_EQ(p.texts().size(), 16u);
        for (const auto& t : p.texts()) {
            const QRectF r = p.textBounds(t);
            EXPECT_TRUE(surface.contains(r)) << t.text.toStdString() << " " << r.left() << ".." << r.right();
            if (!t.text.endsWith(QLatin1String("_kw"))) continue;
            // Left labels end before the left axis; right ones start after the right axis.
            if (t.at.x() < 320)
                EXPECT_LE(r.right(), 320) << t.text.toStdString();
            else
                EXPECT_GE(r.left(), 2210) << t.text.toStdString();
        }
        // The two sides show the same labels, and the surface keeps its own font.
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(scaleLabel(p, 503 - 85 * k, true)->text, scaleLabel(p, 503 - 85 * k, false)->text);
        EXPECT_EQ(p.Font().pointSizeF(), 14.25);
    }
    testkit::snap(f.widget(), QStringLiteral("form1_scale1"));
}

TEST_F(GraphFrameTest, ScaleWithoutARowDrawsTheDefaultScaleAndNeverDividesByZero) {
    for (const QByteArray& file : {QByteArray("0\r\n"), QByteArray("\"5\"\r\n"), QByteArray("19\r\n"),
                                   QByteArray("99999\r\n"), QByteArray("-4\r\n")}) {
        testkit::TestApp fresh;
        fresh.writeRaw(core::kMaxPwrFile, file);
        mlink::Use_Memory_Port(fresh.app());
        auto& f = fresh.app().forms.show<core::Form1>();
        EXPECT_EQ(fresh.g().Max_Pwr_Scale, 3) << file.constData();
        EXPECT_EQ(fresh.g().Graph_Div, 200) << file.constData();
        ASSERT_NE(scaleLabel(f.Pict_1, 503, false), nullptr) << file.constData();
        EXPECT_EQ(scaleLabel(f.Pict_1, 503, false)->text, QStringLiteral("10000_kw"));
        EXPECT_EQ(f.Pict_1.lines().size(), 435u);
    }
}

TEST_F(GraphFrameTest, RedrawAfterClearDrawsOneFrame) {
    auto& f = start("5\r\n");
    const auto first = f.Pict_1.lines().size();
    g().Max_Pwr_Scale = 14;
    f.Pict_1.Cls();
    mainwin::Draw_Dmnd_Graph_Frame(app());
    EXPECT_EQ(f.Pict_1.lines().size(), first);
    EXPECT_EQ(g().Graph_Div, 10);
    ASSERT_NE(scaleLabel(f.Pict_1, 503, false), nullptr);
    EXPECT_EQ(scaleLabel(f.Pict_1, 503, false)->text, QStringLiteral("500_kw"));
    // The same call is reachable by name for the windows of other layers.
    g().Max_Pwr_Scale = 2;
    f.Pict_1.Cls();
    EXPECT_TRUE(app().entries.call("Draw_Dmnd_Graph_Frame"));
    EXPECT_EQ(g().Graph_Div, 300);
}

}  // namespace
