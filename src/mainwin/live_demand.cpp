/*
 * Turns one received demand frame into globals, read-outs and the next piece of each trend line.
 * The fields are parsed first, since the remaining time, the x position and the heights are all
 * computed from those globals. The first frame of a trend only sets the starting points; later
 * frames join the previous points to new ones and then move the new points into the old.
 * Graph_Started separates the two cases, and Graph_Div, set when the frame of the graph is drawn,
 * supplies the scale.
 */
#include "mainwin/live_demand.h"

#include <algorithm>
#include <cmath>

#include "core/services.h"
#include "mainwin/graph_frame.h"

namespace mainwin {

using core::App;
using core::Form1;
using core::mid;
using core::val;

namespace {

const QColor kActColor(255, 255, 0);
const QColor kPredColor(0, 255, 0);
const QColor kAirconColor(255, 0, 0);
const QColor kTempColor(0, 100, 0);
const QColor kPwrColor(192, 192, 192);
const QColor kLimitColor(0, 0, 255);

// A height far off the surface is pinned to the 16-bit range instead of
// wrapping round to the other edge.
short to16(double v) {
    // NaN compares false with both bounds, so clamp would pass it through to the integer
    // conversion.
    if (std::isnan(v)) return 0;
    return static_cast<short>(core::cint(std::clamp(v, -32768.0, 32767.0)));
}

int to32(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(core::cint(std::clamp(v, -2147483648.0, 2147483647.0)));
}

// No valid scale applied yet (Graph_Div 0): nothing is drawn, and heights
// stay on the base line so the trend state never holds a division by zero.
bool scaled(const App& app) { return app.g.Graph_Div > 0; }

// Takes tenths of a kW. Graph_Div is the full scale over 50, so full scale comes out 425 units
// above Graph_Y0: for 10000 kW that is 100000 * 0.85 / 200. This equals the distance from the
// frame's lower axis at 70 to its 100 % tick at 495.
double demandY(const App& app, double tenthsKw) {
    const auto& g = app.g;
    return scaled(app) ? g.Graph_Y0 + tenthsKw * 0.85 / g.Graph_Div : g.Graph_Y0;
}

// The same scale for whole kW, hence ten times the factor: 10000 * 8.5 / 200 is again 425.
double kwY(const App& app, double kw) {
    const auto& g = app.g;
    return scaled(app) ? g.Graph_Y0 + kw * 8.5 / g.Graph_Div : g.Graph_Y0;
}

// The first character is the sign and the next three the value. Zero lies 255 units above the base
// line: "+088" is drawn 50 units higher and "-088" 50 lower. Anything but "+" counts as below
// zero.
double tempY(const App& app) {
    const auto& g = app.g;
    const double t = val(mid(g.Temp_Disp_Data, 2, 3));
    if (mid(g.Temp_Disp_Data, 1, 1) == QLatin1String("+")) return g.Graph_Y0 + 255 + t / 1.76;
    const double y = g.Graph_Y0 + 255 - t / 1.76;
    // Below the base line the point sits just above it.
    return y < g.Graph_Y0 ? g.Graph_Y0 + 4 : y;
}

// The x of a clock time; a minute past the right edge falls back to the PC clock.
short clockX(App& app, int minute, int second) {
    const auto& g = app.g;
    // A minute is 30 units and a second half a unit, matching the 300 units between the frame's
    // ten-minute labels. Minute 17, second 20 lies 520 units right of Graph_X0.
    short x = to16(g.Graph_X0 + minute * 30 + second / 2.0);
    if (x > 2200) {
        const QTime pc = app.clock.now().time();
        x = to16(g.Graph_X0 + pc.minute() * 30 + pc.second() / 2.0);
    }
    return x;
}

// The master clock is taken only when every part is two digits in range;
// otherwise the date globals keep what they had.
bool validClock(const QString& yy, const QString& mm, const QString& dd, const QString& hh, const QString& mn,
                const QString& ss) {
    const auto in = [](const QString& s, int lo, int hi) {
        return core::isDigits(s, 2) && s.toInt() >= lo && s.toInt() <= hi;
    };
    return in(yy, 0, 99) && in(mm, 1, 12) && in(dd, 1, 31) && in(hh, 0, 23) && in(mn, 0, 59) && in(ss, 0, 59);
}

// Positions count from 1 and the fields start at position 2. The demands are tenths of a kW:
// "012345" is shown as 1234.5_kw.
void takeFields(App& app) {
    auto& g = app.g;
    const QString& b = g.Rcv_Buf;
    g.Act_Dmnd_Text = mid(b, 2, 6);
    g.Pred_Dmnd_Text = mid(b, 8, 6);
    const QString yy = mid(b, 14, 2), mm = mid(b, 16, 2), dd = mid(b, 18, 2);
    const QString hh = mid(b, 20, 2), mn = mid(b, 22, 2), ss = mid(b, 24, 2);
    if (validClock(yy, mm, dd, hh, mn, ss)) {
        g.Now_YY = yy;
        g.Now_MM = mm;
        g.Now_DD = dd;
        g.Now_HH = hh;
        g.Now_MN = mn;
        g.Now_SS = ss;
    }
    const QString weekday = mid(b, 26, 1);
    g.Alarm_Cmd = mid(b, 27, 2);
    g.Alarm_Grp_No = mid(b, 29, 1);
    g.Chui_Exec = mid(b, 30, 1);
    g.Keikai_Exec = mid(b, 31, 1);
    g.Genkai_Exec = mid(b, 32, 1);
    g.Alarm_Lvl = mid(b, 33, 1);

    g.Act_Dmnd_Val = to32(val(g.Act_Dmnd_Text));
    g.Pred_Dmnd_Val = to32(val(g.Pred_Dmnd_Text));
    // Taken from the globals rather than the frame, so a rejected clock repeats the last accepted
    // minute and second.
    g.Clock_Min = to16(val(g.Now_MN));
    g.Clock_Sec = to16(val(g.Now_SS));

    static const char* const kEn[] = {" Mo", " Tu", " We", " Th", " Fr", " Sa", " Su"};
    static const char16_t* const kJa[] = {u"_月", u"_火", u"_水", u"_木", u"_金", u"_土", u"_日"};
    // Weekdays run from 0 (Monday) to 6 (Sunday).
    const int w = core::isDigits(weekday, 1) ? weekday.toInt() : -1;
    if (w >= 0 && w <= 6) {
        g.Now_Week_En = QLatin1String(kEn[w]);
        g.Now_Week = QString::fromUtf16(kJa[w]);
    } else {
        // An unknown weekday is shown as received, while Now_Week keeps its last value.
        g.Now_Week_En = weekday;
    }
}

void showReadouts(App& app, Form1& f) {
    auto& g = app.g;
    // Time left in the half-hour period. At 17 min 20 s, 59 - 17 = 42 folds to 12 and 60 - 20
    // gives 40 s.
    g.Remain_Min = static_cast<short>(59 - g.Clock_Min);
    if (g.Remain_Min >= 30) g.Remain_Min = static_cast<short>(g.Remain_Min - 30);
    g.Remain_Sec = static_cast<short>(60 - g.Clock_Sec);
    // The carry must follow the fold: at 30 min 00 s the minutes are 29 and become 30, a full
    // period. Carrying first would make the fold turn that 30 into 0.
    if (g.Remain_Sec == 60) {
        g.Remain_Sec = 0;
        g.Remain_Min = static_cast<short>(g.Remain_Min + 1);
    }
    f.Label17.setCaption(core::format(g.Act_Dmnd_Val / 10.0, QStringLiteral("###0.0")) + QStringLiteral("_kw"));
    f.Label19.setCaption(core::format(g.Pred_Dmnd_Val / 10.0, QStringLiteral("###0.0")) + QStringLiteral("_kw"));
    // Digits only, at most the last two, as the panel has room for.
    const auto two = [](int n) { return core::format(std::abs(n) % 100, QStringLiteral("00")); };
    f.StatusBar1.setPanel(5, QStringLiteral("残時間 : ") + two(g.Remain_Min) + QStringLiteral("分") +
                                 two(g.Remain_Sec) + QStringLiteral("秒"));
    f.StatusBar1.setPanel(
        3, g.Now_YY + QStringLiteral("年") + g.Now_MM + QStringLiteral("月") + g.Now_DD + QStringLiteral("日"));
    f.StatusBar1.setPanel(4, g.Now_HH + QStringLiteral("時") + g.Now_MN + QStringLiteral("分") + g.Now_SS +
                                 QStringLiteral("秒") + g.Now_Week_En);
}

void startTrend(App& app) {
    auto& g = app.g;
    // Old and new points start out equal, so the first segments grow from here and not from a
    // leftover position.
    g.Graph_X = clockX(app, g.Clock_Min, g.Clock_Sec);
    g.Graph_X_New = g.Graph_X;
    g.Graph_Started = 1;
    g.Act_Graph_Y = g.Act_Graph_Y_New = Graph_Height(demandY(app, g.Act_Dmnd_Val));
    g.Pred_Graph_Y = g.Pred_Graph_Y_New = Graph_Height(demandY(app, g.Pred_Dmnd_Val));
    // Watts over 100 are tenths of a kW, the unit demandY expects.
    g.Aircon_Graph_Y_New = Graph_Height(demandY(app, g.Koki_Total_W / 100.0));
    g.Aircon_Graph_Y = to16(g.Aircon_Graph_Y_New);
    // The period start is taken from the clock once; a later restart of the trend leaves it alone
    // while Prd_Seeded is set.
    if (g.Prd_Seeded == 0) {
        g.Prd_Seeded = 1;
        g.Prd_YY = g.Now_YY;
        g.Prd_MM = g.Now_MM;
        g.Prd_DD = g.Now_DD;
        g.Prd_HH = g.Now_HH;
        g.Prd_MN = g.Now_MN;
    }
    g.Temp_Graph_Y = g.Temp_Graph_Y_New = Graph_Height(tempY(app));
    g.Pwr_Graph_Y = g.Pwr_Graph_Y_New = Graph_Height(kwY(app, val(g.Pwr_Disp_Value)));
}

void extendTrend(App& app, Form1& f) {
    auto& g = app.g;
    f.Label28.setCaption(QStringLiteral("警報ｸﾞﾙｰﾌﾟ_") + g.Alarm_Grp_No);
    g.Ctrl_State_Text = QStringLiteral("通常動作");
    // The tests run from the mildest alarm to the most severe and each overwrites the text, so the
    // limit alarm wins when several are active.
    if (g.Chui_Exec == QLatin1String("1")) g.Ctrl_State_Text = QStringLiteral("注意警報実行中");
    if (g.Keikai_Exec == QLatin1String("1")) g.Ctrl_State_Text = QStringLiteral("警戒警報実行中");
    if (g.Genkai_Exec == QLatin1String("1")) g.Ctrl_State_Text = QStringLiteral("限界警報実行中");
    f.Label24.setCaption(g.Ctrl_State_Text);

    g.Act_Graph_Y_New = Graph_Height(demandY(app, g.Act_Dmnd_Val));
    g.Pred_Graph_Y_New = Graph_Height(demandY(app, g.Pred_Dmnd_Val));
    g.Aircon_Graph_Y_New = Graph_Height(demandY(app, g.Koki_Total_W / 100.0));
    // A reading of 1 or less keeps the previous height, so the line runs on level instead of
    // dropping to the base.
    if (val(g.Pwr_Disp_Value) > 1) g.Pwr_Graph_Y_New = Graph_Height(kwY(app, val(g.Pwr_Disp_Value)));
    g.Temp_Graph_Y_New = Graph_Height(tempY(app));

    if (scaled(app)) {
        ui::Canvas& pict = f.Pict_1;
        // Graph_X_New was set by the previous call, so the first segments after startTrend have no
        // width.
        pict.Line(g.Graph_X, g.Act_Graph_Y, g.Graph_X_New, g.Act_Graph_Y_New, kActColor);
        pict.Line(g.Graph_X, g.Pred_Graph_Y, g.Graph_X_New, g.Pred_Graph_Y_New, kPredColor);
        // Transport mode has no slave data worth a line.
        if (g.WS_Mode != QLatin1String("ZZ")) {
            pict.Line(g.Graph_X, g.Aircon_Graph_Y, g.Graph_X_New, g.Aircon_Graph_Y_New, kAirconColor);
            if (g.Temp_Disp_OnOff == QLatin1String("ON"))
                pict.Line(g.Graph_X, g.Temp_Graph_Y, g.Graph_X_New, g.Temp_Graph_Y_New, kTempColor);
            if (g.Pwr_Disp_OnOff == QLatin1String("ON"))
                pict.Line(g.Graph_X, g.Pwr_Graph_Y, g.Graph_X_New, g.Pwr_Graph_Y_New, kPwrColor);
        }
    }

    // The old x must move up before the new one is computed, because the fixed step builds on it.
    // With LAN_Mode "OFF" each frame advances 5 units, the width of 10 seconds.
    g.Graph_X = g.Graph_X_New;
    if (g.LAN_Mode != QLatin1String("OFF"))
        g.Graph_X_New = clockX(app, g.Clock_Min, g.Clock_Sec);
    else
        g.Graph_X_New = to16(g.Graph_X + 5.0);

    g.Act_Graph_Y = g.Act_Graph_Y_New;
    g.Pred_Graph_Y = g.Pred_Graph_Y_New;
    g.Aircon_Graph_Y = to16(g.Aircon_Graph_Y_New);
    g.Pwr_Graph_Y = g.Pwr_Graph_Y_New;
    g.Temp_Graph_Y = g.Temp_Graph_Y_New;

    // A limit of 8000 kW on the 10000 kW scale lies 340 units above the base line.
    const double limitKw = static_cast<double>(to32(val(g.Genkai_kW)));
    // A limit above the full scale has no place on the surface: no line at all
    // rather than one pinned to the top edge.
    const double wide = kwY(app, limitKw);
    if (scaled(app) && wide >= 0 && wide <= 600) {
        const int h = Graph_Height(wide);
        f.Pict_1.Line(325, h, 2200, h, kLimitColor);
    }
}

}  // namespace

void Show_Live_Demand(App& app) {
    // Runs before the window check, so the globals stay current even when there is no main window.
    takeFields(app);
    Form1* f = app.form1();
    if (!f) return;
    showReadouts(app, *f);
    if (app.g.Graph_Started == 0)
        startTrend(app);
    else
        extendTrend(app, *f);
}

}  // namespace mainwin
