// Slave logs over a real line: the all-channel window fetches one channel's
// day (frame, file, mark) and the power day view shows a meter's day as the
// master's model logged it.
#include <gtest/gtest.h>

#include "core/services.h"
#include "download/all_channel_log_window.h"
#include "download/services.h"
#include "sim/slave_logs.h"
#include "sim/slaves.h"
#include "support/pty_sim.h"
#include "views/power_day_view.h"

namespace {

using testkit::waitFor;

// join puts CRLF only between lines, so the last line gets its own here.
QByteArray crlf(const QStringList& lines) {
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

class PowerLogsE2E : public testkit::PtySimTest {
protected:
    // Console and master get the same clock, because the master takes the year of a yearless
    // request from its own. The Now_ fields are filled by hand to agree with it, as no demand
    // frame has brought them yet.
    core::Form1& begin() {
        const QDateTime now(QDate(2024, 5, 15), QTime(10, 5));
        t.setNow(now);
        master.setClock(now);
        master.command(QStringLiteral("slavelog pace 0"));
        auto& f = app().forms.show<core::Form1>();
        f.Timer8.setEnabled(false);
        f.Timer9.setEnabled(false);
        auto& g = this->g();
        g.Now_YY = QStringLiteral("24");
        g.Now_MM = QStringLiteral("05");
        g.Now_DD = QStringLiteral("15");
        g.Now_HH = QStringLiteral("10");
        g.Now_MN = QStringLiteral("05");
        return f;
    }
    // Both conditions are needed before a file is read: the download state back at 0 and nothing
    // reported busy.
    bool idle() { return g().Dl_State == 0 && !download::Is_Busy(app()); }
    // A day as the console files it: header, then each half hour's fields.
    static QByteArray dayFile(const QDate& d, const std::function<QString(int)>& fields) {
        // For 14 May 2024 the header is made from 24, 5 and 14, and each of the 48 lines after it
        // starts with 14, a tab and the half hour's label.
        QStringList lines{download::dayHeader(d.year() % 100, d.month(), d.day())};
        for (int s = 0; s < 48; ++s)
            lines << core::two(d.day()) + u'\t' + download::halfHourLabel(s) + u'\t' + fields(s);
        return crlf(lines);
    }
};

TEST_F(PowerLogsE2E, AllChannelWindowFetchesChannel7AndMarksIt) {
    begin();
    // Channel 7 with the correction value 1000 and no fan current.
    g().Form19.setCell(7, core::Aircon_Channel_Record::Correction, QStringLiteral("1000"));
    g().Max_Ch_Aircon = QStringLiteral("10");
    auto& w = app().forms.show<download::Form30>();
    const QDate day(2024, 5, 14);
    w.MonthView1.click(day);
    w.MSFlexGrid1.setRow(1);
    w.MSFlexGrid1.setCol(7);
    w.MSFlexGrid1.onClick();
    // The cell must be empty first, or the OK checked at the end would prove nothing.
    ASSERT_TRUE(w.MSFlexGrid1.TextMatrix(1, 7).isEmpty());
    // Queued before the click, so the answer is ready when the window asks.
    t.dialogs().answers.push_back(core::Answer::OK);
    w.Command1.click();
    // The yearless request: the master takes it for this year.
    const QByteArray request(
        "\xFF\x02"
        "E101GL070514BB\x03");
    ASSERT_TRUE(waitFor([&] { return raw.contains(request); }));
    ASSERT_TRUE(waitFor([&] { return idle(); }, 20000));
    // The model's raw record goes through the console's own correctedRecord. The 1000 and 0 here
    // have to stay equal to the correction and fan current the channel is set up with.
    const QByteArray want = dayFile(day, [&](int s) {
        const auto f =
            download::correctedRecord(QString::fromLatin1(sim::slaveLogRecord("E101GL", 7, day, s)), 1000, 0);
        return QStringList{f.f1, f.f2, f.f3, f.f4}.join(u'\t');
    });
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\DAY\\CH07\\m05d14.TXT")), want);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 7), QStringLiteral("OK"));
}

TEST_F(PowerLogsE2E, PowerDayViewShowsTheMetersLoggedDay) {
    begin();
    const QDate day(2024, 5, 14);
    download::LogStart s;
    s.family = core::LogFamily::Power;
    s.channel = 7;
    s.date = day;
    ASSERT_TRUE(download::startLogByHand(app(), s));
    // Unlike the aircon request above, this one carries its year: channel 07, date 0514, and 24 at
    // the end.
    ASSERT_TRUE(waitFor([&] {
        return raw.contains(
            "\xFF\x02"
            "E201GP070514BB24\x03");
    }));
    ASSERT_TRUE(waitFor([&] { return idle(); }, 20000));
    // The meter's value is padded to four digits, and the three columns after it are plain zeros.
    const QByteArray want = dayFile(day, [&](int slot) {
        return QString::number(sim::meterPower(7, day, slot)).rightJustified(4, u'0') +
               QStringLiteral("\t0000\t0000\t0000");
    });
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\GRP01\\ZR2\\Y2024\\DAY\\CH07\\m05d14.TXT")), want);
    // The day is filed twice with the same bytes, by day and in the month's folder.
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\GRP01\\ZR2\\Y2024\\M05\\CH07\\DAY14.TXT")), want);

    auto& v = app().forms.show<views::Form45>();
    // The combo counts from 0, so index 6 is channel 7.
    v.Combo2.setListIndex(6);
    v.DTPicker1.pick(day);
    EXPECT_EQ(v.Text2.Text(), QStringLiteral("機械番号 ： 07"));
    EXPECT_EQ(v.Text1.Text(), QStringLiteral("24年05月14日"));
    for (int slot : {0, 1, 20, 47}) {
        SCOPED_TRACE(slot);
        // The model counts in tenths of a kilowatt: 123 would be 12.3 in the grid and 12300 watts
        // on the chart.
        const int kw10 = sim::meterPower(7, day, slot);
        // Each half of the day has its own pair of rows, with hours across: slot 20 is row 1,
        // column 11, and slot 47 is row 5, column 12.
        const int row = (slot < 24 ? 1 : 4) + slot % 2, col = (slot % 24) / 2 + 1;
        EXPECT_EQ(v.MSFlexGrid1.TextMatrix(row, col),
                  core::format(kw10 / 10.0, QStringLiteral("##0.0")) + QStringLiteral("_kw "));
        // The chart has one row an hour and a column for each half hour, so slot 47 is row 24,
        // column 2.
        EXPECT_DOUBLE_EQ(v.MSChart1.value(slot / 2 + 1, slot % 2 + 1), kw10 * 100.0);
    }
}

}  // namespace
