// The "D" frame on the main window: read-outs, panels and the trend on Pict_1.
#include <gtest/gtest.h>

#include "live_demand_frames.h"

namespace {

using demandtest::DemandTest;
using demandtest::DFrame;

// Each series of the trend is drawn in its own colour, and the tests tell the series apart by
// nothing else. A series that changes its colour in the window must change here too, or its
// segments are no longer found.
const QColor kAct(255, 255, 0), kPred(0, 255, 0), kAircon(255, 0, 0), kTemp(0, 100, 0), kPwr(192, 192, 192),
    kLimit(0, 0, 255);

// The segments of one colour, in the order they were drawn.
std::vector<ui::Canvas::LineItem> linesIn(const ui::Canvas& c, const QColor& colour) {
    // The order is kept because callers index the result: act[1] has to be the segment drawn after
    // act[0].
    std::vector<ui::Canvas::LineItem> out;
    for (const auto& l : c.lines())
        if (l.color == colour) out.push_back(l);
    return out;
}

using LiveDemandTest = DemandTest;

// The panel counts down to the next half hour. At 10:15 it shows 30:00 less 10:15, that is 19:45,
// and at 59:59 one second is left. On the half hour itself, at minute 00 or 30, it shows the full
// 30 minutes and not zero.
TEST_F(LiveDemandTest, RemainingTimeOfThePeriod) {
    auto& f = start();
    const struct {
        const char *mn, *ss, *panel;
    } cases[] = {{"10", "15", "残時間 : 19分45秒"}, {"29", "00", "残時間 : 01分00秒"},
                 {"30", "00", "残時間 : 30分00秒"}, {"00", "00", "残時間 : 30分00秒"},
                 {"59", "59", "残時間 : 00分01秒"}, {"45", "30", "残時間 : 14分30秒"}};
    for (const auto& c : cases) {
        DFrame d;
        d.mn = QString::fromLatin1(c.mn);
        d.ss = QString::fromLatin1(c.ss);
        // One window receives all the frames in turn, with the clock jumping forwards and
        // backwards, so the panel may depend only on the latest frame.
        receive(d);
        EXPECT_EQ(f.StatusBar1.Panel(5), QString::fromUtf8(c.panel)) << c.mn << ":" << c.ss;
    }
}

// Demand arrives as six digits in tenths of a kW: "000985" reads 98.5 and "012345" reads 1234.5.
// The global keeps the whole tenths, 985, while only the labels show the decimal point.
TEST_F(LiveDemandTest, ReadoutsDateTimeAndWeekday) {
    auto& f = start();
    DFrame d;
    d.act = QStringLiteral("000985");
    d.pred = QStringLiteral("012345");
    d.hh = QStringLiteral("09");
    d.mn = QStringLiteral("05");
    d.ss = QStringLiteral("07");
    d.weekday = QStringLiteral("6");
    receive(d);
    EXPECT_EQ(f.Label17.Caption(), QStringLiteral("98.5_kw"));
    EXPECT_EQ(f.Label19.Caption(), QStringLiteral("1234.5_kw"));
    EXPECT_EQ(f.StatusBar1.Panel(3), QStringLiteral("26年12月17日"));
    EXPECT_EQ(f.StatusBar1.Panel(4), QStringLiteral("09時05分07秒 Su"));
    EXPECT_EQ(g().Now_Week, QStringLiteral("_日"));
    EXPECT_EQ(g().Act_Dmnd_Val, 985);

    // A weekday outside 0-6 shows as received; the Japanese weekday stays.
    d.act = QStringLiteral("000000");
    d.weekday = QStringLiteral("7");
    receive(d);
    EXPECT_EQ(f.Label17.Caption(), QStringLiteral("0.0_kw"));
    EXPECT_EQ(f.StatusBar1.Panel(4), QStringLiteral("09時05分07秒7"));
    EXPECT_EQ(g().Now_Week, QStringLiteral("_日"));
}

// The clock of a frame is taken whole or not at all. Each case spoils one field of a frame whose
// day and hour also differ from the first frame, so storing the good fields one by one would show
// up as day 18 or hour 11.
TEST_F(LiveDemandTest, ClockFieldsOutOfRangeKeepThePreviousDate) {
    auto& f = start();
    DFrame d;
    receive(d);
    ASSERT_EQ(g().Now_DD, QStringLiteral("17"));
    const struct {
        QString DFrame::*field;
        // Besides values out of range there are characters that are not digits: a letter, a
        // leading space, and "/" and ".", which come just before "0" in ASCII. The last case has
        // full-width digits, which Unicode counts as digits but the clock must still refuse.
        const char* bad;
    } cases[] = {{&DFrame::yy, "2x"}, {&DFrame::mm, "13"}, {&DFrame::mm, "00"},
                 {&DFrame::dd, "32"}, {&DFrame::dd, "/."}, {&DFrame::hh, "24"},
                 {&DFrame::mn, "60"}, {&DFrame::ss, " 5"}, {&DFrame::mm, "１２"}};
    for (const auto& c : cases) {
        DFrame bad;
        bad.dd = QStringLiteral("18");
        bad.hh = QStringLiteral("11");
        // The field pointer is applied after the day and hour are set, so a case that spoils one
        // of those two overrides the good value.
        bad.*(c.field) = QString::fromUtf8(c.bad);
        receive(bad);
        EXPECT_EQ(g().Now_YY + g().Now_MM + g().Now_DD + g().Now_HH + g().Now_MN + g().Now_SS,
                  QStringLiteral("261217091015"))
            << c.bad;
        EXPECT_EQ(f.StatusBar1.Panel(3), QStringLiteral("26年12月17日")) << c.bad;
    }
    // The rest of a frame with a bad clock is still shown.
    EXPECT_EQ(f.Label17.Caption(), QStringLiteral("100.0_kw"));
}

TEST_F(LiveDemandTest, FirstFrameStartsTheTrendSecondDrawsFromThere) {
    auto& f = start("12");  // 1000 kW full scale, Graph_Div 20
    ASSERT_EQ(g().Graph_Div, 20);
    // Taken before any frame arrives, because the first one must leave both labels as they were
    // although it carries an alarm group and an alarm state.
    const QString grp = f.Label28.Caption(), state = f.Label24.Caption();
    DFrame d1;
    d1.act = QStringLiteral("005000");   // 500.0 kW: 70 + 5000 * 0.85 / 20 = 282.5 -> 282
    d1.pred = QStringLiteral("010000");  // 495
    d1.mn = QStringLiteral("10");
    d1.ss = QStringLiteral("15");  // x = 321 + 300 + 7.5 = 628.5 -> 628
    d1.grp = QStringLiteral("3");
    d1.exec = QStringLiteral("100");
    receive(d1);
    EXPECT_TRUE(f.Pict_1.lines().empty());
    EXPECT_EQ(f.Label28.Caption(), grp);
    EXPECT_EQ(f.Label24.Caption(), state);
    EXPECT_EQ(g().Prd_YY + g().Prd_MM + g().Prd_DD + g().Prd_HH + g().Prd_MN, QStringLiteral("2612170910"));

    DFrame d2 = d1;
    d2.act = QStringLiteral("006000");  // 325
    d2.ss = QStringLiteral("25");       // x 633.5 -> 634
    receive(d2);
    // Heights come from the new frame but x lags one frame behind. This segment rises from 282 to
    // 325 at x 628, the first frame's position; the second frame's own x, 634, is first used by
    // the third frame's segment.
    EXPECT_TRUE(f.Pict_1.hasLine(628, 282, 628, 325, kAct));
    EXPECT_TRUE(f.Pict_1.hasLine(628, 495, 628, 495, kPred));
    EXPECT_EQ(f.Label28.Caption(), QStringLiteral("警報ｸﾞﾙｰﾌﾟ_3"));
    EXPECT_EQ(f.Label24.Caption(), QStringLiteral("注意警報実行中"));

    DFrame d3 = d2;
    d3.act = QStringLiteral("000000");  // 70
    d3.ss = QStringLiteral("35");
    // The first two flags are both set here, and the label shows the state of the second one.
    d3.exec = QStringLiteral("110");
    receive(d3);
    EXPECT_TRUE(f.Pict_1.hasLine(628, 325, 634, 70, kAct));
    EXPECT_EQ(linesIn(f.Pict_1, kAct).size(), 2u);
    EXPECT_EQ(f.Label24.Caption(), QStringLiteral("警戒警報実行中"));

    // A later run's first trend does not move the period date again.
    g().Graph_Started = 0;
    DFrame d4 = d3;
    d4.hh = QStringLiteral("12");
    // With Graph_Started at 0 this frame counts as a first one again, yet the period hour stays 09
    // although the frame says 12.
    receive(d4);
    EXPECT_EQ(g().Prd_HH, QStringLiteral("09"));
}

TEST_F(LiveDemandTest, LimitLineFollowsTheLimitTarget) {
    // Written before start(), so the target is already there when the window comes up.
    t.writeRaw(core::kMokuPwrFile, "\"01500018000200015202400ON ON \"\r\n");
    auto& f = start("3");  // 10000 kW full scale, Graph_Div 200
    receive(DFrame{});
    EXPECT_TRUE(linesIn(f.Pict_1, kLimit).empty());
    receive(DFrame{});
    // Full scale takes 425 units above the base line at 70. The line at 155 is 85 units up, one
    // fifth of that, which is 2000 kW on this 10000 kW scale. It runs straight across the chart
    // and does not follow the clock.
    EXPECT_TRUE(f.Pict_1.hasLine(325, 155, 2200, 155, kLimit));
}

// Both frames carry the same time, so each segment is vertical at x 921 and shows just the old and
// the new height. A height under the base line is lifted to 74, which is why the temperature
// starts there and not at 40.9.
TEST_F(LiveDemandTest, TemperatureAndPowerSeries) {
    auto& f = start("12");
    g().Temp_Disp_OnOff = QStringLiteral("ON");
    g().Pwr_Disp_OnOff = QStringLiteral("ON");
    g().Temp_Disp_Data = QStringLiteral("-500I");  // -50.0 C: 40.9 lies under the base line
    g().Pwr_Disp_Value = QStringLiteral("500");    // 70 + 500 * 8.5 / 20 = 282.5 -> 282
    g().Koki_Total_W = 300000;                     // 3000.0 kW -> 197.5 -> 198
    DFrame d;
    d.mn = QStringLiteral("20");
    d.ss = QStringLiteral("00");  // x 921
    receive(d);
    g().Temp_Disp_Data = QStringLiteral("+300I");  // +30.0 C -> 495
    g().Pwr_Disp_Value = QStringLiteral("0.8");    // too small: the series keeps its height
    receive(d);
    EXPECT_TRUE(f.Pict_1.hasLine(921, 74, 921, 495, kTemp));
    EXPECT_TRUE(f.Pict_1.hasLine(921, 282, 921, 282, kPwr));
    EXPECT_TRUE(f.Pict_1.hasLine(921, 198, 921, 198, kAircon));
}

TEST_F(LiveDemandTest, TransportModeDrawsOnlyDemandAndLimit) {
    auto& f = start("12");
    g().Temp_Disp_OnOff = QStringLiteral("ON");
    g().Pwr_Disp_OnOff = QStringLiteral("ON");
    g().WS_Mode = QStringLiteral("ZZ");
    receive(DFrame{});
    receive(DFrame{});
    EXPECT_EQ(linesIn(f.Pict_1, kAct).size(), 1u);
    EXPECT_EQ(linesIn(f.Pict_1, kPred).size(), 1u);
    EXPECT_EQ(linesIn(f.Pict_1, kLimit).size(), 1u);
    // The total over all colours proves that neither temperature nor power was drawn, although
    // both are switched on.
    EXPECT_EQ(f.Pict_1.lines().size(), 3u);
}

// With LAN_Mode OFF the x position ignores the frame's clock. All four frames say 00:00, yet x
// goes 321, 326, 331. The first frame draws nothing, which leaves three segments.
TEST_F(LiveDemandTest, WithoutDemandRequestsTheTrendStepsFiveUnits) {
    t.writeRaw(core::kMokuPwrFile, "\"01500018000200015202400OFFON \"\r\n");
    auto& f = start("12");
    ASSERT_EQ(g().LAN_Mode, QStringLiteral("OFF"));
    DFrame d;
    d.mn = QStringLiteral("00");
    d.ss = QStringLiteral("00");  // x 321
    for (int i = 0; i < 4; ++i) receive(d);
    const auto act = linesIn(f.Pict_1, kAct);
    ASSERT_EQ(act.size(), 3u);
    EXPECT_EQ(act[0].from.x(), 321);
    EXPECT_EQ(act[0].to.x(), 321);
    EXPECT_EQ(act[1].to.x(), 326);
    EXPECT_EQ(act[2].from.x(), 326);
    EXPECT_EQ(act[2].to.x(), 331);
}

TEST_F(LiveDemandTest, ShortBodyReadsAsZerosAndBlanks) {
    auto& f = start("12");
    // After the code letter only "0012" is left, read as 12 tenths or 1.2 kW. The missing
    // prediction counts as zero, and the blank clock is refused like any other bad clock.
    receive(QStringLiteral("D0012"));
    EXPECT_EQ(f.Label17.Caption(), QStringLiteral("1.2_kw"));
    EXPECT_EQ(f.Label19.Caption(), QStringLiteral("0.0_kw"));
    EXPECT_EQ(g().Now_YY, QStringLiteral("26"));  // the PC clock's date stays
}

TEST_F(LiveDemandTest, Screenshot) {
    t.writeRaw(core::kMokuPwrFile, "\"00500006000070005101520ON ON \"\r\n");
    auto& f = start("12", true);
    DFrame d;
    d.hh = QStringLiteral("14");
    // Forty minutes in steps of 20 seconds make 120 frames, and the alarm frame below is one more.
    // The first draws nothing, so about 120 segments are expected, well over the 100 asked for.
    for (int s = 0; s < 40 * 60; s += 20) {
        d.mn = core::two(s / 60);
        d.ss = core::two(s % 60);
        d.act = core::format(s * 2.9, QStringLiteral("000000"));
        d.pred = core::format(4000 + (s % 300), QStringLiteral("000000"));
        receive(d);
    }
    d.code = QStringLiteral("A3");
    d.level = QStringLiteral("3");
    // Only the third flag is set, which gives the limit alarm text.
    d.exec = QStringLiteral("001");
    receive(d);
    t.advance(2000);
    testkit::snap(f.widget(), QStringLiteral("live_demand"));
    EXPECT_EQ(f.Label10.BackColor(), QColor(255, 160, 0));
    EXPECT_EQ(f.Label24.Caption(), QStringLiteral("限界警報実行中"));
    EXPECT_GT(linesIn(f.Pict_1, kAct).size(), 100u);
}

}  // namespace

namespace {

// A demand far above the full scale is drawn on the top edge, never past it
// or wrapped round; a limit above the scale draws no limit line.
TEST_F(LiveDemandTest, HeightsAreClampedToTheSurface) {
    auto& f = start("18");  // 100 kW full scale
    // Set after start(), so nothing that is loaded there can replace it.
    app().g.Genkai_kW = QStringLiteral("90000");
    DFrame d1;
    // On this scale 1000 tenths take 425 units, so 999999 would land near 425000, far beyond what
    // 16 bits hold.
    d1.act = QStringLiteral("999999");
    d1.pred = QStringLiteral("999999");
    receive(d1);
    DFrame d2 = d1;
    d2.ss = QStringLiteral("45");
    receive(d2);
    const auto act = linesIn(f.Pict_1, kAct);
    ASSERT_FALSE(act.empty());
    // Both ends of each segment are checked in all series, since one end past the edge is enough
    // to spoil the picture.
    for (const auto& l : f.Pict_1.lines()) {
        EXPECT_GE(l.from.y(), 0);
        EXPECT_LE(l.from.y(), 600);
        EXPECT_GE(l.to.y(), 0);
        EXPECT_LE(l.to.y(), 600);
    }
    EXPECT_EQ(act.back().to.y(), 600);
    EXPECT_TRUE(linesIn(f.Pict_1, kLimit).empty());
}

}  // namespace
