// The maximum demand window shows the archived maxima of the month it is set to.
#include <gtest/gtest.h>

#include <set>

#include "core/services.h"
#include "download/services.h"
#include "link/services.h"
#include "support/small_fs.h"
#include "views/max_demand_view.h"
#include "views_support.h"

namespace {

using views::Form10;
using viewtest::maxLine;

class MaxDemandViewTest : public testkit::AppTest {
protected:
    void SetUp() override { t.setNow(QDateTime(QDate(2026, 5, 15), QTime(9, 0, 0))); }
    void month(int yy, int mm, int days) {
        QStringList lines;
        for (int d = 1; d <= days; ++d) lines << maxLine(yy, mm, d, QStringLiteral("13:30"), 1000 + d);
        t.writeRaw(download::MaxDmnd_Archive(yy, mm), viewtest::crlf(lines));
    }
};

TEST_F(MaxDemandViewTest, OpensOnThePcMonthWithItsListsSelected) {
    month(26, 5, 14);
    auto& w = app().forms.show<Form10>();
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("26年 05月"));
    EXPECT_EQ(w.List1.List(w.List1.ListIndex()), QStringLiteral("2026"));
    EXPECT_EQ(w.List2.List(w.List2.ListIndex()), QStringLiteral(" 05_月"));
    EXPECT_EQ(w.List1.ListCount(), 36);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 1), QStringLiteral("05/01"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 14), QStringLiteral("101.4kw"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 14), QStringLiteral("13:30"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 0), QStringLiteral("最大電力値"));
    // Days without a line: empty, their day labels gone too, points at 0.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 15), QString());
    EXPECT_DOUBLE_EQ(w.MSChart1.value(14, 1), 1014.0);
    EXPECT_DOUBLE_EQ(w.MSChart1.value(15, 1), 0.0);
    EXPECT_EQ(w.MSChart1.rowLabel(31), QStringLiteral("31"));
    EXPECT_EQ(w.MSFlexGrid1.Row(), 1);
    testkit::snap(w.widget(), QStringLiteral("form10_month"));
}

TEST_F(MaxDemandViewTest, YearPickKeepsTheMonthMonthPickKeepsTheYear) {
    month(28, 2, 29);
    month(28, 3, 40);  // a file longer than a month: 31 lines read
    auto& w = app().forms.show<Form10>();
    w.List1.setListIndex(18);  // 2028
    EXPECT_EQ(w.viewYY, QStringLiteral("28"));
    EXPECT_EQ(w.viewMM, QStringLiteral("05"));
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("28年 05月"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 1), QString());  // no file: empty
    w.List2.setListIndex(1);
    EXPECT_EQ(w.viewYY, QStringLiteral("28"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 29), QStringLiteral("02/29"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 30), QString());
    w.List2.setListIndex(2);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 31), QStringLiteral("03/31"));
    EXPECT_DOUBLE_EQ(w.MSChart1.value(31, 1), 1031.0);
    EXPECT_TRUE(t.dialogs().prompts.empty());
}

TEST_F(MaxDemandViewTest, ShowMonthFillsAnOpenWindowAndNeverOpensOne) {
    app().entries.call("Show_MAXDMD_Month");
    EXPECT_FALSE(app().forms.loaded<Form10>());
    auto& w = app().forms.show<Form10>();
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 1), QString());
    month(26, 5, 3);
    g().MaxDmnd_YY = 26;
    g().MaxDmnd_MM = 4;  // another month archived: the view keeps what it shows
    app().entries.call("Show_MAXDMD_Month");
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 3), QString());
    g().MaxDmnd_MM = 5;
    app().entries.call("Show_MAXDMD_Month");
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 3), QStringLiteral("05/03"));
}

// 読取 against the master unit's side of the line.
class MaxDemandReadTest : public MaxDemandViewTest {
protected:
    void SetUp() override {
        MaxDemandViewTest::SetUp();
        QDir(t.root()).mkpath(QStringLiteral("ZRDMLOG"));
        port = &mlink::Use_Memory_Port(app());
        app().forms.show<core::Form1>();
        g().Now_YY = QStringLiteral("26");
        g().Now_MM = QStringLiteral("05");
        g().Now_DD = QStringLiteral("15");
        port->clearWritten();
    }
    Form10& view(int year, int month) {
        auto& w = app().forms.show<Form10>();
        w.List1.setListIndex(year - 2010);
        w.List2.setListIndex(month - 1);
        return w;
    }
    void receive(const QString& body) { mlink::MSCport_Receive(app(), mlink::Master_Frame(body)); }
    // n days of maxima, but those the line lost, then the end.
    void answer(int days, const std::set<int>& lost = {}) {
        for (int d = 1; d <= days; ++d)
            if (!lost.count(d))
                receive(QStringLiteral("MX0%1%2").arg(13).arg(30) +
                        QStringLiteral("%1").arg(2000 + d, 6, 10, QLatin1Char('0')) + QStringLiteral("00"));
        receive(QStringLiteral("DK"));
    }
    QList<QByteArray> sent() {
        const QList<QByteArray> out = port->written();
        port->clearWritten();
        return out;
    }
    mlink::MemoryCommPort* port = nullptr;
};

TEST_F(MaxDemandReadTest, AsksForTheMonthShownWithItsYearKindAndDays) {
    const struct {
        int year, month;
        const char* frame;
        int days;
    } cases[] = {{2028, 2, "\x02MXD12802\x03", 29}, {2027, 2, "\x02MXD02702\x03", 28}, {2026, 5, "\x02MXD02605\x03", 15}};
    for (const auto& c : cases) {
        auto& w = view(c.year, c.month);
        port->clearWritten();
        w.Command2.click();
        EXPECT_EQ(port->written(), QList<QByteArray>{QByteArray(c.frame)});
        EXPECT_EQ(g().Rec_Count, c.days) << c.frame;
        EXPECT_EQ(g().Dl_State, 9);
        EXPECT_EQ(g().Day_No, 0);
        EXPECT_TRUE(g().Dl_Kind.isEmpty());
        EXPECT_FALSE(app().form1()->Timer5.Enabled());
        EXPECT_EQ(app().form1()->Timer7.Interval(), 2000);
        g().Dl_State = 0;
        g().Xfer = {};
    }
}

// Read up to today, so a lost day shows in the count; filed up to yesterday.
TEST_F(MaxDemandReadTest, CurrentMonthIsReadToTodayAndFiledToYesterday) {
    auto& w = view(2026, 5);
    w.Command2.click();
    port->clearWritten();
    for (int d = 1; d <= 15; ++d) {
        receive(QStringLiteral("MX013300020%1").arg(d, 2, 10, QLatin1Char('0')) + "00");
        if (d == 14) {
            EXPECT_TRUE(port->written().isEmpty());
        }
    }
    EXPECT_EQ(port->written(), QList<QByteArray>{QByteArray("\x02" "FN\x03")});
    receive(QStringLiteral("DK"));
    EXPECT_EQ(g().Dl_State, 0);
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("ダウンロード終了"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 14), QStringLiteral("05/14"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 14), QStringLiteral("201.4kw"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 15), QString());
}

// The maxima carry no day: an answer short of one would file every day
// after the gap a day early, however often it comes alike. It is asked for
// again at once (its "DK" ended it) and the fourth short answer gives up as
// a silent master does, leaving the month filed before; a whole answer
// within the bound is filed at its days.
TEST_F(MaxDemandReadTest, ShortAnswersAreAskedAgainAndNeverFiled) {
    const struct {
        const char* why;
        int month, days;
        std::set<int> lost[4];  // days the line loses from answers 1 to 4
    } cases[] = {
        {"a past month, day 5 lost every time", 4, 30, {{5}, {5}, {5}, {5}}},
        {"this month, day 6 lost every time", 5, 15, {{6}, {6}, {6}, {6}}},
        {"this month, each losing one of the last two", 5, 15, {{14}, {15}, {14}, {15}}},
    };
    const QByteArray fn = mlink::Master_Frame(QStringLiteral("FN"));
    app().form1()->Timer8.setEnabled(false);  // the live demand request: not this transfer's
    for (const auto& c : cases) {
        for (const bool wholeAtLast : {false, true}) {
            SCOPED_TRACE(std::string(c.why) + (wholeAtLast ? ", then whole" : ", four times"));
            month(26, c.month, 3);  // what an earlier read filed
            const QString file = download::MaxDmnd_Archive(26, c.month);
            const QByteArray before = t.readRaw(file);
            t.dialogs().prompts.clear();
            auto& w = view(2026, c.month);
            w.fill();  // the earlier file on show, also when the month was picked already
            w.Command2.click();
            const QList<QByteArray> ask{download::Max_Dmnd_Req(26, c.month)};
            ASSERT_EQ(sent(), ask);
            for (int n = 0; n < 3; ++n) {
                answer(c.days, c.lost[n]);
                EXPECT_EQ(sent(), ask) << "answer " << n + 1;
                t.advance(2100);  // past any quiet wait: nothing more goes
                EXPECT_EQ(sent(), QList<QByteArray>{});
                EXPECT_EQ(g().Dl_State, 9);
                EXPECT_EQ(t.readRaw(file), before);
            }
            answer(c.days, wholeAtLast ? std::set<int>{} : c.lost[3]);
            // A whole answer to a resend counts once the line stayed quiet 3 s.
            t.advance(wholeAtLast ? 3100 : 1);
            EXPECT_EQ(sent(), QList<QByteArray>{fn});
            EXPECT_EQ(g().Dl_State, 0);
            if (wholeAtLast) {
                // Today's running maximum is read, not filed.
                const int filed = c.month == 5 ? c.days - 1 : c.days;
                QStringList lines;
                for (int d = 1; d <= filed; ++d) lines << maxLine(26, c.month, d, QStringLiteral("13:30"), 2000 + d);
                EXPECT_EQ(t.readRaw(file), viewtest::crlf(lines));
                EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("ダウンロード終了"));
                EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, filed),
                          QStringLiteral("%1.%2kw").arg(200 + filed / 10).arg(filed % 10));
                EXPECT_TRUE(t.dialogs().prompts.empty());
            } else {
                EXPECT_EQ(t.readRaw(file), before);
                EXPECT_EQ(w.StatusBar1.Panel(2), QString());
                EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 3), QStringLiteral("100.3kw"));
                EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 4), QString());
                QStringList boxes;
                for (const auto& p : t.dialogs().prompts) boxes << p.title + u':' + p.text;
                EXPECT_EQ(boxes, QStringList{QStringLiteral("ダウンロード不良:ﾀﾞｳﾝﾛｰﾄﾞ通信不良です")});
            }
        }
    }
}

TEST_F(MaxDemandReadTest, ListsStayFreeAndTheMonthAskedForIsFiledEvenWithTheWindowClosed) {
    month(26, 5, 3);
    const QByteArray current = t.readRaw(download::MaxDmnd_Archive(26, 5));
    auto& w = view(2026, 4);
    w.Command2.click();
    w.List2.setListIndex(2);  // March, during the transfer
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("26年 03月"));
    answer(30);
    EXPECT_EQ(t.readRaw(download::MaxDmnd_Archive(26, 4)).count('\n'), 30);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 1), QString());  // still March, no file

    view(2026, 4).Command2.click();
    app().forms.unload<Form10>();
    app().forms.collect();
    answer(30);
    EXPECT_FALSE(app().forms.loaded<Form10>());
    EXPECT_EQ(t.readRaw(download::MaxDmnd_Archive(26, 5)), current);
    EXPECT_EQ(g().Dl_State, 0);
}

// The archive on a full disk: the window does not say done beside the box
// that names the file; the month archived before stays, and with room again
// the same read files it.
TEST_F(MaxDemandReadTest, FullDiskAtTheArchiveCopyIsNoSuccess) {
    testkit::SmallFs fs(t.root() + QStringLiteral("/ZRDMLOG"));
    if (!fs.mounted()) GTEST_SKIP() << fs.reason().toStdString();
    month(26, 3, 31);
    const QByteArray march = t.readRaw(download::MaxDmnd_Archive(26, 3));
    fs.fill();
    auto& w = view(2026, 4);
    w.Command2.click();
    answer(30);
    EXPECT_NE(w.StatusBar1.Panel(2), QStringLiteral("ダウンロード終了"));
    t.advance(1);
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("書き込みできません: C:\\ZRDMLOG\\MAXDMD2604.TXT"));
    EXPECT_EQ(port->written().back(), QByteArray("\x02"
                                                 "FN\x03"));
    EXPECT_EQ(g().Dl_State, 0);
    EXPECT_FALSE(QFile::exists(t.real(download::MaxDmnd_Archive(26, 4))));
    EXPECT_EQ(t.readRaw(download::MaxDmnd_Archive(26, 3)), march);

    fs.emptyBallast();
    w.Command2.click();
    answer(30);
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("ダウンロード終了"));
    EXPECT_EQ(t.readRaw(download::MaxDmnd_Archive(26, 4)).count('\n'), 30);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 30), QStringLiteral("04/30"));
    EXPECT_EQ(t.dialogs().prompts.size(), 1u);
}

TEST_F(MaxDemandReadTest, RefusedWhileBusyOrWithThePortClosed) {
    auto& w = view(2026, 4);
    g().Auto_Seq = QStringLiteral("DM2");
    w.Command2.click();
    EXPECT_EQ(t.dialogs().prompts.back().text, QStringLiteral("ﾃﾞｰﾀ取得中"));
    g().Auto_Seq.clear();
    port->setPortOpen(false);
    w.Command2.click();
    EXPECT_EQ(t.dialogs().prompts.back().text, QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"));
    EXPECT_TRUE(port->written().isEmpty());
    EXPECT_EQ(g().Dl_State, 0);
    EXPECT_TRUE(app().form1()->Timer5.Enabled());
}

}  // namespace
