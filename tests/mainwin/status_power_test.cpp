// "WP" replies: the part store, the total, the main window's power read-out
// and the power measurement window.
#include <gtest/gtest.h>

#include "mainwin/power_status_window.h"
#include "status_test_support.h"

namespace {

using statustest::StatusTest;

// Ten 4-digit values in 0.1 kW.
QString part(const QString& no, const QStringList& values) {
    // The part number is passed in as text so that numbers outside the valid range can be sent
    // too. Short lists are filled with "0000" to keep the payload at 40 characters.
    QStringList v = values;
    while (v.size() < 10) v << QStringLiteral("0000");
    return QStringLiteral("E201WP") + no + v.join(QString());
}
// Makes ten consecutive values from first to first + 9, so a displayed number reveals its meter.
// The zero padding keeps the width at four characters: 101 becomes "0101", and 1010 for the last
// meter of part 10 still fits.
QString values(int first) {
    QStringList v;
    for (int j = 0; j < 10; ++j) v << QString::number(first + j).rightJustified(4, u'0');
    return v.join(QString());
}

class PowerStatusTest : public StatusTest {
protected:
    // Pwr_Disp_CH chooses what the main window reads out, with "00" standing for the total. Both
    // settings are put in place before the first reply, since the read-out is written when a part
    // arrives.
    core::Form1& begin(const QString& ch = QStringLiteral("00"), const QString& onOff = QStringLiteral("ON")) {
        core::Form1& f = start();
        g().Pwr_Disp_CH = ch;
        g().Pwr_Disp_OnOff = onOff;
        return f;
    }
    // Part k carries the values 100k + j (0.1 kW) for its meters j = 1..10.
    void receivePart(int k) { receive(QStringLiteral("E201WP") + core::two(k) + values(100 * k + 1)); }
};

// A stand-in for the power day view: it resets the shared page when it loads.
class DayView : public ui::Window {
public:
    // The number under which the test registers this window and with which it asks whether the
    // window is loaded.
    static constexpr int Number = 45;
    explicit DayView(core::App& a) : ui::Window(Number, QStringLiteral("電力計測ﾃﾞｰﾀ表示")), app(a) {}
    // This write is the disturbance the test needs: a power window that took its page from TR_Page
    // would jump to page 1 when the day view opens.
    void Form_Load() override { app.g.TR_Page = 1; }
    core::App& app;
};

// The total is formed from all stored parts and not from the latest one: ten times 10.0 kW plus
// ten times 5.0 kW gives 150.0 kW after the second reply.
TEST_F(PowerStatusTest, TotalOfAllPartsAndTheReadoutOfTheTotal) {
    auto& f = begin();
    receive(part(QStringLiteral("01"), QStringList(10, QStringLiteral("0100"))));
    receive(part(QStringLiteral("02"), QStringList(10, QStringLiteral("0050"))));
    EXPECT_EQ(g().Pwr_Total_kW, QStringLiteral("150.0_kw "));
    EXPECT_EQ(f.Label15.Caption(), QStringLiteral("150.0_kw "));
    EXPECT_EQ(g().Pwr_Disp_Value, QStringLiteral("150.0_kw "));
    receive(part(QStringLiteral("10"), {QStringLiteral("0005")}));
    EXPECT_EQ(g().Pwr_Total_kW, QStringLiteral("150.5_kw "));
    // Parts are numbered from 1 but stored from index 0, so part 10 is found at 9 and part 8 at 7.
    EXPECT_EQ(g().Pwr_WP_Part[9].left(4), QStringLiteral("0005"));
    receive(part(QStringLiteral("08"), {QStringLiteral("0010")}));
    EXPECT_EQ(g().Pwr_WP_Part[7].left(4), QStringLiteral("0010"));
    // A part number outside 01-10 is stored nowhere.
    const auto parts = g().Pwr_WP_Part;
    // Each of these replies carries 999.9 kW, which would be plain to see in the total if either
    // were accepted. It must stay at 150.0 + 0.5 + 1.0 = 151.5.
    receive(part(QStringLiteral("11"), {QStringLiteral("9999")}));
    receive(part(QStringLiteral("00"), {QStringLiteral("9999")}));
    EXPECT_EQ(g().Pwr_WP_Part, parts);
    EXPECT_EQ(g().Pwr_Total_kW, QStringLiteral("151.5_kw "));
    EXPECT_FALSE(app().forms.loaded<mainwin::Form41>());
}

// Meter n sits in part (n - 1) / 10 + 1 at place (n - 1) % 10 + 1. Meter 25 is the fifth of part
// 3, whose values run from 301, so it reads 305 or 30.5 kW. Meters 10, 11 and 20 test the edges
// between parts.
TEST_F(PowerStatusTest, ReadoutOfAMeterComesFromThePartThatHoldsIt) {
    const struct {
        const char* ch;
        // The order matters because a later part that does not hold the meter must not replace its
        // value. For meter 25, parts 4, 1 and 2 arrive after part 3 and 30.5 has to remain. Meter
        // 15 lies in part 2, which is not sent, so it reads 0.0.
        std::vector<int> order;  // parts in the order they arrive
        const char* shown;
    } cases[] = {
        {"05", {1, 3}, "10.5_kw "}, {"5", {3, 1}, "10.5_kw "},        {"25", {1, 3}, "30.5_kw "},
        {"25", {3, 1}, "30.5_kw "}, {"25", {3, 4, 1, 2}, "30.5_kw "}, {"10", {2, 1}, "11.0_kw "},
        {"11", {1, 2}, "20.1_kw "}, {"20", {2, 1}, "21.0_kw "},       {"15", {1, 3}, "0.0_kw "},
        {"99", {10}, "100.9_kw "},  {"100", {10}, "101.0_kw "},
    };
    for (const auto& c : cases) {
        // Each case gets its own application. Parts left over from an earlier case would otherwise
        // supply values, and the missing part of meter 15 would go unnoticed.
        testkit::TestApp fresh;
        mlink::Use_Memory_Port(fresh.app());
        core::Form1& f = fresh.app().forms.show<core::Form1>();
        fresh.g().Pwr_Disp_CH = QString::fromLatin1(c.ch);
        fresh.g().Pwr_Disp_OnOff = QStringLiteral("ON");
        for (int k : c.order)
            mlink::MSCport_Receive(fresh.app(),
                                   mlink::Master_Frame(QStringLiteral("E201WP") + core::two(k) + values(100 * k + 1)));
        EXPECT_EQ(f.Label15.Caption(), QString::fromUtf8(c.shown)) << c.ch;
        EXPECT_EQ(fresh.g().Pwr_Disp_Value, QString::fromUtf8(c.shown)) << c.ch;
    }
}

TEST_F(PowerStatusTest, ReadoutSwitchedOffKeepsTheLastValue) {
    auto& f = begin(QStringLiteral("05"));
    receivePart(1);
    ASSERT_EQ(g().Pwr_Disp_Value, QStringLiteral("10.5_kw "));
    g().Pwr_Disp_OnOff = QStringLiteral("OFF");
    receivePart(1);
    // Switching off changes the label but not Pwr_Disp_Value, which keeps 10.5 from the last reply
    // that was shown. The fixed text has no trailing space, unlike a formatted value.
    EXPECT_EQ(f.Label15.Caption(), QStringLiteral("000.0_kw"));
    EXPECT_EQ(g().Pwr_Disp_Value, QStringLiteral("10.5_kw "));
    app().forms.show<mainwin::Form41>();
    // Slightly more than 30 seconds lets the opened window refresh once, and that refresh has to
    // respect the OFF setting as the receiver does.
    t.advance(30100);
    EXPECT_EQ(f.Label15.Caption(), QStringLiteral("000.0_kw"));
}

// Both parts arrive before the window exists, so the values it shows on opening must come from the
// store.
TEST_F(PowerStatusTest, WindowShowsPageOneValuesNamesAndChart) {
    begin(QStringLiteral("12"));
    meter(1, QStringLiteral("受電盤"));
    meter(20, QStringLiteral("空調盤"));
    receivePart(1);
    receivePart(2);
    auto& w = app().forms.show<mainwin::Form41>();
    EXPECT_EQ(w.Caption(), QStringLiteral("電力計測状態"));
    EXPECT_EQ(g().Form_No, 41);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 0), QStringLiteral("計測子機_番号"));
    // A column serves two meters ten apart: the number before the slash belongs to row 1 and the
    // one after it to row 2.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 1), QStringLiteral("T1/11"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 10), QStringLiteral("T10/20"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 0), QStringLiteral("TR_01--TR_10"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 0), QStringLiteral("TR_11--TR_20"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("10.1_kw "));
    // Row 2, column 10 is meter 20, the last value of part 2: 210 in tenths, or 21.0 kW.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 10), QStringLiteral("21.0_kw "));
    EXPECT_EQ(w.MSFlexGrid2.TextMatrix(0, 1), QStringLiteral("計測子機名"));
    EXPECT_EQ(w.MSFlexGrid2.TextMatrix(1, 0), QStringLiteral("TR_01"));
    EXPECT_EQ(w.MSFlexGrid2.TextMatrix(1, 1), QStringLiteral("受電盤"));
    EXPECT_EQ(w.MSFlexGrid2.TextMatrix(20, 1), QStringLiteral("空調盤"));
    EXPECT_EQ(w.MSChart1.Title(), QStringLiteral("電力計測状態"));
    EXPECT_EQ(w.MSChart1.AxisTitle(), QStringLiteral("KW"));
    EXPECT_EQ(w.MSChart1.RowCount(), 20);
    EXPECT_EQ(w.MSChart1.rowLabel(1), QStringLiteral("T_01"));
    // The chart uses one row per meter and holds plain kilowatts. Row 20 in the chart therefore
    // matches row 2, column 10 in the grid.
    EXPECT_DOUBLE_EQ(w.MSChart1.value(1, 1), 10.1);
    EXPECT_DOUBLE_EQ(w.MSChart1.value(20, 1), 21.0);
    // Meter 12 is the second value of part 2, which is 202 or 20.2 kW. Opening the window does not
    // disturb this read-out.
    EXPECT_EQ(app().form1()->Label15.Caption(), QStringLiteral("20.2_kw "));
    testkit::snap(w.widget(), QStringLiteral("form41"));
}

// Page p shows meters 20(p - 1) + 1 to 20p, taken from parts 2p - 1 and 2p. For page 5 these are
// meters 81 to 100 from parts 9 and 10.
TEST_F(PowerStatusTest, PageButtonsWrapAndPageFiveHeaders) {
    begin();
    meter(81, QStringLiteral("81番"));
    receivePart(9);
    receivePart(10);
    auto& w = app().forms.show<mainwin::Form41>();
    w.Command1.click();  // back from page 1 to page 5
    EXPECT_EQ(w.page(), 5);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 1), QStringLiteral("T81/91"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 10), QStringLiteral("T90/100"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 0), QStringLiteral("TR_81--TR_90"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 0), QStringLiteral("TR_91--TR_99"));
    EXPECT_EQ(w.MSFlexGrid2.TextMatrix(1, 0), QStringLiteral("TR_81"));
    EXPECT_EQ(w.MSFlexGrid2.TextMatrix(20, 0), QStringLiteral("TR_100"));
    EXPECT_EQ(w.MSFlexGrid2.TextMatrix(1, 1), QStringLiteral("81番"));
    EXPECT_EQ(w.MSChart1.rowLabel(1), QStringLiteral("T_81"));
    EXPECT_EQ(w.MSChart1.rowLabel(20), QStringLiteral("T_100"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("90.1_kw "));
    // Chart row 11 is the first meter of the page's second part: meter 91, with 1001 in tenths, or
    // 100.1 kW.
    EXPECT_DOUBLE_EQ(w.MSChart1.value(11, 1), 100.1);
    w.Command2.click();  // on from page 5 to page 1
    EXPECT_EQ(w.page(), 1);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 1), QStringLiteral("T1/11"));
    EXPECT_EQ(w.MSChart1.rowLabel(1), QStringLiteral("T_01"));
}

TEST_F(PowerStatusTest, WindowKeepsItsPageWhenTheDayViewOpens) {
    begin();
    // The factory has to be registered before Command3 is clicked, as the click opens the window
    // with this number.
    app().forms.registerFactory(DayView::Number, [](core::App& a) { return std::make_unique<DayView>(a); });
    // Parts 1 to 4 fill pages 1 and 2 with different values, so values from the wrong page under
    // page 2's headers would be recognised.
    for (int k = 1; k <= 4; ++k) receivePart(k);
    auto& w = app().forms.show<mainwin::Form41>();
    w.Command2.click();
    ASSERT_EQ(w.page(), 2);
    w.Command3.click();
    EXPECT_EQ(app().form1()->StatusBar1.Panel(2), QStringLiteral(" 電力計測 解析"));
    ASSERT_TRUE(app().forms.loaded(DayView::Number));
    // The shared page is now 1 while the window is on page 2. From here on the two differ, and the
    // checks below show which one the window follows.
    EXPECT_EQ(g().TR_Page, 1);

    // The window code is set to that of the day view, so a refresh that wrote 41 back would be
    // caught.
    g().Form_No = 45;
    t.advance(30100);
    // Page 2's values stay under page 2's headers, and the refresh leaves the window code alone.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 1), QStringLiteral("T21/31"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("30.1_kw "));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 1), QStringLiteral("40.1_kw "));
    EXPECT_EQ(w.MSChart1.rowLabel(1), QStringLiteral("T_21"));
    EXPECT_DOUBLE_EQ(w.MSChart1.value(1, 1), 30.1);
    EXPECT_EQ(g().Form_No, 45);

    // Opened again from the toolbar (page reset to 1, names copied): the
    // window stays on its page with its own names.
    meter(1, QStringLiteral("一番"));
    meter(21, QStringLiteral("二十一番"));
    // These steps repeat what the toolbar does, in its order: page and code are reset, names are
    // copied, the window is shown and the names are displayed. The window is already loaded, so
    // showing it must not start it again on page 1.
    g().TR_Page = 1;
    g().Form_No = 41;
    core::Load_TR_Names(app());
    app().forms.show<mainwin::Form41>();
    core::Show_TR_Names(app());
    EXPECT_EQ(w.page(), 2);
    EXPECT_EQ(w.MSFlexGrid2.TextMatrix(1, 0), QStringLiteral("TR_21"));
    // The name copied for page 1 must not appear beside the label TR_21. The right name is checked
    // after the next 30-second refresh, which reads the names for the window's own page.
    EXPECT_NE(w.MSFlexGrid2.TextMatrix(1, 1), QStringLiteral("一番"));
    t.advance(30000);
    EXPECT_EQ(w.MSFlexGrid2.TextMatrix(1, 1), QStringLiteral("二十一番"));
}

TEST_F(PowerStatusTest, RepliesShowOnlyTheirOwnPagesMeters) {
    begin();
    auto& w = app().forms.show<mainwin::Form41>();
    // Only the page's second part has arrived: row 1 reads zero, row 2 holds meters 11-20.
    receivePart(2);
    t.advance(100);
    // Part 1 is missing, so its row reads zero and does not borrow values from part 2.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("0.0_kw "));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 1), QStringLiteral("20.1_kw "));
    EXPECT_DOUBLE_EQ(w.MSChart1.value(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(w.MSChart1.value(11, 1), 20.1);
    // A part of another page does not reach page 1's rows.
    receivePart(3);
    // Part 3 belongs to page 2. Writing it by its position within a page would put 30.1 into row
    // 1, which is why that cell is checked.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("0.0_kw "));
    receivePart(1);
    // No time passes between this reply and the check, so an open window takes over a part of its
    // own page on arrival, without waiting for the refresh.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("10.1_kw "));

    app().forms.unload<mainwin::Form41>();
    EXPECT_EQ(g().Form_No, 1);
    EXPECT_EQ(app().form1()->StatusBar1.Panel(2), QStringLiteral("Tolvane_Viewer"));
    receivePart(1);
    // Sixty seconds cover two refresh periods after closing, and neither they nor the reply before
    // them may load the window again.
    t.advance(60000);
    EXPECT_FALSE(app().forms.loaded<mainwin::Form41>());
}

}  // namespace
