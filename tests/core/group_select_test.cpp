// Form29, the group selection, and the folder tree of a group.
#include <gtest/gtest.h>

#include "support/test_app.h"

namespace {

// Stand-in for the slave-log download window that shows the group in panel 3.
class Form13StandIn : public ui::Window, public core::GroupPanelTarget {
public:
    static constexpr int Number = 13;
    explicit Form13StandIn(core::App&)
        : ui::Window(Number, QStringLiteral("空調機子機ﾃﾞｰﾀ取得")),
          StatusBar1(*this, QStringLiteral("StatusBar1"), 3) {}
    // The group selection reaches the status bar through this interface and needs no knowledge of
    // the window's own type.
    ui::StatusBar* groupStatusBar() override { return &StatusBar1; }
    ui::StatusBar StatusBar1;
};

class GroupSelectTest : public testkit::AppTest {
protected:
    // Year and month are two-digit texts; the folder names made from them are Y2026 and M03.
    void SetUp() override {
        g().Dl_YY = QStringLiteral("26");
        g().Dl_MM = QStringLiteral("03");
        form13 = &app().forms.show<Form13StandIn>();
    }
    // Returns while the form is still open, so the test can go on to work it. The callback runs
    // when the form closes, and closed counts that.
    core::Form29& open() {
        return app().forms.showModal<core::Form29>([this] { ++closed; });
    }
    bool dir(const char* p) { return app().files.isDir(QString::fromUtf8(p)); }
    Form13StandIn* form13 = nullptr;
    int closed = 0;
};

TEST_F(GroupSelectTest, ListOffers50GroupsAndSelectsTheCurrentOne) {
    g().Grp_No = QStringLiteral("12");
    auto& f = open();
    testkit::snap(f.widget(), QStringLiteral("form29"));
    EXPECT_EQ(f.Caption(), QStringLiteral("グループ設定"));
    EXPECT_EQ(f.Left(), 7000);
    EXPECT_EQ(f.Top(), 4200);
    EXPECT_TRUE(f.isModal());
    EXPECT_EQ(f.Label1.Caption(), QStringLiteral("ｸﾞﾙｰﾌﾟ番号"));
    EXPECT_EQ(f.Command1.Caption(), QStringLiteral("設定"));
    ASSERT_EQ(f.List1.ListCount(), 50);
    EXPECT_EQ(f.List1.List(0), QStringLiteral("ＧＲＰ＿０１"));
    EXPECT_EQ(f.List1.List(49), QStringLiteral("ＧＲＰ＿５０"));
    // The list counts from 0 and the groups from 1: group 12 is entry 11, and entry 6 below is
    // group 7.
    EXPECT_EQ(f.List1.ListIndex(), 11);
    EXPECT_EQ(g().Grp_Sel_No, 12);
    f.List1.setListIndex(6);
    // Grp_Sel_No follows the list at once. Grp_No changes only on confirming, as the cancel test
    // shows.
    EXPECT_EQ(g().Grp_Sel_No, 7);
}

TEST_F(GroupSelectTest, ConfirmGroup07BuildsItsTreeAndWritesGroupNo) {
    // A mark in the channel store, to see later that confirming a group does not touch it.
    g().Form19.setCell(1, 1, QStringLiteral("前のグループ"));
    auto& f = open();
    f.List1.setListIndex(6);
    // The answer has to be queued before the click, because the box is asked and answered inside
    // it.
    t.dialogs().answers.push_back(core::Answer::OK);
    f.Command1.click();

    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    const core::Prompt& p = t.dialogs().prompts[0];
    EXPECT_EQ(p.text, QStringLiteral("ｸﾞﾙｰﾌﾟ番号{ GRP07 } を設定します"));
    EXPECT_EQ(p.title, QStringLiteral("ｸﾞﾙｰﾌﾟ番号の設定"));
    EXPECT_EQ(p.buttons, core::Buttons::OKCancel);
    EXPECT_EQ(p.icon, core::Icon::Warning);

    EXPECT_EQ(g().Grp_No, QStringLiteral("07"));
    // A sample over all four units, with the name, day and month folders. The two-digit year 26
    // has become Y2026.
    for (const char* d : {"C:\\ZRDAT\\ZR1\\GRP07", "C:\\GRP07\\CHNAME", "C:\\GRP07\\ZR1\\Y2026\\DAY",
                          "C:\\ZRDMDAY\\Y2026\\M03", "C:\\GRP07\\ZR4\\CHNAME", "C:\\ZRDAT\\ZR3\\GRP07",
                          "C:\\GRP07\\ZR2\\Y2026\\DAY", "C:\\GRP07\\ZR4\\Y2026\\M12"})
        EXPECT_TRUE(dir(d)) << d;
    for (int m = 1; m <= 12; ++m)
        EXPECT_TRUE(app().files.isDir(QStringLiteral("C:\\GRP07\\ZR1\\Y2026\\M") + core::two(m))) << m;
    EXPECT_FALSE(dir("C:\\ZRDMDAY\\Y2026\\M04"));  // only the working month of the demand days

    // The number is stored with its leading zero, as a line without quotes.
    EXPECT_EQ(t.readRaw(core::kGroupNoFile), QByteArray("07\r\n"));
    EXPECT_EQ(form13->StatusBar1.Panel(3), QStringLiteral("ＧＲＰ ：07"));
    EXPECT_FALSE(app().forms.loaded<core::Form29>());
    EXPECT_EQ(closed, 1);
    // The channel store waits for the next Load_CH_Names.
    EXPECT_EQ(g().Form19.cell(1, 1), QStringLiteral("前のグループ"));
}

TEST_F(GroupSelectTest, CancelChangesNothing) {
    auto& f = open();
    f.List1.setListIndex(4);
    t.dialogs().answers.push_back(core::Answer::Cancel);
    f.Command1.click();
    // 01 is the group in force at the start; entry 4 would have made it 05.
    EXPECT_EQ(g().Grp_No, QStringLiteral("01"));
    EXPECT_FALSE(app().files.exists(core::kGroupNoFile));
    EXPECT_FALSE(dir("C:\\GRP05"));
    EXPECT_EQ(form13->StatusBar1.Panel(3), QString());
    EXPECT_FALSE(app().forms.loaded<core::Form29>());
    // The callback also runs after a cancel, since the form closes either way.
    EXPECT_EQ(closed, 1);
}

TEST_F(GroupSelectTest, ConfirmingTheCurrentGroupAgainKeepsWhatIsThere) {
    auto& f = open();
    t.dialogs().answers.push_back(core::Answer::OK);
    f.Command1.click();
    // Put into the tree made by the first confirmation, to show that the second one keeps existing
    // folders and their contents.
    t.writeRaw(QStringLiteral("C:\\GRP01\\CHNAME\\CHNAME1.TXT"), "name\r\n");
    // Another number is planted, so the 01 read at the end proves that the file was written again.
    t.writeRaw(core::kGroupNoFile, "09\r\n");
    // A new month makes one folder missing from a tree that is otherwise complete, and the second
    // confirmation has to add it.
    g().Dl_MM = QStringLiteral("04");
    auto& again = open();
    EXPECT_EQ(again.List1.ListIndex(), 0);
    t.dialogs().answers.push_back(core::Answer::OK);
    again.Command1.click();
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\GRP01\\CHNAME\\CHNAME1.TXT")), QByteArray("name\r\n"));
    EXPECT_TRUE(dir("C:\\ZRDMDAY\\Y2026\\M04"));
    EXPECT_EQ(t.readRaw(core::kGroupNoFile), QByteArray("01\r\n"));
    EXPECT_EQ(t.dialogs().prompts.size(), 2u);  // no failure box
}

TEST_F(GroupSelectTest, AFolderThatCannotBeMadeIsReported) {
    // A plain file where the group's unit folder should be.
    t.writeRaw(QStringLiteral("C:\\GRP03\\ZR1"), "x");
    auto& f = open();
    f.List1.setListIndex(2);
    t.dialogs().answers.push_back(core::Answer::OK);
    f.Command1.click();
    // The group still changes and its number is still written, although the tree is incomplete.
    EXPECT_EQ(g().Grp_No, QStringLiteral("03"));
    EXPECT_TRUE(dir("C:\\ZRDAT\\ZR1\\GRP03"));  // made before the failure: stays
    // Next in order after the blocked folder and not blocked itself, so its absence shows that the
    // first failure ends the work.
    EXPECT_FALSE(dir("C:\\GRP03\\CHNAME"));
    EXPECT_EQ(t.readRaw(core::kGroupNoFile), QByteArray("03\r\n"));
    // The confirmation is the first box and the failure the second, which names the path that
    // could not be made.
    ASSERT_EQ(t.dialogs().prompts.size(), 2u);
    EXPECT_TRUE(t.dialogs().prompts[1].text.contains(QStringLiteral("C:\\GRP03\\ZR1")))
        << t.dialogs().prompts[1].text.toStdString();
    EXPECT_FALSE(app().forms.loaded<core::Form29>());
}

TEST_F(GroupSelectTest, AWorkingDateThatIsNoDateMakesNoFolder) {
    // Used unchecked, these dots would end up in a folder name.
    g().Dl_YY = QStringLiteral("..");
    auto& f = open();
    t.dialogs().answers.push_back(core::Answer::OK);
    f.Command1.click();
    // This folder comes first and has no date in its name. Its absence shows that the date is
    // checked before anything is made.
    EXPECT_FALSE(dir("C:\\ZRDAT\\ZR1"));
    ASSERT_EQ(t.dialogs().prompts.size(), 2u);
    EXPECT_EQ(t.readRaw(core::kGroupNoFile), QByteArray("01\r\n"));
}

TEST(GroupFolderTree, ParentsComeBeforeChildren) {
    const QStringList tree = core::groupFolderTree(QStringLiteral("07"), QStringLiteral("26"), QStringLiteral("03"));
    // 76 folders: ten and twelve months for the first unit with the shared folders, then six and
    // twelve for each of ZR2 to ZR4.
    EXPECT_EQ(tree.size(), 10 + 12 + 3 * (6 + 12));
    EXPECT_EQ(tree.mid(0, 5), (QStringList{"C:\\ZRDAT\\ZR1", "C:\\ZRDAT\\ZR1\\GRP07", "C:\\GRP07", "C:\\GRP07\\ZR1",
                                           "C:\\GRP07\\CHNAME"}));
    // Entries 0 to 9 are the first ten, 10 to 21 the months of ZR1, and so ZR2 starts at 22.
    EXPECT_EQ(tree[10], QStringLiteral("C:\\GRP07\\ZR1\\Y2026\\M01"));
    EXPECT_EQ(tree[22], QStringLiteral("C:\\ZRDAT\\ZR2"));
    EXPECT_EQ(tree.last(), QStringLiteral("C:\\GRP07\\ZR4\\Y2026\\M12"));
    for (int i = 0; i < tree.size(); ++i) {
        const QString parent = tree[i].left(tree[i].lastIndexOf(u'\\'));
        // These two are not in the list, so the caller must have them already.
        if (parent == QLatin1String("C:") || parent == QLatin1String("C:\\ZRDAT")) continue;
        // A parent not in the list gives -1, which would pass the comparison below, so presence is
        // checked first. The order matters because makeDir does not create missing parents.
        EXPECT_GE(tree.indexOf(parent), 0) << tree[i].toStdString();
        EXPECT_LT(tree.indexOf(parent), i) << tree[i].toStdString();
    }
}

}  // namespace
