// The end of a 30-minute snapshot: which lines are filed into which day
// files, the half hour named by "EM", and the download state it ends.
#include <gtest/gtest.h>

#include "slave_log_support.h"

namespace {

using logtest::LogTest;

const QString kMonthFile = QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\M05\\CH03\\DAY17.TXT");
const QString kDayFile = QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\DAY\\CH03\\m05d17.TXT");
const QString kOtherMonth = QStringLiteral("C:\\GRP02\\ZR1\\Y2024\\M05\\CH05\\DAY17.TXT");
const QString kOtherDay = QStringLiteral("C:\\GRP02\\ZR1\\Y2024\\DAY\\CH05\\m05d17.TXT");

class SnapshotEnd : public LogTest {
protected:
    void SetUp() override {
        open(QDateTime(QDate(2024, 5, 17), QTime(8, 40)));
        for (const char* grp : {"C:\\GRP01", "C:\\GRP02"}) {
            const QString year = QString::fromLatin1(grp) + QStringLiteral("\\ZR1\\Y2024");
            for (const QString& d : {QString::fromLatin1(grp), QString::fromLatin1(grp) + QStringLiteral("\\ZR1"), year,
                                     year + QStringLiteral("\\M05"), year + QStringLiteral("\\DAY")})
                app().files.makeDir(d);
        }
        for (const char* ch : {"C:\\GRP01\\ZR1\\Y2024\\M05\\CH03", "C:\\GRP01\\ZR1\\Y2024\\DAY\\CH03",
                               "C:\\GRP02\\ZR1\\Y2024\\M05\\CH05", "C:\\GRP02\\ZR1\\Y2024\\DAY\\CH05"})
            app().files.makeDir(QString::fromLatin1(ch));
        // Line 1: group 01 channel 03 as sent; line 2 skipped; line 3: group 02 channel 05 at 1.200.
        g().Channel_Map = {{1, 3, 1000}, {1, 4, 1000}, {2, 5, 1200}};
    }
    void snapshot(const char* slot, const QStringList& lines) {
        app().files.writeLines(download::kKokiDayFile, lines);
        receive(QStringLiteral("E101EM") + QString::fromLatin1(slot));
        receive(QStringLiteral("EK"));
    }
    QByteArray raw(const QString& f) { return t.readRaw(f); }
};

TEST_F(SnapshotEnd, EachLineGoesToTheDayFilesOfItsMappedChannel) {
    snapshot("00", {"0123 0045 0600 1200", "**** 0000 0000 0000", "0500\t0700\t1760\t0050"});
    const QByteArray first = "2024/05/17\r\n17\t00:00\t0123\t0045\t0600\t1200\r\n";
    EXPECT_EQ(raw(kMonthFile), first);
    EXPECT_EQ(raw(kDayFile), first);
    // Field 2 above field 1 takes the corrected field 1; the times are limited.
    const QByteArray other = "2024/05/17\r\n17\t00:00\t0600\t0600\t1800\t0000\r\n";
    EXPECT_EQ(raw(kOtherMonth), other);
    EXPECT_EQ(raw(kOtherDay), other);
    EXPECT_FALSE(app().files.exists(QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\DAY\\CH04")));
    EXPECT_EQ(form1().StatusBar1.Panel(2), QStringLiteral("子機30分毎ﾃﾞｰﾀの取得終了"));

    // A later half hour of the day adds its record only; a void field 1 zeroes the record.
    snapshot("17", {"9100 0045 0600 1200"});
    EXPECT_EQ(raw(kMonthFile), first + "17\t08:30\t0000\t0000\t0000\t1800\r\n");
    EXPECT_EQ(raw(kDayFile), first + "17\t08:30\t0000\t0000\t0000\t1800\r\n");
    EXPECT_EQ(lines(download::kJigen2File), QStringList{"9100 0045 0600 1200"});
}

TEST_F(SnapshotEnd, LinesOutsideTheSnapshotLayoutOrTheMapFileNothing) {
    const QStringList notSnapshots[] = {
        // An ordinary day work file of a download.
        {"24/05/17", "17\t00:00\t0123\t0045\t0600\t1200"},
        {"0123 0045 0600 120"},     // a field short
        {"0123 0045 0600 12000"},   // one character more
        {"0123  045 0600 1200"},    // a blank inside a field
        {"012300450600120000000"},  // no separators
    };
    for (const QStringList& work : notSnapshots) {
        SCOPED_TRACE(work.join(u'|').toStdString());
        snapshot("05", work);
        EXPECT_FALSE(app().files.exists(kMonthFile));
        EXPECT_FALSE(app().files.exists(kDayFile));
    }
    // A line beyond the map, and a map row without a group.
    g().Channel_Map = {{0, 3, 1000}};
    snapshot("05", {"0123 0045 0600 1200", "0123 0045 0600 1200"});
    EXPECT_FALSE(app().files.exists(kMonthFile));
    EXPECT_FALSE(app().files.exists(QStringLiteral("C:\\GRP00")));
    // No day work file: nothing to file, and no JIGEN2.TXT of an earlier snapshot is used.
    g().Channel_Map = {{1, 3, 1000}};
    app().files.remove(download::kKokiDayFile);
    receive(QStringLiteral("EK"));
    EXPECT_FALSE(app().files.exists(download::kJigen2File));
    EXPECT_FALSE(app().files.exists(kMonthFile));
}

TEST_F(SnapshotEnd, OnlyARealHalfHourNamesTheSnapshot) {
    // Before any "EM" the snapshot has no time: nothing is filed.
    app().files.writeLines(download::kKokiDayFile, {"0123 0045 0600 1200"});
    g().Grp_No = QStringLiteral("03");
    receive(QStringLiteral("EK"));
    EXPECT_FALSE(app().files.exists(kMonthFile));
    // The group and its names are back to 01 all the same.
    EXPECT_EQ(g().Grp_No, QStringLiteral("01"));

    receive(QStringLiteral("E101EM17"));
    for (const char* bad : {"E101EM48", "E101EM-1", "E101EMA5", "E101EM1", "E101EM 7"}) {
        receive(QString::fromLatin1(bad));
        EXPECT_EQ(g().EM_Value, 17) << bad;
    }
    receive(QStringLiteral("EK"));
    EXPECT_EQ(raw(kDayFile), QByteArray("17\t08:30\t0123\t0045\t0600\t1200\r\n"));
}

TEST_F(SnapshotEnd, MissingFolderIsReportedNotMade) {
    // Channel 04 has its month folder only.
    g().Channel_Map = {{1, 4, 1000}};
    app().files.makeDir(QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\M05\\CH04"));
    snapshot("05", {"0123 0045 0600 1200"});
    EXPECT_FALSE(app().files.exists(QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\DAY\\CH04")));
    EXPECT_TRUE(g().Status_Msg.contains(QStringLiteral("m05d17.TXT"))) << g().Status_Msg.toStdString();
    EXPECT_EQ(raw(QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\M05\\CH04\\DAY17.TXT")),
              QByteArray("17\t02:30\t0123\t0045\t0600\t1200\r\n"));
}

TEST_F(SnapshotEnd, EndsARunningDownloadAndItsJob) {
    g().Max_Ch_Aircon = QStringLiteral("02");
    // Every kind of slave configured, so that every poll phase sends.
    g().Max_Ch_Temp = g().Max_Ch_Pwr = g().Max_Ch_Load = QStringLiteral("01");
    g().Log_Day = QStringLiteral("2024/05/10");
    g().Dl_YY = QStringLiteral("24");
    g().Dl_MM = QStringLiteral("05");
    g().Auto_Seq = QStringLiteral("KLG3");
    g().Ch_No = 1;
    form1().Timer3.restart(10);
    t.advance(10);
    ASSERT_EQ(frames(), QList<QByteArray>{req("E101GL010501AC1724")});
    sendDay(1, 10, QStringLiteral("M0123004506001200"));
    ASSERT_EQ(g().Dl_State, 2);

    receive(QStringLiteral("EK"));
    EXPECT_EQ(g().Dl_State, 0);
    EXPECT_TRUE(g().Auto_Seq.isEmpty());
    EXPECT_TRUE(g().Dl_Kind.isEmpty());
    EXPECT_FALSE(download::Is_Busy(app()));
    EXPECT_FALSE(form1().Timer7.Enabled());
    EXPECT_FALSE(form1().Timer3.Enabled());
    // Late records and results of the old transfer change nothing.
    sendDay(2, 3, QStringLiteral("M0123004506001200"));
    receive(QStringLiteral("OK"));
    EXPECT_FALSE(app().files.exists(QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\M05\\CH01\\MnLog.TXT")));
    EXPECT_EQ(g().Dl_State, 0);

    port().clearWritten();
    t.advance(999);
    EXPECT_TRUE(port().written().isEmpty());
    t.advance(1);
    ASSERT_FALSE(port().written().isEmpty());
    EXPECT_TRUE(port().written()[0].startsWith("\x02"
                                               "E"));
    EXPECT_TRUE(frames().isEmpty());
}

}  // namespace
