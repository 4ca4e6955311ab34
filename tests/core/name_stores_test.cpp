// The name stores and their loaders, against Shift_JIS name files.
#include <gtest/gtest.h>

#include "support/test_app.h"

namespace {

using core::Aircon_Channel_Record;
using core::Group_Record;

// Gives the tests a way to lay out the name files of a group with chosen pages missing.
class NameStoresTest : public testkit::AppTest {
protected:
    // The fixture depends only on the page, so two groups given the same page hold the same names.
    // Pages not listed have no file.
    void putGroupFixtures(const QString& grp, std::initializer_list<int> pages) {
        for (int p : pages) t.putFixture(QStringLiteral("names/CHNAME%1.TXT").arg(p), core::chNameFile(grp, p));
    }
};

TEST_F(NameStoresTest, GroupFileOf95LinesFillsRows1To90) {
    t.putFixture(QStringLiteral("names/ZR1GRP_NAME_95.TXT"), core::kGroupNameFile);
    core::Load_GRP_NAME(app());
    // A reference to the live store, so in the tests that load twice it shows the result of the
    // latest load.
    const auto& s = g().Group_Name_Store;
    EXPECT_EQ(s.cell(1, Group_Record::Name), QStringLiteral("本社ﾋﾞﾙ"));
    EXPECT_EQ(s.cell(1, Group_Record::MgmtNo), QStringLiteral("A-001"));
    EXPECT_EQ(s.cell(1, Group_Record::SlaveCount), QStringLiteral("9"));
    EXPECT_EQ(s.cell(2, Group_Record::Name), QStringLiteral("第２工場　北棟"));  // ideographic space kept
    EXPECT_EQ(s.cell(3, Group_Record::Name), QString());
    EXPECT_EQ(s.line(90), QStringLiteral("倉庫ｸﾞﾙｰﾌﾟ\tZ-90\t1"));
    EXPECT_EQ(s.cell(91, 1), QString());  // no row for line 91
}

// The long file is loaded first so that all 90 rows hold names. The short one then replaces rows
// 1..3 and blanks 4..10.
TEST_F(NameStoresTest, ShortOrMissingGroupFileBlanksOnlyTheFirstTenRows) {
    t.putFixture(QStringLiteral("names/ZR1GRP_NAME_95.TXT"), core::kGroupNameFile);
    core::Load_GRP_NAME(app());
    t.putFixture(QStringLiteral("names/ZR1GRP_NAME_3.TXT"), core::kGroupNameFile);
    core::Load_GRP_NAME(app());
    const auto& s = g().Group_Name_Store;
    EXPECT_EQ(s.line(3), QStringLiteral("ｸﾞﾙｰﾌﾟ三\t3\t3"));
    EXPECT_EQ(s.line(2), QStringLiteral("ｸﾞﾙｰﾌﾟ二\t2\t2"));
    // Two tabs alone stand for three empty fields.
    EXPECT_EQ(s.line(4), QStringLiteral("\t\t"));
    EXPECT_EQ(s.cell(90, Group_Record::Name), QStringLiteral("倉庫ｸﾞﾙｰﾌﾟ"));  // rows 11..90 unchanged

    // A missing file acts like one without lines: rows 1..10 become blank, and the rows below keep
    // their old names.
    app().files.remove(core::kGroupNameFile);
    core::Load_GRP_NAME(app());
    EXPECT_EQ(s.cell(1, Group_Record::Name), QString());
    EXPECT_EQ(s.cell(90, Group_Record::Name), QStringLiteral("倉庫ｸﾞﾙｰﾌﾟ"));
}

TEST_F(NameStoresTest, ChannelLoaderSkipsAMissingPageAndLoadsTheLaterOnes) {
    g().Grp_No = QStringLiteral("01");
    // Page p fills the ten rows from (p - 1) * 10 + 1, so page 4 belongs in 31..40 and page 9 in
    // 81..90. The gap at page 3 must not move page 4 up.
    putGroupFixtures(QStringLiteral("01"), {1, 2, 4, 9});
    // A stale name where page 3 (missing) lies: it must not survive the load.
    g().Form19.setCell(25, Aircon_Channel_Record::Name, QStringLiteral("古い名前"));
    core::Load_CH_Names(app());
    const auto& s = g().Form19;
    EXPECT_EQ(s.cell(1, Aircon_Channel_Record::Name), QStringLiteral("空調01号機"));
    EXPECT_EQ(s.cell(20, Aircon_Channel_Record::FanCurrent), QStringLiteral("20_A"));
    // Nine tabs are ten empty fields, so the whole record is blanked and not just the name.
    for (int r = 21; r <= 30; ++r) EXPECT_EQ(s.line(r), QStringLiteral("\t\t\t\t\t\t\t\t\t")) << r;
    EXPECT_EQ(s.cell(31, Aircon_Channel_Record::Name), QStringLiteral("空調31号機"));  // after the gap
    EXPECT_EQ(s.cell(31, Aircon_Channel_Record::Maker), QStringLiteral("ﾀﾞｲｷﾝ"));
    EXPECT_EQ(s.cell(31, Aircon_Channel_Record::FanCurrent), QStringLiteral("31_A"));  // fields 11, 12 dropped
    EXPECT_EQ(s.cell(41, Aircon_Channel_Record::Name), QString());
    // Channel 90 is line 10 of page 9.
    EXPECT_EQ(s.line(90), QStringLiteral("空調90号機\tK-090\tRAS-90\tﾀﾞｲｷﾝ\t90.5\t2\t90\t0\t1000\t90_A"));
}

// Form19 holds one group at a time. Changing Grp_No does nothing by itself; the names change with
// the next load.
TEST_F(NameStoresTest, ChannelLoaderFollowsTheCurrentGroupOnly) {
    putGroupFixtures(QStringLiteral("01"), {1});
    g().Grp_No = QStringLiteral("01");
    core::Load_CH_Names(app());
    ASSERT_EQ(g().Form19.cell(1, 1), QStringLiteral("空調01号機"));
    // A group without name files shows no names of the previous group.
    g().Grp_No = QStringLiteral("07");
    core::Load_CH_Names(app());
    EXPECT_EQ(g().Form19.cell(1, 1), QString());
    // A group that is no two-digit number names no folder.
    t.writeRaw(QStringLiteral("C:\\GRP\\CHNAME\\CHNAME1.TXT"), "x\r\n");
    // The store is already empty after group 07, so only the x from the raw file could make the
    // last check fail.
    g().Grp_No = QString();
    core::Load_CH_Names(app());
    EXPECT_EQ(g().Form19.cell(1, 1), QString());
}

TEST_F(NameStoresTest, LoadFileOfTenLinesSpillsIntoTheNextBlock) {
    t.putFixture(QStringLiteral("names/LH_CHNAME1_10LINES.TXT"), core::lhNameFile(1));
    t.putFixture(QStringLiteral("names/LH_CHNAME1_10LINES.TXT"), core::lhNameFile(10));
    core::Load_LH_Names(app());
    const auto& s = g().Form31;
    // The second argument limits the joined text to the first seven columns, those a load record
    // fills.
    EXPECT_EQ(s.line(1, 7), QStringLiteral("負荷01\tL-1\tFAN-1\tﾒｰｶｰ\t3.7\t0\t1000"));
    // Block 2 is missing: lines 9 and 10 of block 1 stay in its first rows.
    EXPECT_EQ(s.cell(9, 1), QStringLiteral("負荷09"));
    EXPECT_EQ(s.cell(10, 1), QStringLiteral("負荷10"));
    EXPECT_EQ(s.cell(11, 1), QString());
    // After block 10 they land beyond the loads, in rows 81 and 82.
    EXPECT_EQ(s.cell(73, 1), QStringLiteral("負荷01"));
    EXPECT_EQ(s.cell(81, 1), QStringLiteral("負荷09"));
    EXPECT_EQ(s.cell(82, 1), QStringLiteral("負荷10"));
    EXPECT_EQ(s.cell(1, 8), QString());  // columns 8..14 stay empty

    // A next file replaces the surplus.
    t.putFixture(QStringLiteral("names/LH_CHNAME1_10LINES.TXT"), core::lhNameFile(2));
    core::Load_LH_Names(app());
    EXPECT_EQ(s.cell(9, 1), QStringLiteral("負荷01"));
}

// Meter files hold ten rows each, so block 2 fills rows 11..20 even when block 1 has no file.
TEST_F(NameStoresTest, MeterLoaderShortLineAndMissingFirstBlock) {
    t.putFixture(QStringLiteral("names/TR_CHNAME2.TXT"), core::trNameFile(2));
    g().Form40.setCell(3, 1, QStringLiteral("古い"));
    core::Load_TR_Names(app());
    const auto& s = g().Form40;
    EXPECT_EQ(s.cell(3, 1), QString());  // block 1 missing: empty, not stale
    EXPECT_EQ(s.line(11), QStringLiteral("変電11\tT-11\tNF-11\tﾐﾂﾋﾞｼ\t100\t200\t3\t0\t"));  // column 9 empty
    // A line with a name and nothing else gives one text and eight empty columns, not leftovers of
    // an earlier record.
    EXPECT_EQ(s.line(14), QStringLiteral("変電14のみ\t\t\t\t\t\t\t\t"));
    EXPECT_EQ(s.cell(20, 1), QStringLiteral("変電20"));
}

TEST_F(NameStoresTest, GroupListShowsEveryGroup) {
    t.putFixture(QStringLiteral("names/ZR1GRP_NAME_95.TXT"), core::kGroupNameFile);
    core::Load_GRP_NAME(app());
    g().Max_Grp = QStringLiteral("90");
    // fillGroupList is handed the combo box itself, so this window need not be opened through the
    // forms.
    struct Chooser : ui::Window {
        Chooser() : ui::Window(7, QStringLiteral("x")), Combo2(*this, QStringLiteral("Combo2")) {}
        ui::ComboBox Combo2;
    } w;
    core::fillGroupList(app(), w.Combo2);
    EXPECT_EQ(w.Combo2.Text(), QStringLiteral("GRP1: 本社ﾋﾞﾙ"));
    // The file has 95 lines, but the store and Max_Grp both end at 90. Group 3, which has no name,
    // still takes its place in the list.
    ASSERT_EQ(w.Combo2.ListCount(), 90);
    EXPECT_EQ(w.Combo2.List(2), QStringLiteral("GRP3: "));
    EXPECT_EQ(w.Combo2.List(89), QStringLiteral("GRP90: 倉庫ｸﾞﾙｰﾌﾟ"));
}

}  // namespace
