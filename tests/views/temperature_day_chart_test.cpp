// The temperature window: eight samples an hour in the table and chart as
// degrees, the day's extremes taken raw and judged at the end, and a missing
// day told while the extremes stay.
#include "views/temperature_day_chart.h"

#include <gtest/gtest.h>

#include "core/services.h"
#include "slave_day_support.h"

namespace {

using views::Form52;
using viewtest::kokiDay;
using viewtest::kokiLine;

// Year and month are fixed to December 2026, so a test can only move between days of that month.
QString tempPath(int dd, const QString& ch = QStringLiteral("01")) {
    return QStringLiteral("C:\\GRP01\\ZR3\\Y2026\\DAY\\CH%1\\m12d%2.TXT").arg(ch, core::two(dd));
}

class TemperatureChartTest : public testkit::AppTest {
protected:
    // The master's date decides which file the window opens first. The two maxima set the lengths
    // of the channel and group lists, 8 and 90.
    void SetUp() override {
        viewtest::atMastersDay(t, QDateTime(QDate(2026, 12, 17), QTime(9, 0, 0)));
        g().Max_Ch_Aircon = QStringLiteral("8");
        g().Max_Grp = QStringLiteral("90");
    }
    // Only the path carries dd: kokiDay always writes the header 26/12/17 and kokiLine the day 17.
    // A date shown for another day therefore does not come from the file's text.
    void day(int dd, const QStringList& records) { t.writeRaw(tempPath(dd), kokiDay(records)); }
    Form52& open() { return app().forms.show<Form52>(); }
    int boxes() { return viewtest::noDataBoxes(t); }
    // The eight samples of hour h as the table shows them.
    static QString hour(const Form52& w, int h) {
        QStringList out;
        for (int r = 1; r <= 8; ++r) out << w.MSFlexGrid1.TextMatrix(r, h + 1);
        return out.join(u' ');
    }
};

TEST_F(TemperatureChartTest, SamplesBecomeDegreesAndTheExtremesOfTheDay) {
    // A raw value is 1000 plus ten times the degrees: 1253 is 25.3, 950 is -5.0. Two records of
    // four fields make an hour, so slot 0 fills rows 1 to 4 and slot 1 rows 5 to 8.
    day(17,
        {kokiLine(0, 1253, 1180, 950, 1032), kokiLine(1, 1000, 1001, 999, 1800), kokiLine(2, 1100, 1100, 1100, 1100),
         QStringLiteral("17\t01:30\t1234\t12")});  // a short record: the missing fields count 0
    auto& w = open();
    EXPECT_EQ(hour(w, 0), QStringLiteral("25.3 18.0 -05.0 03.2 00.0 00.1 -00.1 80.0"));
    // The last three are the short record's: 12 would be -98.8 and the two absent fields count as
    // 0, yet the table shows 00.0 for them.
    EXPECT_EQ(hour(w, 1), QStringLiteral("10.0 10.0 10.0 10.0 23.4 00.0 00.0 00.0"));
    // The raw maximum is 1800, exactly 80.0, and the limit itself is still a reading.
    EXPECT_EQ(w.Text2.Text(), QStringLiteral("最高温度 = 80.0"));
    EXPECT_EQ(w.Text3.Text(), QStringLiteral("最低温度 = 00.0"));  // the short record's 0 is below -80.0
    EXPECT_DOUBLE_EQ(w.MSChart1.value(1, 1), 25.3);
    EXPECT_DOUBLE_EQ(w.MSChart1.value(1, 3), -5.0);
    EXPECT_DOUBLE_EQ(w.MSChart1.value(1, 8), 80.0);
    EXPECT_DOUBLE_EQ(w.MSChart1.value(2, 5), 23.4);
    EXPECT_EQ(w.MSChart1.RowCount(), 24);
    EXPECT_EQ(w.MSChart1.ColumnCount(), 8);
    EXPECT_EQ(w.MSChart1.rowLabel(1), QStringLiteral("0h"));
    EXPECT_EQ(w.MSChart1.rowLabel(24), QStringLiteral("23h"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 0), QStringLiteral("時間"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 24), QStringLiteral("23_h"));
    // Samples are seven and a half minutes apart and the label drops the half: row 4 is 22.5, row
    // 8 is 52.5.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(4, 0), QStringLiteral("22_分"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(8, 0), QStringLiteral("52_分"));
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("2026年12月17日"));
    EXPECT_EQ(w.Text7.Text(), QStringLiteral(" _℃"));
    EXPECT_EQ(boxes(), 0);
    testkit::snap(w.widget(), QStringLiteral("form52_day"));
}

TEST_F(TemperatureChartTest, ExtremesAreClampedAsAWhole) {
    // The extremes are found among the raw values first and only then held against -80.0 and 80.0.
    // One outlier thus turns the result into 00.0: 1801 is 80.1, and the valid 25.3 does not take
    // its place.
    const struct {
        int sample;
        const char *highest, *lowest;
    } cases[] = {
        {1253, "25.3", "-05.0"},  // inside the range: the others decide
        {0, "25.3", "00.0"},      // 0000: lowest -100.0 is no reading
        {1801, "00.0", "-05.0"},  // above 80.0: the highest is no reading
        {200, "25.3", "-80.0"},   // the edge itself counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        // The first record always offers 25.3 and -5.0 as the rival extremes; the fillers of 1000
        // are 0.0 degrees and decide nothing.
        day(17, {kokiLine(0, 1253, 1180, 950, 1032), kokiLine(1, c.sample, 1000, 1000, 1000)});
        auto& w = open();
        EXPECT_EQ(w.Text2.Text(), QStringLiteral("最高温度 = ") + QString::fromLatin1(c.highest));
        EXPECT_EQ(w.Text3.Text(), QStringLiteral("最低温度 = ") + QString::fromLatin1(c.lowest));
        // The next case rewrites the same file, so the window has to go completely for open() to
        // load it anew.
        app().forms.unload<Form52>();
        app().forms.collect();
    }
}

TEST_F(TemperatureChartTest, MorningDayFillsTwentyOneRecordsAndStopsAt48) {
    QStringList morning;
    // Slots 0 to 20 end at 10:00, so hour 10 gets only its first four samples.
    for (int s = 0; s < 21; ++s) morning << kokiLine(s, 1100 + s, 1100 + s, 1100 + s, 1100 + s);
    day(17, morning);
    QStringList longer;
    for (int s = 0; s < 50; ++s) longer << kokiLine(s % 48, s < 48 ? 1200 : 1790, 1200, 1200, s < 48 ? 1200 : 210);
    day(16, longer);
    auto& w = open();
    EXPECT_EQ(hour(w, 9), QStringLiteral("11.8 11.8 11.8 11.8 11.9 11.9 11.9 11.9"));
    EXPECT_EQ(hour(w, 10), QStringLiteral("12.0 12.0 12.0 12.0    "));
    EXPECT_EQ(hour(w, 11), QStringLiteral("       "));
    EXPECT_DOUBLE_EQ(w.MSChart1.value(11, 4), 12.0);
    // The chart has no empty state here: a sample not yet taken is 0.0, though its table cell is
    // blank.
    EXPECT_DOUBLE_EQ(w.MSChart1.value(11, 5), 0.0);
    EXPECT_EQ(w.Text2.Text(), QStringLiteral("最高温度 = 12.0"));

    // Lines beyond the day's 48 neither show nor count in the extremes.
    w.DTPicker1.pick(QDate(2026, 12, 16));
    EXPECT_EQ(hour(w, 23), QStringLiteral("20.0 20.0 20.0 20.0 20.0 20.0 20.0 20.0"));
    EXPECT_EQ(w.Text2.Text(), QStringLiteral("最高温度 = 20.0"));
    EXPECT_EQ(w.Text3.Text(), QStringLiteral("最低温度 = 20.0"));
}

TEST_F(TemperatureChartTest, HeaderOnlyDayShowsZeroExtremesAndAMissingDayKeepsThem) {
    day(17, {kokiLine(0, 1253, 1180, 950, 1032)});
    // A file with a header and no records is still a day that exists: the table empties and the
    // extremes fall to 00.0, but no box appears.
    day(16, {});
    auto& w = open();
    w.DTPicker1.pick(QDate(2026, 12, 16));
    EXPECT_EQ(hour(w, 0), QStringLiteral("       "));
    EXPECT_EQ(w.Text2.Text(), QStringLiteral("最高温度 = 00.0"));
    EXPECT_EQ(w.Text3.Text(), QStringLiteral("最低温度 = 00.0"));
    EXPECT_EQ(boxes(), 0);

    // Day 17 is loaded again to give the window real extremes, since keeping the zeros of the
    // empty day would prove nothing.
    w.DTPicker1.pick(QDate(2026, 12, 17));
    w.DTPicker1.pick(QDate(2026, 12, 15));
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(hour(w, 0), QStringLiteral("       "));
    EXPECT_DOUBLE_EQ(w.MSChart1.value(1, 1), 0.0);
    // The date text moves on to the missing day while the two extremes remain those of day 17.
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("2026年12月15日"));
    EXPECT_EQ(w.Text2.Text(), QStringLiteral("最高温度 = 25.3"));
    EXPECT_EQ(w.Text3.Text(), QStringLiteral("最低温度 = -05.0"));
}

TEST_F(TemperatureChartTest, ChannelOfItsOwnAndAGroupListThatChangesNothing) {
    day(17, {kokiLine(0, 1100)});
    auto& w = open();
    EXPECT_EQ(g().Form_No, 52);
    EXPECT_EQ(w.Combo2.ListCount(), 8);
    EXPECT_TRUE(w.Combo2.Text().startsWith(QStringLiteral("CH_1: ")));
    EXPECT_EQ(w.Combo1.ListCount(), 90);
    EXPECT_EQ(w.Left(), 1800);
    EXPECT_EQ(w.Top(), 4500);
    EXPECT_FALSE(w.Timer1.Enabled());

    // A date before any channel: channel 01 is selected and shown.
    day(16, {kokiLine(0, 1200)});
    w.DTPicker1.pick(QDate(2026, 12, 16));
    EXPECT_EQ(w.Combo2.ListIndex(), 0);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("20.0"));

    t.writeRaw(tempPath(16, QStringLiteral("05")), kokiDay({kokiLine(0, 1300)}));
    const QString selCh = g().Sel_CH;
    // Set away from 52 so that the check below shows the channel choice putting it back.
    g().Form_No = 1;
    // Index 4 is channel 05, and the day picked before still holds, so the file of the 16th is
    // shown: 1300 is 30.0.
    w.Combo2.setListIndex(4);
    EXPECT_EQ(w.chosenChannel(), QStringLiteral("05"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("30.0"));
    EXPECT_EQ(g().Form_No, 52);
    // The choice stays within this window; the shared channel is left as it was.
    EXPECT_EQ(g().Sel_CH, selCh);

    // Choosing a group neither reloads the table nor raises a box.
    w.Combo1.setListIndex(3);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("30.0"));
    EXPECT_EQ(boxes(), 0);

    app().forms.unload<Form52>();
    EXPECT_EQ(g().Form_No, 1);
}

}  // namespace
