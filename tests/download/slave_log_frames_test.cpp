// Slave-log request frames, record lines with their correction and limits,
// and the archive paths of every family.
#include <gtest/gtest.h>

#include "download/services.h"

using namespace download;

namespace {

// Builds the expected frame around a plain body: FF 02 in front, 03 behind. The three extra bytes
// are why a 16-character day request measures 19 and an 18-character month request 21.
QByteArray wire(const char* body) { return QByteArray("\xFF\x02") + body + "\x03"; }

// The two-digit year goes last, after the span code, although it is passed before month and day.
// Channel 5 on 17 May 2024 gives opcode E101GL, then 05, 05, 17, BB, 24.
TEST(SlaveLogFrames, DayAndMonthRequestsOfEveryFamily) {
    EXPECT_EQ(Slave_Log_Day_Req(LogFamily::Aircon, 5, 24, 5, 17), wire("E101GL050517BB24"));
    EXPECT_EQ(Slave_Log_Day_Req(LogFamily::Temperature, 12, 13, 1, 3), wire("E101TL120103BB13"));
    EXPECT_EQ(Slave_Log_Day_Req(LogFamily::Power, 7, 0, 12, 31), wire("E201GP071231BB00"));
    EXPECT_EQ(Slave_Log_Day_Req(LogFamily::Load, 64, 25, 2, 28), wire("E401GL640228BB25"));
    EXPECT_EQ(Slave_Log_Day_Req(LogFamily::Aircon, 1, 24, 1, 1).size(), 19);

    // Month requests carry the first day ahead of the span code and the last day behind it: load
    // channel 3, February 2024, is 03 02 01 AC 29 24.
    EXPECT_EQ(Slave_Log_Month_Req(LogFamily::Load, 3, 24, 2, 1, 29), wire("E401GL030201AC2924"));
    EXPECT_EQ(Slave_Log_Month_Req(LogFamily::Aircon, 1, 24, 4, 1, 30), wire("E101GL010401AC3024"));
    EXPECT_EQ(Slave_Log_Month_Req(LogFamily::Power, 99, 25, 2, 1, 28), wire("E201GP990201AA2825"));
    // Year 0 goes out as 00 and counts as a leap year, hence AC with 29 days.
    EXPECT_EQ(Slave_Log_Month_Req(LogFamily::Temperature, 2, 0, 2, 1, 29), wire("E101TL020201AC2900"));
    EXPECT_EQ(Slave_Log_Month_Req(LogFamily::Aircon, 1, 24, 4, 1, 30).size(), 21);
}

// The span code follows the year alone: December 2024 is AC because 2024 is a leap year, and April
// 2023 is AA although the month has 30 days.
TEST(SlaveLogFrames, SpanCodeAndMonthLength) {
    struct Case {
        int yy, mm;
        const char* span;
        int days;
    } cases[] = {{24, 2, "AC", 29}, {25, 2, "AA", 28}, {0, 2, "AC", 29}, {23, 4, "AA", 30}, {24, 12, "AC", 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.yy) + "/" + std::to_string(c.mm));
        EXPECT_EQ(Span_Code(c.yy), QLatin1String(c.span));
        EXPECT_EQ(Month_Length(c.yy, c.mm), c.days);
    }
}

// `body` is the record as received, a letter and then its digits. `coef` is in thousandths, so
// 1000 leaves a current unchanged.
struct RecordCase {
    const char* what;
    LogFamily family;
    const char* body;
    int coef, fan;
    LogFields out;
};

class SlaveLogRecords : public ::testing::TestWithParam<RecordCase> {};

TEST_P(SlaveLogRecords, CorrectionAndLimits) {
    const RecordCase& c = GetParam();
    // `what` is printed on failure, since the generated test names carry just an index.
    EXPECT_EQ(recordFields(c.family, QString::fromLatin1(c.body), c.coef, c.fan), c.out) << c.what;
}

// A resting record: both currents are zero and the received times are replaced by 0000 and 1800.
const LogFields kRest{"0000", "0000", "0000", "1800"};

// Several rows fix the order of the steps. A raw 2 rests even with correction 5000, which would
// lift it to 10, so the lower limit is tested before correcting. Fan 3 takes 30 off both currents:
// 150 becomes 120 and 48 becomes 18. With 1500, 11 gives 16.5 and is filed as 17. Power is tested
// on all five digits: 99001 is voided, though cutting its last digit would leave the same 9900 as
// the accepted 99000. Short fields are filled with zeros on the right, so "12" reads 1200, and a
// non-digit reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Table, SlaveLogRecords,
    ::testing::Values(
        RecordCase{"fan current off", LogFamily::Aircon, "M0150004806001200", 1000, 3, {"0120", "0018", "0600", "1200"}},
        RecordCase{"nothing left after the fan", LogFamily::Aircon, "M0005004806001200", 1000, 3, kRest},
        RecordCase{"field 1 above 9000 voids it", LogFamily::Aircon, "M9001000000000000", 1000, 0, kRest},
        RecordCase{"9000 itself is kept", LogFamily::Aircon, "M9000000006001200", 1000, 0, {"9000", "0000", "0600", "1200"}},
        RecordCase{"below 3 is no current", LogFamily::Aircon, "M0002000006001200", 5000, 0, kRest},
        RecordCase{"field 2 above field 1", LogFamily::Aircon, "M0100020006001200", 1000, 0, {"0100", "0100", "0600", "1200"}},
        RecordCase{"field 2 below 8", LogFamily::Aircon, "M0100000706001200", 1000, 0, {"0100", "0000", "0600", "1200"}},
        RecordCase{"times 1751 and 3001", LogFamily::Aircon, "M0100005017513001", 1000, 0, {"0100", "0050", "1800", "0000"}},
        RecordCase{"rest under 100", LogFamily::Aircon, "M0100005000990099", 1000, 0, {"0100", "0050", "0099", "0000"}},
        RecordCase{"correction 0: every record rests", LogFamily::Aircon, "M0150004806001200", 0, 0, kRest},
        RecordCase{"a half rounds upward", LogFamily::Aircon, "M0011001006001200", 1500, 0, {"0017", "0015", "0600", "1200"}},
        RecordCase{"load ignores the fan current", LogFamily::Load, "M0150004806001200", 1000, 3, {"0150", "0048", "0600", "1200"}},
        RecordCase{"short and non-digit fields", LogFamily::Aircon, "M01x0", 1000, 0, {"0100", "0000", "0000", "0000"}},
        RecordCase{"temperature as received", LogFamily::Temperature, "M1150096000001800", 0, 3, {"1150", "0960", "0000", "1800"}},
        RecordCase{"temperature keeps width 4", LogFamily::Temperature, "M12", 0, 0, {"1200", "0000", "0000", "0000"}},
        RecordCase{"power drops its last digit", LogFamily::Power, "B01234", 0, 0, {"0123", "0000", "0000", "0000"}},
        RecordCase{"power above 99000 voids it", LogFamily::Power, "B99001", 0, 0, {"0000", "0000", "0000", "0000"}},
        RecordCase{"power 99000 is kept", LogFamily::Power, "B99000", 0, 0, {"9900", "0000", "0000", "0000"}}));

TEST(SlaveLogLines, RecordAndMonthLines) {
    const LogFields r{"0120", "0018", "0600", "1200"};
    // Slot 17 is 08:30: 17 / 2 is 8, and an odd slot adds the half hour.
    EXPECT_EQ(Koki_Log_Record(5, 17, r), QStringLiteral("05\t08:30\t0120\t0018\t0600\t1200"));
    EXPECT_EQ(Koki_Log_Record(31, 47, r).left(8), QStringLiteral("31\t23:30"));
    EXPECT_EQ(Koki_Log_Record(1, 0, r).left(8), QStringLiteral("01\t00:00"));
    EXPECT_EQ(monthLogLine(LogFamily::Aircon, 5, 17, r), Koki_Log_Record(5, 17, r));
    // In the month file a power line stops after its first field; the other three are fixed zeros.
    EXPECT_EQ(monthLogLine(LogFamily::Power, 5, 17, {"0123", "0000", "0000", "0000"}), QStringLiteral("05\t08:30\t0123"));
    EXPECT_EQ(dayHeader(24, 5, 1), QStringLiteral("24/05/01"));
    EXPECT_EQ(monthHeader(0, 12), QStringLiteral("00/12"));
}

TEST(SlaveLogArchive, PathsOfEveryFamily) {
    // The fields are family, group, two-digit year, month and channel.
    const LogPlace ac{LogFamily::Aircon, QStringLiteral("01"), 24, 5, 3};
    EXPECT_EQ(dayFolderCopy(ac, 17), QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\DAY\\CH03\\m05d17.TXT"));
    EXPECT_EQ(monthFolderCopy(ac, 17), QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\M05\\CH03\\DAY17.TXT"));
    EXPECT_EQ(monthLogFile(ac), QStringLiteral("C:\\GRP01\\ZR1\\Y2024\\M05\\CH03\\MnLog.TXT"));
    // Parents come before their children, but ZR1 has no entry of its own, so creating the Y2024
    // folder must also create a missing ZR1.
    EXPECT_EQ(logFolders(ac), (QStringList{"C:\\GRP01", "C:\\GRP01\\ZR1\\Y2024", "C:\\GRP01\\ZR1\\Y2024\\DAY",
                                           "C:\\GRP01\\ZR1\\Y2024\\DAY\\CH03", "C:\\GRP01\\ZR1\\Y2024\\M05",
                                           "C:\\GRP01\\ZR1\\Y2024\\M05\\CH03"}));

    // Temperatures keep the group they are given. They have a month log but no day copy in the
    // month folder, and an empty path stands for a file that is not kept.
    const LogPlace temp{LogFamily::Temperature, QStringLiteral("07"), 24, 5, 3};
    EXPECT_EQ(dayFolderCopy(temp, 17), QStringLiteral("C:\\GRP07\\ZR3\\Y2024\\DAY\\CH03\\m05d17.TXT"));
    EXPECT_TRUE(monthFolderCopy(temp, 17).isEmpty());
    EXPECT_EQ(monthLogFile(temp), QStringLiteral("C:\\GRP07\\ZR3\\Y2024\\M05\\CH03\\MnLog.TXT"));

    // Loads and meters always lie under group 01; meters keep no month log.
    const LogPlace load{LogFamily::Load, QStringLiteral("07"), 24, 5, 3};
    EXPECT_EQ(monthFolderCopy(load, 17), QStringLiteral("C:\\GRP01\\ZR4\\Y2024\\M05\\CH03\\DAY17.TXT"));
    const LogPlace pwr{LogFamily::Power, QStringLiteral("07"), 24, 5, 3};
    EXPECT_EQ(monthFolderCopy(pwr, 17), QStringLiteral("C:\\GRP01\\ZR2\\Y2024\\M05\\CH03\\DAY17.TXT"));
    EXPECT_TRUE(monthLogFile(pwr).isEmpty());

    // Pieces that cannot name a folder name none.
    EXPECT_TRUE(dayFolderCopy({LogFamily::Aircon, QStringLiteral(".."), 24, 5, 3}, 1).isEmpty());
    // One bad piece empties the whole list, so a caller gets no partial set of folders to create.
    EXPECT_TRUE(logFolders({LogFamily::Aircon, QStringLiteral("01"), 24, 13, 3}).isEmpty());
    // Channel 100 does not fit the two digits of the CH folder name.
    EXPECT_TRUE(monthLogFile({LogFamily::Aircon, QStringLiteral("01"), 24, 5, 100}).isEmpty());
    EXPECT_TRUE(dayFolderCopy(ac, 0).isEmpty());
}

}  // namespace
