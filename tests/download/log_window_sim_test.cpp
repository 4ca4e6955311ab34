// Closing a log download window while its month transfer runs only detaches
// the display: the transfer goes on with the family, channel and group it
// started with, every day is filed where it belongs, and nothing brings the
// closed window back.
#include <gtest/gtest.h>

#include "log_window_support.h"
#include "sim/services.h"
#include "sim/slave_logs.h"

namespace {

using logwin::LogWindow;

QByteArray crlf(const QStringList& lines) {
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}
QString label(int slot) { return core::two(slot / 2) + (slot % 2 ? QStringLiteral(":30") : QStringLiteral(":00")); }

// A temperature record is filed as received; a meter's keeps its first four
// digits (values above 99000 read as none).
QString temperatureFields(const QByteArray& body) {
    return QStringList{body.mid(1, 4), body.mid(5, 4), body.mid(9, 4), body.mid(13, 4)}.join(u'\t');
}
QString powerFields(const QByteArray& body) {
    const QString first = body.mid(1, 5).toInt() > 99000 ? QStringLiteral("0000") : QString::fromLatin1(body.mid(1, 4));
    return first + QStringLiteral("\t0000\t0000\t0000");
}

class LogWindowClose : public logwin::LogWindowTest {
protected:
    LogWindow& start(const logwin::Opener& o, int ch) {
        const QDateTime now(QDate(2024, 5, 15), QTime(10, 5));
        open(now);
        sim::installAll(sim);
        sim.setClock(now);
        sim::attach(port(), sim);
        LogWindow& w = item(o);
        pick(w, ch);
        w.MonthView1.click(QDate(2024, 4, 10));
        w.Toolbar1.click(o.number == 13 ? 1 : 2);
        return w;
    }
    // Closes the window once the transfer is under way, then lets it end.
    // The window shows the day being received until then.
    void closeMidway(int number, const QString& dayText) {
        run(2000);
        ASSERT_EQ(g().Dl_State, 2);
        auto* w = dynamic_cast<LogWindow*>(app().forms.byNumber(number));
        EXPECT_TRUE(w->StatusBar1.Panel(2).startsWith(dayText)) << w->StatusBar1.Panel(2).toStdString();
        EXPECT_GT(w->ProgressBar1.Value(), 0);
        app().forms.unload(number);
        EXPECT_TRUE(g().Temp_Mode.isEmpty());
        EXPECT_TRUE(g().Pwr_Mode.isEmpty());
        run(120000);
        EXPECT_EQ(g().Dl_State, 0);
        EXPECT_FALSE(app().forms.loaded(number));
    }
    void run(int maxMs) {
        for (int ms = 0; ms < maxMs && (g().Dl_State != 0 || !g().Slave_Log.rcvState.isEmpty()); ms += 20) {
            sim.advance(20);
            t.advance(20);
        }
    }
    // The day as filed: its header, then 48 records.
    static QStringList day(const QDate& d, const QByteArray& unitOp, int ch, QString (*fields)(const QByteArray&)) {
        QStringList out{d.toString(QStringLiteral("yy/MM/dd"))};
        for (int s = 0; s < 48; ++s)
            out << core::two(d.day()) + u'\t' + label(s) + u'\t' + fields(sim::slaveLogRecord(unitOp, ch, d, s));
        return out;
    }
    sim::MasterSim sim;
};

TEST_F(LogWindowClose, TemperatureMonthGoesOnUnderItsOwnFamilyAndChannel) {
    start(logwin::kTemperature, 5);
    EXPECT_EQ(frames(), QList<QByteArray>{req("E101TL050401AC3024")});
    closeMidway(13, QStringLiteral("子機_05: 24年04月"));
    const QString base = QStringLiteral("C:\\GRP01\\ZR3\\Y2024\\");
    QStringList month{QStringLiteral("24/04")};
    for (int d = 1; d <= 30; ++d) {
        const QStringList lines = day(QDate(2024, 4, d), "E101TL", 5, temperatureFields);
        ASSERT_EQ(t.readRaw(base + QStringLiteral("DAY\\CH05\\m04d") + core::two(d) + QStringLiteral(".TXT")),
                  crlf(lines))
            << d;
        month += lines.mid(1);
    }
    EXPECT_EQ(t.readRaw(base + QStringLiteral("M04\\CH05\\MnLog.TXT")), crlf(month));
    EXPECT_FALSE(app().files.exists(QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\DAY\\CH05")));
}

TEST_F(LogWindowClose, PowerMonthGoesOnAfterTheCloseEmptiesPowerMode) {
    start(logwin::kPower, 7);
    EXPECT_EQ(frames(), QList<QByteArray>{req("E201GP070401AC3024")});
    closeMidway(42, QStringLiteral("電力計測子機 CH_07: 24年04月"));
    const QString base = QStringLiteral("C:\\GRP01\\ZR2\\Y2024\\");
    for (int d = 1; d <= 30; ++d) {
        const QByteArray file = crlf(day(QDate(2024, 4, d), "E201GP", 7, powerFields));
        ASSERT_EQ(t.readRaw(base + QStringLiteral("DAY\\CH07\\m04d") + core::two(d) + QStringLiteral(".TXT")), file)
            << d;
        ASSERT_EQ(t.readRaw(base + QStringLiteral("M04\\CH07\\DAY") + core::two(d) + QStringLiteral(".TXT")), file)
            << d;
    }
    EXPECT_FALSE(app().files.exists(base + QStringLiteral("M04\\CH07\\MnLog.TXT")));
    EXPECT_EQ(mainPanel(), QStringLiteral("Tolvane_Viewer"));
}

}  // namespace
