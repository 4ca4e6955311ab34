// Slave logs over a real line: the all-channel window fetches one channel's
// day (frame, file, mark); the power log window fetches a meter's month and
// one day, filed as the master's model logged them, and the power day view
// shows them.
#include <gtest/gtest.h>

#include "core/services.h"
#include "download/all_channel_log_window.h"
#include "download/power_log_window.h"
#include "download/services.h"
#include "sim/slave_logs.h"
#include "sim/slaves.h"
#include "support/pty_sim.h"
#include "views/half_day_table.h"
#include "views/power_day_view.h"

namespace {

using testkit::waitFor;

QByteArray crlf(const QStringList& lines) {
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

class PowerLogsE2E : public testkit::PtySimTest {
protected:
    core::Form1& begin() {
        core::Form1& f = consoleAt(QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
        master.command(QStringLiteral("slavelog pace 0"));
        return f;
    }
    bool idle() { return g().Dl_State == 0 && !download::Is_Busy(app()); }
    // A day as the console files it: header, then each half hour's fields.
    static QByteArray dayFile(const QDate& d, const std::function<QString(int)>& fields) {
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
    ASSERT_TRUE(w.MSFlexGrid1.TextMatrix(1, 7).isEmpty());
    t.dialogs().answers.push_back(core::Answer::OK);
    w.Command1.click();
    // The yearless request: the master takes it for this year.
    const QByteArray request(
        "\xFF\x02"
        "E101GL070514BB\x03");
    ASSERT_TRUE(waitFor([&] { return raw.contains(request); }));
    ASSERT_TRUE(waitFor([&] { return idle(); }, 20000));
    const QByteArray want = dayFile(day, [&](int s) {
        const auto f =
            download::correctedRecord(QString::fromLatin1(sim::slaveLogRecord("E101GL", 7, day, s)), 1000, 0);
        return QStringList{f.f1, f.f2, f.f3, f.f4}.join(u'\t');
    });
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\DAY\\CH07\\m05d14.TXT")), want);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 7), QStringLiteral("OK"));
}

TEST_F(PowerLogsE2E, MeterMonthAndDayAreFiledAsLoggedAndShownInTheDayView) {
    begin();
    auto& w = app().forms.show<download::Form42>();
    w.List1.setListIndex(6);  // TR_07
    // April 2024: a past month of 30 days in a year divisible by four.
    w.MonthView1.click(QDate(2024, 4, 10));
    t.dialogs().answers.push_back(core::Answer::OK);
    w.Toolbar1.click(2);
    ASSERT_TRUE(waitFor([&] { return raw.contains("\xFF\x02" "E201GP070401AC3024\x03"); }));
    ASSERT_TRUE(waitFor([&] { return idle(); }, 30000));
    // Then one day of May.
    w.MonthView1.click(QDate(2024, 5, 14));
    t.dialogs().answers.push_back(core::Answer::OK);
    w.Toolbar1.click(3);
    ASSERT_TRUE(waitFor([&] { return raw.contains("\xFF\x02" "E201GP070514BB24\x03"); }));
    ASSERT_TRUE(waitFor([&] { return idle(); }, 20000));
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("電力計測子機ﾃﾞｰﾀの取得終了"));

    std::vector<QDate> days;
    for (int d = 1; d <= 30; ++d) days.push_back(QDate(2024, 4, d));
    days.push_back(QDate(2024, 5, 14));
    const QString base = QStringLiteral("C:\\GRP01\\ZR2\\Y2024\\");
    for (const QDate& d : days) {
        SCOPED_TRACE(d.toString().toStdString());
        const QByteArray want = dayFile(d, [&](int slot) {
            return QString::number(sim::meterPower(7, d, slot)).rightJustified(4, u'0') +
                   QStringLiteral("\t0000\t0000\t0000");
        });
        const QString mm = core::two(d.month()), dd = core::two(d.day());
        ASSERT_EQ(t.readRaw(base + QStringLiteral("DAY\\CH07\\m") + mm + u'd' + dd + QStringLiteral(".TXT")), want);
        ASSERT_EQ(t.readRaw(base + u'M' + mm + QStringLiteral("\\CH07\\DAY") + dd + QStringLiteral(".TXT")), want);
    }
    // Meters keep no month log.
    EXPECT_FALSE(app().files.exists(base + QStringLiteral("M04\\CH07\\MnLog.TXT")));

    // The day view shows one of those days from its month folder.
    auto& v = app().forms.show<views::Form45>();
    v.Combo2.setListIndex(6);
    const QDate day(2024, 4, 20);
    v.DTPicker1.pick(day);
    EXPECT_EQ(v.Text2.Text(), QStringLiteral("機械番号 ： 07"));
    EXPECT_EQ(v.Text1.Text(), QStringLiteral("24年04月20日"));
    for (int slot : {0, 1, 20, 47}) {
        SCOPED_TRACE(slot);
        const int kw10 = sim::meterPower(7, day, slot);
        const auto [row, col] = views::halfDayCell(slot);
        EXPECT_EQ(v.MSFlexGrid1.TextMatrix(row, col),
                  core::format(kw10 / 10.0, QStringLiteral("##0.0")) + QStringLiteral("_kw "));
        EXPECT_DOUBLE_EQ(v.MSChart1.value(slot / 2 + 1, slot % 2 + 1), kw10 * 100.0);
    }
}

}  // namespace
