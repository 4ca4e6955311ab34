#include "mainwin/graph_frame.h"

#include <algorithm>
#include <cmath>

#include "core/services.h"

namespace mainwin {

namespace {

const std::array<GraphScale, 18>& table() {
    static const std::array<GraphScale, 18> rows = [] {
        const int kw[18] = {20000, 15000, 10000, 7500, 5000, 4000, 3500, 3000, 2500,
                            2000,  1500,  1000,  750,  500,  400,  300,  200,  100};
        std::array<GraphScale, 18> r{};
        for (int i = 0; i < 18; ++i) {
            r[i].fullScaleKw = kw[i];
            r[i].div = static_cast<short>(kw[i] / 50);
            for (int k = 0; k < 5; ++k) {
                const int v = kw[i] * (5 - k) / 5;
                // Two-digit values keep a leading blank so the labels line up.
                r[i].labels[k] =
                    (v < 100 ? QStringLiteral(" ") : QString()) + QString::number(v) + QStringLiteral("_kw");
            }
        }
        return r;
    }();
    return rows;
}

const QColor kGrid(0, 180, 180);

// Room for the scale labels, in user units: left of the left axis (320) and
// right of the right axis (2210) up to the surface's edge (2500), each with a
// few units clear.
constexpr double kSurfaceLeft = 4, kLeftAxisGap = 314, kSurfaceRight = 2496, kRightAxisGap = 2216;
constexpr double kLabelRoom = kSurfaceRight - kRightAxisGap;
const QColor kHalfHour(0, 85, 85);

}  // namespace

int Graph_Scale_Index(int maxPwrScale) { return maxPwrScale >= 1 && maxPwrScale <= 18 ? maxPwrScale : 3; }

const GraphScale& Graph_Scale(int maxPwrScale) { return table()[Graph_Scale_Index(maxPwrScale) - 1]; }

void Draw_Dmnd_Graph_Frame(core::App& app) {
    auto& g = app.g;
    // A scale file holding 0, a quoted value or a number above 18 has no row:
    // the console goes on with the default scale instead of a zero divisor.
    g.Max_Pwr_Scale = static_cast<short>(Graph_Scale_Index(g.Max_Pwr_Scale));
    const GraphScale& row = Graph_Scale(g.Max_Pwr_Scale);
    g.Graph_Div = row.div;

    core::Form1* f = app.form1();
    if (!f) return;
    ui::Canvas& p = f->Pict_1;
    auto print = [&p](double x, double y, const QString& text) {
        p.CurrentX = x;
        p.CurrentY = y;
        p.Print(text);
    };

    p.Line(320, 510, 320, 70);
    p.Line(320, 70, 2270, 70);
    p.Line(2210, 510, 2210, 70);

    for (int y = 495; y >= 70; y -= 17) {
        p.Line(320, y, 340, y);
        p.Line(2210, y, 2190, y);
    }

    // The labels are measured in the surface's own font and kept whole: a
    // label that would run past the edge or into an axis moves in, and when
    // the widest one cannot fit the margin at all, the labels get a smaller font.
    const QFont surfaceFont = p.Font();
    double widest = 0;
    for (const QString& l : row.labels) widest = std::max(widest, p.TextWidth(l));
    if (widest > kLabelRoom) {
        QFont small = surfaceFont;
        small.setPointSizeF(std::floor(surfaceFont.pointSizeF() * kLabelRoom / widest * 4) / 4);
        p.setFont(small);
    }
    const int labelX = g.Max_Pwr_Scale <= 3 ? 40 : g.Max_Pwr_Scale <= 12 ? 60 : 90;
    for (int k = 0; k < 5; ++k) {
        const int y = 495 - 85 * k;
        const double w = p.TextWidth(row.labels[k]);
        p.Line(2170, y, 2210, y);
        print(std::min(2250.0, kSurfaceRight - w), y + 8, row.labels[k]);
        p.Line(320, y, 360, y);
        print(std::max(kSurfaceLeft, std::min<double>(labelX, kLeftAxisGap - w)), y + 8, row.labels[k]);
    }
    p.setFont(surfaceFont);

    for (int k = 0; k < 5; ++k) {
        const int y = 495 - 85 * k;
        for (int x = 380; x <= 2120; x += 60) p.Line(x, y, x + 30, y, kGrid);
    }

    for (int x = 320; x <= 2180; x += 60) p.Line(x, 70, x, 75);

    static const char* const minuteLabels[6] = {"10_min", "20_min", "30_min", "40_min", "50_min", "60_min"};
    for (int k = 0; k < 6; ++k) {
        const int x = 620 + 300 * k;
        p.Line(x, 70, x, 82);
        print(x - 70, 63, QString::fromLatin1(minuteLabels[k]));
    }

    for (int k = 0; k < 6; ++k) {
        const int x = 620 + 300 * k;
        for (int y = 85; y <= 485; y += 16) p.Line(x, y, x, y + 5, kGrid);
    }

    for (int y = 95; y <= 495; y += 16) p.Line(1220, y, 1220, y + 5, kHalfHour);
}

short Graph_Height(double y) {
    if (std::isnan(y)) return 0;
    return static_cast<short>(core::cint(std::clamp(y, 0.0, 600.0)));
}

}  // namespace mainwin
