// A load's month over a real line, then its day analysis: the month request
// of load 03 leaves byte for byte, every day, month-folder copy and month log
// is filed as the master's load model and the load's correction give it, the
// load window shows the powers and ratio of a filed day, and a 30-minute
// snapshot end afterwards changes no archive file.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <cmath>
#include <map>

#include "core/services.h"
#include "download/load_log_window.h"
#include "download/services.h"
#include "mainwin/menus.h"
#include "sim/slave_logs.h"
#include "support/pty_sim.h"
#include "views/day_analysis_window.h"

namespace {

using testkit::waitFor;

constexpr int kCoef = 1250;  // load 03's correction value, column 7 of its record

class LoadLogE2E : public testkit::PtySimTest {
protected:
    void begin() {
        consoleAt(QDateTime(QDate(2024, 5, 15), QTime(10, 5)));
        master.command(QStringLiteral("slavelog pace 0"));
        auto& s = g().Form31;
        s.setCell(3, core::Load_Channel_Record::Correction, QString::number(kCoef));
        QStringList block;
        for (int r = 1; r <= 8; ++r) block << s.line(r);
        app().files.writeLines(core::lhNameFile(1), block);
    }
    // A load's day as filed: header, then the 48 records with the load's
    // correction and no fan current.
    static QStringList day(const QDate& d) {
        QStringList out{d.toString(QStringLiteral("yy/MM/dd"))};
        for (int s = 0; s < 48; ++s) {
            const QString body = QString::fromLatin1(sim::slaveLogRecord("E401GL", 3, d, s));
            out << download::Koki_Log_Record(d.day(), s, download::correctedRecord(body, kCoef, 0));
        }
        return out;
    }
    static QByteArray crlf(const QStringList& lines) {
        return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
    }
    QString form1Panel() { return app().form1()->StatusBar1.Panel(2); }
    // Every file under the data root with its bytes.
    std::map<QString, QByteArray> tree() {
        std::map<QString, QByteArray> out;
        QDirIterator it(t.root(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            QFile f(p);
            f.open(QIODevice::ReadOnly);
            out[p] = f.readAll();
        }
        return out;
    }
};

// A half hour as the load window should show it, worked out here from the
// filed record: mixed current, consumption and control power in watts.
struct Expected {
    int p, q;
    QString ratio;
};
Expected expectedHalfHour(const QString& record) {
    const QStringList f = record.split(u'\t');
    const double a = f[2].toInt(), c = f[3].toInt(), s = f[4].toInt();
    const long long i = std::llrint(a * (1800 - s) + c * s) / 1800;
    const int p = static_cast<int>(std::llrint(i * 346 / 10.0));
    const long long d = std::max(std::llrint(a - i), 0LL);
    const int q = static_cast<int>(std::llrint(d * 346 / 10.0));
    // Whole percent, always shown with one zero decimal.
    const long long pct = q == 0 || p + q == 0 ? 0 : std::llrint(q * 1000.0 / (p + q)) / 10;
    return {p, q, QStringLiteral("%1.0_%").arg(pct, 2, 10, QChar(u'0'))};
}

// Watts in kW to one decimal, halves up.
QString kw(int watts) {
    const int tenths = (watts + 50) / 100;
    return QStringLiteral("%1.%2_kw ").arg(tenths / 10).arg(tenths % 10);
}

TEST_F(LoadLogE2E, MonthOfLoadThreeIsFiledShownAndASnapshotEndLeavesTheArchive) {
    begin();
    auto& w = app().forms.show<download::Form49>();
    w.List1.setListIndex(2);
    w.MonthView1.click(QDate(2024, 3, 10));
    w.Toolbar1.click(2);
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("LH03_子機月間ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞを開始ます"));
    const QByteArray request(
        "\xFF\x02"
        "E401GL030301AC3124\x03");
    ASSERT_TRUE(waitFor([&] { return raw.contains(request); }));
    ASSERT_TRUE(waitFor([&] { return g().Dl_State == 0; }, 30000));

    const QString base = QStringLiteral("C:\\GRP01\\ZR4\\Y2024\\");
    QStringList month{QStringLiteral("24/03")};
    for (int d = 1; d <= 31; ++d) {
        const QByteArray file = crlf(day(QDate(2024, 3, d)));
        ASSERT_EQ(t.readRaw(base + QStringLiteral("DAY\\CH03\\m03d") + core::two(d) + QStringLiteral(".TXT")), file)
            << d;
        ASSERT_EQ(t.readRaw(base + QStringLiteral("M03\\CH03\\DAY") + core::two(d) + QStringLiteral(".TXT")), file)
            << d;
        month += day(QDate(2024, 3, d)).mid(1);
    }
    EXPECT_EQ(t.readRaw(base + QStringLiteral("M03\\CH03\\MnLog.TXT")), crlf(month));

    // The load window on 12 March, load 03: each quantity as worked out here.
    auto& view = app().forms.show<views::Form53>();
    view.Combo2.setListIndex(2);
    view.DTPicker1.pick(QDate(2024, 3, 12));
    const QStringList filed = day(QDate(2024, 3, 12)).mid(1);
    std::vector<Expected> want;
    for (const QString& r : filed) want.push_back(expectedHalfHour(r));
    int controlled = 0;
    for (const auto& e : want) controlled += e.q > 0;
    EXPECT_GT(controlled, 0) << "the model's day should hold controlled half hours";
    auto cell = [&](int n) {
        const int half = n < 24 ? n : n - 24;
        return view.MSFlexGrid1.TextMatrix((n < 24 ? 1 : 4) + half % 2, half / 2 + 1);
    };
    for (int n = 0; n < 48; ++n) {
        EXPECT_EQ(cell(n), kw(want[n].p)) << n;
        EXPECT_DOUBLE_EQ(view.MSChart1.value(n + 1, 1), want[n].p) << n;
        EXPECT_DOUBLE_EQ(view.MSChart1.value(n + 1, 2), want[n].q) << n;
    }
    view.Command1.click();
    for (int n = 0; n < 48; ++n) EXPECT_EQ(cell(n), want[n].ratio) << n;
    view.Command1.click();
    for (int n = 0; n < 48; ++n) EXPECT_EQ(cell(n), kw(want[n].q)) << n;
    EXPECT_EQ(view.Text1.Text(), QStringLiteral("2024年03月12日"));

    // A 30-minute snapshot end with no download running: nothing archived
    // changes, and polling comes back after a second.
    // Every phase of the polling cycle has units to ask, so its first tick sends.
    g().Max_Ch_Temp = g().Max_Ch_Pwr = g().Max_Ch_Load = QStringLiteral("01");
    const auto before = tree();
    const qsizetype sent = raw.size();
    master.command(QStringLiteral("snapshot 05"));
    ASSERT_TRUE(
        waitFor([&] { return g().EM_Value == 5 && form1Panel() == QStringLiteral("子機30分毎ﾃﾞｰﾀの取得終了"); }));
    EXPECT_EQ(g().Dl_State, 0);
    t.advance(999);
    EXPECT_FALSE(waitFor([&] { return raw.size() > sent; }, 200));
    t.advance(1);
    ASSERT_TRUE(waitFor([&] { return raw.size() > sent; }));
    EXPECT_TRUE(
        raw.mid(sent).startsWith("\x02"
                                 "E"));
    auto after = tree();
    // The snapshot's work copy is the only new file, in the work folder.
    after.erase(t.real(QStringLiteral("C:\\ZRDAT\\TEMP\\JIGEN2.TXT")));
    EXPECT_EQ(after, before);
}

}  // namespace
