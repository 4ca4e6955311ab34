// The name copiers fill the window that asked, found by Form_No.
#include <gtest/gtest.h>

#include "support/test_app.h"

namespace {

// A window that takes names the way the later windows will: a grid large
// enough for any block, and a channel list.
template <int N>
class StandIn : public ui::Window, public core::NameTarget {
public:
    // The same N goes to the ui::Window base, so the type and the window it builds agree on one
    // number.
    static constexpr int Number = N;
    // The 21 rows and 11 columns count from 0, which leaves rows 1..20 and columns 1..10 for data.
    // That is just enough for the largest block in these tests, 20 meters, and for the widest
    // record, 10 fields.
    explicit StandIn(core::App&)
        : ui::Window(N, QStringLiteral("stand-in")),
          MSFlexGrid1(*this, QStringLiteral("MSFlexGrid1"), 21, 11, 1, 1),
          Combo2(*this, QStringLiteral("Combo2")) {}
    // The copiers reach the controls through these two overrides. Both return pointers to members,
    // which are valid only while the window lives.
    ui::Grid* nameGrid() override { return &MSFlexGrid1; }
    ui::ComboBox* nameList() override { return &Combo2; }
    // The controls register with *this, which works because the ui::Window base is constructed
    // before any member.
    ui::Grid MSFlexGrid1;
    ui::ComboBox Combo2;
};

class NameCopiersTest : public testkit::AppTest {
protected:
    // A text such as C41.2 means channel store, row 41, field 2. Channels have 10 fields, loads 7
    // and meters 8, so a wrong store, row or field shows up in the compared text.
    void SetUp() override {
        // Every field names its row and column, so a copy shows where it came from.
        for (int r = 1; r <= core::AirconChannelTable::Rows; ++r)
            for (int f = 1; f <= 10; ++f) g().Form19.setCell(r, f, QStringLiteral("C%1.%2").arg(r).arg(f));
        // The load cases below read up to row 64, so the table must have at least that many rows.
        for (int r = 1; r <= core::LoadChannelTable::Rows; ++r)
            for (int f = 1; f <= 7; ++f) g().Form31.setCell(r, f, QStringLiteral("L%1.%2").arg(r).arg(f));
        // Block 10 of the meters ends at row 100, although the meter list further down stops at
        // 99.
        for (int r = 1; r <= core::PowerChannelTable::Rows; ++r)
            for (int f = 1; f <= 8; ++f) g().Form40.setCell(r, f, QStringLiteral("T%1.%2").arg(r).arg(f));
    }
    template <int N>
    StandIn<N>& open() {
        // Form_No and the opened window come from the same N, so a copier called next finds this
        // window.
        g().Form_No = N;
        return app().forms.show<StandIn<N>>();
    }
    // Rows 1..rows of the grid, fields 1..10 as one text per row.
    static QStringList rows(const ui::Grid& grid, int n) {
        // All ten columns are joined, also those a copier should leave empty, so a field too many
        // fails the comparison just like a wrong one.
        QStringList out;
        for (int r = 1; r <= n; ++r) {
            QStringList cells;
            for (int c = 1; c <= 10; ++c) cells << grid.TextMatrix(r, c);
            out << cells.join(u'|');
        }
        return out;
    }
    // Pads the expected texts to the ten cells that rows() gives. row({}) is therefore nine bars,
    // which is what an untouched grid row reads as.
    static QString row(std::initializer_list<QString> filled) {
        QStringList cells(filled);
        while (cells.size() < 10) cells << QString();
        return cells.join(u'|');
    }
};

// Load blocks hold eight rows, so block 3 starts at store row (3 - 1) * 8 + 1 = 17 and ends at 24.
// This window takes whole records of seven fields, where others take the name only.
TEST_F(NameCopiersTest, LoadRegisterGetsWholeRecordsOfTheBlock) {
    auto& w = open<47>();
    g().LH_Block = QStringLiteral("3");
    core::Show_LH_Names(app());
    const QStringList got = rows(w.MSFlexGrid1, 9);
    EXPECT_EQ(got[0], row({"L17.1", "L17.2", "L17.3", "L17.4", "L17.5", "L17.6", "L17.7"}));
    EXPECT_EQ(got[7], row({"L24.1", "L24.2", "L24.3", "L24.4", "L24.5", "L24.6", "L24.7"}));
    // Target row 9 lies just past the eight rows of the block and must stay empty.
    EXPECT_EQ(got[8], row({}));
    // Copying must leave the cursor on the first data row, with the highlight on, and not on the
    // last cell written.
    EXPECT_EQ(w.MSFlexGrid1.Row(), 1);
    EXPECT_EQ(w.MSFlexGrid1.Col(), 2);
    EXPECT_TRUE(w.MSFlexGrid1.HighLight());
}

// Each copier for a block in the middle and for the last block: which store
// rows reach target rows 1.., how many fields, and where the cursor stays.
struct GridCase {
    // Becomes the last part of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int formNo;
    void (*copier)(core::App&);
    const char* block;  // the block global the copier reads
    // Matters for window 41, where a page holds 20 meters: page 3 starts at (3 - 1) * 20 + 1 = 41.
    int page;           // TR_Page
    char store;         // 'C', 'L', 'T'
    // Store row first lands in target row 1, and count rows follow. Columns after the first fields
    // ones must be empty, and curCol is the column the cursor ends in.
    int first, count, fields, curCol;
};

// The base fixture already derives from ::testing::Test, so only the parameter interface is added
// here.
class GridCopies : public NameCopiersTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridCopies, CopyTheBlockIntoTheTarget) {
    const GridCase& c = GetParam();
    // The same text goes into all three block globals, so a case need not say which of them its
    // copier reads.
    g().CH_Block = g().LH_Block = g().TR_Block = QString::fromLatin1(c.block);
    g().TR_Page = c.page;
    g().Form_No = c.formNo;
    ui::Grid* grid = nullptr;
    // The window number is a template argument, so a number known only at run time has to be
    // mapped to a type by hand. A case with a new form number needs a branch here, or the null
    // check after the switch stops the test.
    switch (c.formNo) {
        case 9:
            grid = &app().forms.show<StandIn<9>>().MSFlexGrid1;
            break;
        case 12:
            grid = &app().forms.show<StandIn<12>>().MSFlexGrid1;
            break;
        case 16:
            grid = &app().forms.show<StandIn<16>>().MSFlexGrid1;
            break;
        case 25:
            grid = &app().forms.show<StandIn<25>>().MSFlexGrid1;
            break;
        case 33:
            grid = &app().forms.show<StandIn<33>>().MSFlexGrid1;
            break;
        case 39:
            grid = &app().forms.show<StandIn<39>>().MSFlexGrid1;
            break;
        case 41:
            grid = &app().forms.show<StandIn<41>>().MSFlexGrid1;
            break;
    }
    ASSERT_NE(grid, nullptr);
    c.copier(app());
    // Builds the ten expected cells of each row from the case. For ChannelRegisterPage9 the last
    // row, i = 9, is C90.1 to C90.10; for AirconStatusPage9 it is C90.1 and nine empty cells.
    for (int i = 0; i < c.count; ++i) {
        QStringList want;
        for (int f = 1; f <= 10; ++f)
            want << (f <= c.fields ? QStringLiteral("%1%2.%3").arg(QChar::fromLatin1(c.store)).arg(c.first + i).arg(f)
                                   : QString());
        EXPECT_EQ(rows(*grid, c.count)[i], want.join(u'|')) << "target row " << i + 1;
    }
    EXPECT_EQ(grid->TextMatrix(c.count + 1, 1), QString());  // nothing past the block
    EXPECT_EQ(grid->Row(), 1);
    // The column depends on the copier and the window together: window 33 ends in column 1 after
    // Show_CH_Names8 but in column 2 after Show_LH_Names.
    EXPECT_EQ(grid->Col(), c.curCol);
}

// The first store row follows from the block size. Pages of ten start at (page - 1) * 10 + 1, so
// page 9 gives 81; blocks of eight start at (block - 1) * 8 + 1, so block 6 gives 41 and block 11
// gives 81. Window 33 appears with two copiers because it can take channel names or load names.
INSTANTIATE_TEST_SUITE_P(
    Blocks, GridCopies,
    ::testing::Values(GridCase{"ChannelRegisterPage5", 9, core::Show_CH_Names, "5", 1, 'C', 41, 10, 10, 1},
                      GridCase{"ChannelRegisterPage9", 9, core::Show_CH_Names, "9", 1, 'C', 81, 10, 10, 1},
                      GridCase{"AirconStatusPage9", 12, core::Show_CH_Names, "9", 1, 'C', 81, 10, 1, 1},
                      GridCase{"AlarmOrderBlock6", 16, core::Show_CH_Names8, "6", 1, 'C', 41, 8, 1, 2},
                      GridCase{"AlarmOrderBlock11", 16, core::Show_CH_Names8, "11", 1, 'C', 81, 8, 1, 2},
                      GridCase{"FreezerScheduleBlock11", 33, core::Show_CH_Names8, "11", 1, 'C', 81, 8, 1, 1},
                      GridCase{"LoadStatusBlock8", 25, core::Show_LH_Names, "8", 1, 'L', 57, 8, 1, 1},
                      GridCase{"LoadScheduleBlock4", 33, core::Show_LH_Names, "4", 1, 'L', 25, 8, 1, 2},
                      GridCase{"MeterRegisterBlock10", 39, core::Show_TR_Names, "10", 1, 'T', 91, 10, 8, 1},
                      GridCase{"MeterStatusPage3", 41, core::Show_TR_Names, "1", 3, 'T', 41, 20, 1, 1},
                      GridCase{"MeterStatusPage5", 41, core::Show_TR_Names, "1", 5, 'T', 81, 20, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NameCopiersTest, ShortLastPageGivesEmptyCells) {
    // Page 9 of a group whose last file holds five channels.
    for (int r = 86; r <= 90; ++r) g().Form19.clearRow(r);
    // Page 9 covers store rows 81..90, so the cleared rows 86..90 belong in target rows 6..10.
    auto& w = open<12>();
    g().CH_Block = QStringLiteral("9");
    core::Show_CH_Names(app());
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(5, 1), QStringLiteral("C85.1"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(6, 1), QString());
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(10, 1), QString());
    // Empty store rows must not lead the copier to a cell outside the grid.
    EXPECT_EQ(w.MSFlexGrid1.outOfRangeCount(), 0);
}

TEST_F(NameCopiersTest, ChannelListFollowsTheChannelCountUpTo90) {
    // Channel 3 loses its name, to show that it still gets a list item and the later channels keep
    // their places.
    g().Form19.setCell(3, 1, QString());
    struct Case {
        const char* count;
        int items;
    };
    // Count 99 is cut to 90 items, and count 00 gives an empty list.
    for (Case c : {Case{"00", 0}, Case{"12", 12}, Case{"90", 90}, Case{"99", 90}}) {
        // A second fill appends to the list, so each count needs a fresh window. Without the
        // unload and collect, the items of the previous count would still be there.
        app().forms.unload(46);
        app().forms.collect();
        auto& w = open<46>();
        g().Max_Ch_Aircon = QString::fromLatin1(c.count);
        core::Show_CH_Names(app());
        // The text shown in the box is written CH_1, with an underscore, while the list items are
        // written CH1. It is set even when the count is 0.
        EXPECT_EQ(w.Combo2.Text(), QStringLiteral("CH_1: C1.1")) << c.count;
        ASSERT_EQ(w.Combo2.ListCount(), c.items) << c.count;
        if (c.items == 0) continue;
        EXPECT_EQ(w.Combo2.List(0), QStringLiteral("CH1: C1.1"));
        EXPECT_EQ(w.Combo2.List(2), QStringLiteral("CH3: "));  // empty name: ends after ": "
        // One arg call fills both %1, so 12 items end with CH12: C12.1.
        EXPECT_EQ(w.Combo2.List(c.items - 1), QStringLiteral("CH%1: C%1.1").arg(c.items));
    }
}

TEST_F(NameCopiersTest, MeterAndLoadListsAndASecondFillAppends) {
    auto& tr = open<45>();
    core::Show_TR_Names(app());
    EXPECT_EQ(tr.Combo2.Text(), QStringLiteral("TR_1: T1.1"));
    ASSERT_EQ(tr.Combo2.ListCount(), 99);
    EXPECT_EQ(tr.Combo2.List(98), QStringLiteral("TR99: T99.1"));

    auto& lh = open<53>();
    // Filling twice gives 2 * 64 = 128 items. Index 63 ends the first run and index 64 starts the
    // second, and the text in the box stays that of load 1.
    core::Show_LH_Names(app());
    core::Show_LH_Names(app());
    EXPECT_EQ(lh.Combo2.Text(), QStringLiteral("LH_1: L1.1"));
    ASSERT_EQ(lh.Combo2.ListCount(), 128);
    EXPECT_EQ(lh.Combo2.List(63), QStringLiteral("LH64: L64.1"));
    EXPECT_EQ(lh.Combo2.List(64), QStringLiteral("LH1: L1.1"));
}

TEST_F(NameCopiersTest, OtherWindowNumbersChangeNothing) {
    auto& w = open<12>();
    app().forms.show<core::Form1>();
    g().CH_Block = QStringLiteral("1");
    // 99 is the number of no window opened here. Show_CH_Names is left out of the loop because
    // window 12 would rightly take its names; it is tried afterwards with Form_No 1.
    for (int formNo : {1, 12, 99}) {
        g().Form_No = formNo;
        core::Show_LH_Names(app());  // 12 takes channel names only
        core::Show_TR_Names(app());
        core::Show_CH_Names8(app());
    }
    g().Form_No = 1;
    core::Show_CH_Names(app());
    // Window 12 stayed open throughout, so a copier that wrote to any open target instead of the
    // one in Form_No would leave its names here.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QString());
    EXPECT_EQ(w.Combo2.ListCount(), 0);
}

}  // namespace
