// Air-conditioner "WS" replies through the receiver: the main status grid,
// the slave stores and the power total.
#include <gtest/gtest.h>

#include "mainwin/aircon_status_window.h"
#include "status_test_support.h"

namespace {

using statustest::fields;
using statustest::StatusTest;

// A cell is sampled as text plus background colour, because the two carry separate information:
// "Out" appears on a green cell for field 18000 and on a blue one for A8000.
struct Seen {
    QString text;
    QColor color;
};

Seen cell(core::Form1& f, int r, int c) {
    return {f.MSFlexGrid1.TextMatrix(r, c), f.MSFlexGrid1.cellBackColorAt(r, c)};
}

// Takes the 90 data cells row by row, so cell (r, c) lands at index (r - 1) * 30 + (c - 1). Cell
// (1, 11), for example, is element 10. Header row 0 and column 0 are left out.
std::vector<Seen> allCells(core::Form1& f) {
    std::vector<Seen> out;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 30; ++c) out.push_back(cell(f, r, c));
    return out;
}

bool same(const std::vector<Seen>& a, const std::vector<Seen>& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].text != b[i].text || a[i].color != b[i].color) return false;
    return a.size() == b.size();
}

using AirconStatusTest = StatusTest;

// The first character of a five-character field is the run state and the second the operating
// state. Each pair of digits after the fields belongs to the field at the same position. With
// operating state 0 the run state decides the text (10000 gives "ON", 00000 gives "off"), while
// other operating states can replace it, as 1G000 gives "AL1".
TEST_F(AirconStatusTest, CellsTakeTheRunStateThenTheOperatingStateAndSkipMarks) {
    auto& f = start();
    const struct {
        const char* field;
        const char* mode;
        const char* text;
        QColor color;
    } cases[] = {
        {"1G000", "00", "AL1", QColor(254, 255, 0)}, {"30000", "00", "Cnt", QColor(255, 100, 0)},
        {"16000", "00", "Def", QColor(0, 255, 0)},   {"F0000", "70", "s", QColor(0, 0, 0)},
        {"10000", "70", "ON", QColor(0, 255, 0)},    {"1E000", "70", "Cer", QColor(255, 255, 0)},
        {"00000", "00", "off", QColor(0, 200, 255)}, {"A8000", "00", "Out", QColor(0, 200, 255)},
        {"C9000", "00", "Ker", QColor(235, 200, 0)}, {"BT000", "72", "s", QColor(0, 0, 0)},
    };
    QStringList fs;
    QString modes;
    // Fields and mode pairs are built in the same loop so that their positions agree: entry i
    // supplies characters 5i to 5i + 4 of the fields and 2i to 2i + 1 of the modes. A mode of 70
    // does not force "s": running field 10000 stays "ON", and only F0000 and BT000 turn into "s"
    // here.
    for (const auto& c : cases) {
        fs << QString::fromLatin1(c.field);
        modes += QString::fromLatin1(c.mode);
    }
    receive(QStringLiteral("E101WS01") + fields(fs) + modes);
    // Slave 1 owns row 1, columns 1 to 10, hence the shift from index i to column i + 1.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(f.MSFlexGrid1.TextMatrix(1, i + 1), QString::fromUtf8(cases[i].text)) << cases[i].field;
        EXPECT_EQ(f.MSFlexGrid1.cellBackColorAt(1, i + 1), cases[i].color) << cases[i].field;
    }
    testkit::snap(f.widget(), QStringLiteral("form1_states"));

    // More operating states on slave 5 (row 2, columns 11-20).
    const struct {
        const char* field;
        const char* text;
        // The text and the colour can come from different characters. 1A000 says "off" on orange
        // although its run state is 1, and 1*000 is blank and black in spite of that same run
        // state.
        QColor color;
    } more[] = {{"1H000", "AL2", QColor(255, 220, 0)}, {"14000", "Cut", QColor(255, 170, 0)},
                {"17000", "Cnt", QColor(255, 205, 0)}, {"1A000", "off", QColor(255, 205, 0)},
                {"18000", "Out", QColor(0, 255, 0)},   {"1*000", "", QColor(0, 0, 0)},
                {"15000", "ON", QColor(0, 255, 0)},    {"X0000", "", QColor(0, 0, 0)}};
    fs.clear();
    for (const auto& c : more) fs << QString::fromLatin1(c.field);
    // No mode digits follow the fields here, so the expected cells depend on the fields alone.
    // Slave n starts at row (n - 1) / 3 + 1 and column ((n - 1) % 3) * 10 + 1; for slave 5 that is
    // row 2, column 11.
    receive(QStringLiteral("E101WS05") + fields(fs));
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 11 + i), QString::fromUtf8(more[i].text)) << more[i].field;
        EXPECT_EQ(f.MSFlexGrid1.cellBackColorAt(2, 11 + i), more[i].color) << more[i].field;
    }
}

TEST_F(AirconStatusTest, EachSlavePaintsItsOwnTenCellsAndKeepsItsStore) {
    auto& f = start();
    receive(QStringLiteral("E101WS01") + fields({}, QStringLiteral("10000")));
    const auto afterSlave1 = allCells(f);
    receive(QStringLiteral("E101WS02") + fields({}, QStringLiteral("00000")));
    // Slave 1 is checked again after slave 2 has replied, which shows that the second reply left
    // the first ten columns alone.
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(f.MSFlexGrid1.TextMatrix(1, c), QStringLiteral("ON"));
    for (int c = 11; c <= 20; ++c) EXPECT_EQ(f.MSFlexGrid1.TextMatrix(1, c), QStringLiteral("off"));
    // Element 10 of the snapshot is cell (1, 11), the first cell of slave 2, so this proves that
    // "off" was painted by slave 2's reply and was not already there.
    EXPECT_NE(afterSlave1[10].text, f.MSFlexGrid1.TextMatrix(1, 11));

    // One distinct first field and nine equal ones make both ends of the range visible: column 21
    // must read "Cnt" and column 30 "ON".
    const QString nine = fields({QStringLiteral("30000")}, QStringLiteral("10000"));
    receive(QStringLiteral("E101WS09") + nine + QStringLiteral("12345678901234567890"));
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(3, 21), QStringLiteral("Cnt"));
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(3, 30), QStringLiteral("ON"));
    // Cell (2, 21) belongs to slave 6, which has not replied, so slave 9's text must not turn up
    // in the row above its own.
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 21), QString());
    // The payload is split by position: the 50 field characters go to Koki_WS_Data and the 20 that
    // follow to Koki_WS_Sub, both indexed by the slave number itself. Koki_WS_No keeps the two
    // characters as text, leading zero included.
    EXPECT_EQ(g().Koki_WS_Data[9], nine);
    EXPECT_EQ(g().Koki_WS_Sub[9], QStringLiteral("12345678901234567890"));
    EXPECT_EQ(g().Koki_WS_No, QStringLiteral("09"));

    // A short reply: the fields it lacks show no data, and there are no skip marks.
    receive(QStringLiteral("E101WS04") + QStringLiteral("10050"));
    // The reply holds a single complete field, 10050, so column 1 is decoded normally and the
    // other nine must come out blank and black instead of raising an error.
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 1), QStringLiteral("ON"));
    for (int c = 2; c <= 10; ++c) {
        EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, c), QString());
        EXPECT_EQ(f.MSFlexGrid1.cellBackColorAt(2, c), QColor(0, 0, 0));
    }
    EXPECT_EQ(g().Koki_WS_Sub[4], QString());
}

// A valid reply first sets up cells, a store and a total that are not empty, so a rejected reply
// that cleared something would be noticed as well as one that added something.
TEST_F(AirconStatusTest, SlaveNumbersOutsideOneToNinePaintNothingAndStoreNothing) {
    auto& f = start();
    channel(1, QStringLiteral("A"), QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("0_A"));
    // Channel 1 draws 010 with no fan current and a correction of 1000, read as 1.000: 10 * 346 *
    // 1.000 = 3460 W. The other nine fields are 00000 and add nothing.
    receive(QStringLiteral("E101WS01") + fields({QStringLiteral("10010")}, QStringLiteral("00000")));
    ASSERT_EQ(g().Koki_Total_W, 3460);
    const auto before = allCells(f);
    const auto data1 = g().Koki_WS_Data;

    // The list covers zero, the first number past the range, a digit followed by a letter, plain
    // letters and the largest two-digit number. "1x" matters because reading its leading digit
    // would overwrite slave 1.
    for (const char* no : {"00", "10", "1x", "ab", "99"}) {
        // The rejected replies are complete and carry 30999 in their fields, so accepting one
        // would change texts, colours and store.
        receive(QStringLiteral("E101WS") + QString::fromLatin1(no) + fields({}, QStringLiteral("30999")) +
                QStringLiteral("70707070707070707070"));
        EXPECT_TRUE(same(before, allCells(f))) << no;
        EXPECT_EQ(g().Koki_WS_Data, data1) << no;
        EXPECT_EQ(g().Koki_Total_W, 3460) << no;
        // The received number is recorded even when it is rejected, so Koki_WS_No must not be used
        // as proof that a store exists for it.
        EXPECT_EQ(g().Koki_WS_No, QString::fromLatin1(no));
    }
    // 3460 W is shown as 3.5 kW, rounded to one decimal, and the caption is still that of slave
    // 1's reply.
    EXPECT_EQ(f.Label26.Caption(), QStringLiteral("3.5_kw "));
}

// Power per channel is (last three digits - fan current) * 346 * correction / 1000, in whole
// watts. Ten of these make up Koki_W for the slave, and the slaves' sums make up Koki_Total_W.
TEST_F(AirconStatusTest, ChannelPowerFollowsCorrectionFanCurrentAndTheCap) {
    start();
    auto& s = g();
    // Slave 2 holds channels 11-20.
    channel(11, QStringLiteral("a"), QStringLiteral("0"), QStringLiteral("1000"),
            QStringLiteral("0_A"));  // 010 -> 3460
    channel(12, QStringLiteral("b"), QStringLiteral("0"), QStringLiteral("1000"),
            QStringLiteral("0_A"));  // 999 in full
    channel(13, QStringLiteral("c"), QStringLiteral("0"), QStringLiteral("1000"),
            QStringLiteral("20_A"));  // fan above: 0
    channel(14, QStringLiteral("d"), QStringLiteral("0"), QStringLiteral("2900"),
            QStringLiteral("5_A"));  // (100-5)*346*2.9
    // Correction and fan current are pushed far beyond plausible sizes here and on the next
    // channel. Both channels carry 500 in their fields, yet each is expected to count as 0 W and
    // leave the slave's sum intact.
    channel(15, QStringLiteral("e"), QStringLiteral("0"), QStringLiteral("99999999999"), QStringLiteral("0_A"));
    channel(16, QStringLiteral("f"), QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("99999999_A"));
    channel(17, QStringLiteral("g"), QStringLiteral("0"), QStringLiteral("1500"), QStringLiteral("0_A"));  // 001 -> 519
    // Channel 18 has no record: 0 W.
    receive(QStringLiteral("E101WS02") +
            fields({QStringLiteral("10010"), QStringLiteral("10999"), QStringLiteral("10010"), QStringLiteral("10100"),
                    QStringLiteral("10500"), QStringLiteral("10500"), QStringLiteral("10001"), QStringLiteral("10500"),
                    QStringLiteral("10 ab"), QStringLiteral("10")}));
    // The terms follow channels 11 to 17: 3460 + 345654 + 0 + 95323 + 0 + 0 + 519 = 444956.
    // Channels 18 to 20 have no record and add nothing, whether their digits are 500, not numeric
    // or absent.
    const int expected = 3460 + 999 * 346 + 0 + 95323 + 0 + 0 + 519;
    EXPECT_EQ(s.Koki_W[2], expected);
    EXPECT_EQ(s.Koki_Total_W, expected);

    channel(21, QStringLiteral("h"), QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("0_A"));
    receive(QStringLiteral("E101WS03") + fields({QStringLiteral("10100")}));
    // Channel 21 is the first of slave 3, so 100 * 346 * 1.000 = 34600 W lands in Koki_W[3], and
    // the total now spans two slaves.
    EXPECT_EQ(s.Koki_W[3], 34600);
    EXPECT_EQ(s.Koki_Total_W, expected + 34600);
    // A later reply of the same slave replaces its power.
    receive(QStringLiteral("E101WS03") + fields({QStringLiteral("10000")}));
    // If a second reply were added to the first, the total would still contain 34600. A zero
    // current brings it back to slave 2's share alone.
    EXPECT_EQ(s.Koki_Total_W, expected);
}

// ZZ directly after the slave number marks a reply without fields. It changes WS_Mode and the
// caption of Label26, while grid and store stay as they were.
TEST_F(AirconStatusTest, TransportModeDecodesNothing) {
    auto& f = start();
    receive(QStringLiteral("E101WS01") + fields({}, QStringLiteral("10000")));
    const auto before = allCells(f);
    receive(QStringLiteral("E101WS02ZZ"));
    EXPECT_EQ(g().WS_Mode, QStringLiteral("ZZ"));
    EXPECT_EQ(f.Label26.Caption(), QStringLiteral("搬送ﾓｰﾄﾞ"));
    EXPECT_TRUE(same(before, allCells(f)));
    // Slave 2 is named in the message, but its store must stay empty: ZZ is not to be kept as the
    // start of a field.
    EXPECT_EQ(g().Koki_WS_Data[2], QString());
}

TEST_F(AirconStatusTest, RepliesNeverOpenTheStatusWindow) {
    start();
    receive(QStringLiteral("E101WS01") + fields({}, QStringLiteral("10000")));
    EXPECT_FALSE(app().forms.loaded<mainwin::Form12>());
    // Without a main window the stores still fill and nothing breaks.
    testkit::TestApp bare;
    // This second application has no Form1, so the reply is passed to the receiver directly, not
    // through the fixture's helper. The memory port has to be in place before the frame is
    // received.
    mlink::Use_Memory_Port(bare.app());
    mlink::MSCport_Receive(bare.app(),
                           mlink::Master_Frame(QStringLiteral("E101WS03") + fields({}, QStringLiteral("10000"))));
    EXPECT_EQ(bare.g().Koki_WS_Data[3].left(5), QStringLiteral("10000"));
}

}  // namespace
