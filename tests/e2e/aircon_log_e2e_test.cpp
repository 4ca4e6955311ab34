// The air-conditioner log window over a real line: a month of channel 05
// leaves byte for byte, and every day, month-folder copy and month log is
// filed exactly as the master's model and the channel's correction give it.
#include <gtest/gtest.h>

#include "core/services.h"
#include "download/log_window.h"
#include "download/services.h"
#include "mainwin/menus.h"
#include "sim/slave_logs.h"
#include "support/pty_sim.h"
#include "views/month_log_table.h"

namespace {

using testkit::waitFor;

class AirconLogE2E : public testkit::PtySimTest {
protected:
    download::LogWindow& begin() {
        core::Form1& f = consoleAt(QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
        master.command(QStringLiteral("slavelog pace 0"));
        // Channel 05's correction value and fan current, as its name file holds them.
        auto& s = g().Form19;
        s.setCell(5, core::Aircon_Channel_Record::Correction, QStringLiteral("1100"));
        s.setCell(5, core::Aircon_Channel_Record::FanCurrent, QStringLiteral("2_A"));
        QStringList page;
        for (int r = 1; r <= 10; ++r) page << s.line(r);
        app().files.writeLines(core::chNameFile(QStringLiteral("01"), 1), page);
        mainwin::menusOf(f)->mnuAircon.click();
        return *dynamic_cast<download::LogWindow*>(app().forms.byNumber(13));
    }
    // A day as filed: the header, then the 48 records corrected for channel 05
    // (the correction itself is checked against its written-out rule in the
    // slave-log tests; here it is the channel's record that must be used).
    static QStringList day(const QDate& d) {
        QStringList out{d.toString(QStringLiteral("yy/MM/dd"))};
        for (int s = 0; s < 48; ++s) {
            const QString body = QString::fromLatin1(sim::slaveLogRecord("E101GL", 5, d, s));
            out << download::Koki_Log_Record(d.day(), s, download::correctedRecord(body, 1100, 2));
        }
        return out;
    }
    static QByteArray crlf(const QStringList& lines) {
        return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
    }
};

TEST_F(AirconLogE2E, MonthOfChannelFiveIsFiledAsTheMasterKeepsIt) {
    download::LogWindow& w = begin();
    w.List1.setListIndex(4);
    w.MonthView1.click(QDate(2024, 3, 10));
    w.Toolbar1.click(1);
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("CH05_子機月間ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞを開始ます"));
    const QByteArray request(
        "\xFF\x02"
        "E101GL050301AC3124\x03");
    ASSERT_TRUE(waitFor([&] { return raw.contains(request); }));
    ASSERT_TRUE(waitFor([&] { return g().Dl_State == 0; }, 30000));
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("子機ﾃﾞｰﾀの取得終了"));

    const QString base = QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\");
    QStringList month{QStringLiteral("24/03")};
    for (int d = 1; d <= 31; ++d) {
        const QByteArray file = crlf(day(QDate(2024, 3, d)));
        ASSERT_EQ(t.readRaw(base + QStringLiteral("DAY\\CH05\\m03d") + core::two(d) + QStringLiteral(".TXT")), file)
            << d;
        ASSERT_EQ(t.readRaw(base + QStringLiteral("M03\\CH05\\DAY") + core::two(d) + QStringLiteral(".TXT")), file)
            << d;
        month += day(QDate(2024, 3, d)).mid(1);
    }
    const QString log = base + QStringLiteral("M03\\CH05\\MnLog.TXT");
    EXPECT_EQ(t.readRaw(log), crlf(month));

    // The month table: the operator picks the month log in the dialog.
    t.dialogs().files = {log};
    w.Toolbar1.click(2);
    ASSERT_EQ(t.dialogs().filePrompts.size(), 1u);
    auto* table = app().forms.find<views::Form14>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Label2.Caption(), QStringLiteral("24年03月"));
    EXPECT_EQ(table->Label3.Caption(), QStringLiteral("機械番号： CH_05"));
    auto amperes = [](const QString& f) { return QString::asprintf("%05.1f_A", f.toInt() / 10.0); };
    for (int r = 1; r < month.size(); ++r) {
        const QStringList f = month[r].split(u'\t');
        const QStringList shown{table->MSFlexGrid1.TextMatrix(r, 1), table->MSFlexGrid1.TextMatrix(r, 2),
                                table->MSFlexGrid1.TextMatrix(r, 3), table->MSFlexGrid1.TextMatrix(r, 4)};
        ASSERT_EQ(shown, (QStringList{amperes(f[2]), amperes(f[3]), f[4] + "_sec", f[5] + "_sec"})) << r;
    }
    // "保存" copies the log as it lies on the disk.
    const QString copy = QStringLiteral("C:\\ZRDMLOG\\CH05_2403.TXT");
    t.dialogs().files = {copy};
    table->Command1.click();
    EXPECT_EQ(t.readRaw(copy), t.readRaw(log));
}

}  // namespace
