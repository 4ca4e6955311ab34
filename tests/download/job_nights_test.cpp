// The daily job over several nights: a month the master never delivers
// whole, and more months owed than one job fetches.
#include <gtest/gtest.h>

#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include "job_site.h"

namespace {

using jobsite::Site;

const QDate kToday(2026, 12, 17);
constexpr int kJobMs = 40 * 60 * 1000;
// The failed jobs in a row, kept beside LOGDAY.TXT.
const QString kLogMiss = QStringLiteral("C:\\ZRDAT\\LOGMISS.TXT");

int requestsOf(const Site& s, const QByteArray& body) {
    int n = 0;
    for (const auto& r : s.master.requests()) n += r.body == body;
    return n;
}

int dayRequests(const Site& s) {
    int n = 0;
    for (const auto& r : s.master.requests()) n += r.body.startsWith("DMD");
    return n;
}

// The night's job asks for October, the master falls silent in the middle of
// its answer and the job gives up; the line then comes back.
void failOctober(Site& s) {
    const int before = requestsOf(s, "DMM1261001");
    // The night's check runs a minute after the period end labelled 02:00.
    ASSERT_TRUE(s.runUntil([&] { return requestsOf(s, "DMM1261001") > before; }, 20 * 60 * 1000));
    s.run(300);
    s.master.command(QStringLiteral("silence on"));
    ASSERT_TRUE(s.runUntil([&] { return !download::Is_Busy(s.t.app()); }, 60000));
    s.master.command(QStringLiteral("silence off"));
}

QString panel2(Site& s) { return s.t.app().form1()->StatusBar1.Panel(2); }

// Clicks panel 2 of the main window's status bar as the operator would.
void clickPanel2(Site& s) {
    const QString text = panel2(s);
    for (QLabel* l : s.t.app().form1()->StatusBar1.widget()->findChildren<QLabel*>())
        if (l->text() == text) return QTest::mouseClick(l, Qt::LeftButton);
    ADD_FAILURE() << "no panel shows " << qPrintable(text);
}

TEST(DailyJobNights, AMonthThatNeverCompletesIsGivenUpOnTheThirdNight) {
    Site s;
    const QString failed = QStringLiteral("DM3  ﾀﾞｳﾝﾛｰﾄﾞ 不良");
    s.start(QDateTime(kToday, QTime(2, 5)));
    failOctober(s);
    EXPECT_EQ(panel2(s), failed);
    EXPECT_EQ(s.t.readRaw(kLogMiss), QByteArray("2026/10/05,1\r\n"));

    // The day's downloads fetch today and leave the failure on show until
    // the operator clicks it away.
    s.clock(QDateTime(kToday, QTime(9, 55)));
    const int days = dayRequests(s);
    s.run(5 * 60 * 1000);
    EXPECT_GT(dayRequests(s), days);
    EXPECT_FALSE(download::Is_Busy(s.t.app()));
    EXPECT_EQ(panel2(s), failed);
    testkit::snap(s.t.app().form1()->widget(), QStringLiteral("job_failed_panel"));
    clickPanel2(s);
    EXPECT_EQ(panel2(s), QStringLiteral("Tolvane_Viewer"));
    s.clock(QDateTime(kToday, QTime(21, 25)));
    s.run(5 * 60 * 1000);
    EXPECT_EQ(s.t.readRaw(download::kLogDay), QByteArray("2026/10/05\r\n"));

    // The second night, in the same run.
    s.clock(QDateTime(kToday.addDays(1), QTime(2, 20)));
    failOctober(s);
    EXPECT_EQ(s.t.readRaw(kLogMiss), QByteArray("2026/10/05,2\r\n"));
    EXPECT_TRUE(s.t.dialogs().prompts.empty());

    // The console restarted before the third.
    s.kill();
    s.start(QDateTime(kToday.addDays(2), QTime(2, 20)));
    failOctober(s);
    ASSERT_EQ(s.t.dialogs().prompts.size(), 1u);
    const core::Prompt& box = s.t.dialogs().prompts.front();
    EXPECT_EQ(box.text, QStringLiteral("自動ﾀﾞｳﾝﾛｰﾄﾞが3回続けて完了しませんでした。\n"
                                       "2026/10/05 から 2026/12/18 までのﾃﾞｰﾀは取得できていません。\n"
                                       "手動でﾀﾞｳﾝﾛｰﾄﾞしてください。"));
    EXPECT_EQ(box.title, QStringLiteral("ダウンロード不良"));
    EXPECT_EQ(box.icon, core::Icon::Warning);
    EXPECT_EQ(s.t.readRaw(download::kLogDay), QByteArray("2026/12/19\r\n"));
    EXPECT_FALSE(s.t.app().files.exists(kLogMiss));
    EXPECT_FALSE(download::Is_Busy(s.t.app()));

    // From now on the job goes by the new day: the next night asks for December.
    s.clock(QDateTime(kToday.addDays(3), QTime(2, 20)));
    ASSERT_TRUE(s.runUntil([&] { return requestsOf(s, "DMM1261201") > 0; }, 20 * 60 * 1000));
}

// Four months owed: every one of them is fetched, two a job, the daily check
// running again at once for the rest.
TEST(DailyJobNights, EveryOwedMonthIsFetched) {
    Site s("2026/09/05\r\n");
    s.start(QDateTime(kToday, QTime(10, 5)));
    ASSERT_TRUE(s.runUntil(
        [&] { return !download::Is_Busy(s.t.app()) && s.t.readRaw(download::kLogDay) == "2026/12/17\r\n"; }, kJobMs));
    QList<QByteArray> months;
    for (const auto& r : s.master.requests())
        if (r.body.startsWith("DMM")) months << r.body;
    EXPECT_EQ(months, (QList<QByteArray>{"DMM1260901", "DMM1261001", "DMM1261101", "DMM1261201"}));
    for (int mm : {9, 10, 11}) {
        EXPECT_TRUE(s.filed(download::Dmnd_Month_Archive(26, mm))) << mm;
        EXPECT_TRUE(s.filed(download::Dmday_Archive(26, mm, 30))) << mm;
    }
    // The air-conditioner's logs from the last logged day on.
    for (const char* day : {"M09\\CH01\\DAY05", "M10\\CH01\\DAY31", "M11\\CH01\\DAY01", "M11\\CH01\\DAY30"})
        EXPECT_TRUE(s.filed(QStringLiteral("C:\\GRP01\\ZR1\\Y2026\\") + QLatin1String(day) + QStringLiteral(".TXT"))) << day;
    EXPECT_FALSE(s.t.app().files.exists(kLogMiss));
}

}  // namespace
