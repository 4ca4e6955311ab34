// The graph scale window: the choice lands in MAXPWR.TXT as a bare index and
// the main trend graph is cleared and redrawn for it; closing stores nothing.
#include "views/graph_scale_window.h"

#include <gtest/gtest.h>

#include "core/services.h"
#include "link/services.h"
#include "mainwin/menus.h"
#include "support/test_app.h"

namespace {

using views::Form4;

// app() and g() hide the fixture's own, so the helpers follow cur. A test that loops gives each
// row a fresh console and sets cur back to &t before that console goes out of scope; otherwise cur
// would dangle.
class GraphScaleTest : public testkit::AppTest {
protected:
    // The console the helpers drive: the fixture's, or a fresh one per table row.
    testkit::TestApp* cur = &t;
    core::App& app() { return cur->app(); }
    core::Globals& g() { return cur->g(); }

    // Starts the console with `maxpwr` as the stored scale (null: no file)
    // and opens the window from the main window's menu.
    Form4& open(const QByteArray& maxpwr) {
        // A null array writes no file, while an empty one would write an empty file; open({})
        // passes the null one. File and memory port are in place before the main window is shown.
        if (!maxpwr.isNull()) cur->writeRaw(core::kMaxPwrFile, maxpwr);
        mlink::Use_Memory_Port(app());
        app().forms.show<core::Form1>();
        return reopen();
    }
    Form4& reopen() {
        // The window opens through the menu, which reads the stored scale each time; the check
        // with the deleted file relies on that.
        mainwin::menusOf(*app().form1())->mnuDisplay_Power.click();
        Form4* w = app().forms.find<Form4>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    ui::Canvas& graph() { return app().form1()->Pict_1; }
    // The 100 % label of the trend graph, as the operator reads it.
    QString topLabel() {
        // The label is found only by its height, y = 503; if nothing is drawn there, the empty
        // string makes the label checks fail.
        for (const auto& tx : graph().texts())
            if (tx.at.y() == 503) return tx.text;
        return {};
    }
    QString panel() { return app().form1()->StatusBar1.Panel(2); }
};

TEST_F(GraphScaleTest, ChoiceIsStoredAndTheGraphRestartsAtTheNewScale) {
    struct Case {
        int item;
        QByteArray file;
        QString label;
    };
    // The file holds the list index + 1: index 17 is stored as 18 and index 0 as 1.
    const Case cases[] = {{17, "18\r\n", "100_kw"}, {0, "1\r\n", "20000_kw"}};
    for (const Case& c : cases) {
        testkit::TestApp fresh;
        cur = &fresh;
        Form4& w = open("5\r\n");
        EXPECT_EQ(w.List1.ListIndex(), 4);
        // Counted before the extra segment, so the same count after the save means that the
        // segment is gone and the frame is there once.
        const auto frameLines = graph().lines().size();
        // Plays a trend already under way; the save has to bring the flag back to 0.
        g().Graph_Started = 1;
        graph().Line(400, 200, 420, 210);  // a plotted trend segment
        w.List1.setListIndex(c.item);
        w.Command2.click();
        EXPECT_EQ(cur->readRaw(core::kMaxPwrFile), c.file);
        EXPECT_EQ(g().Max_Pwr_Scale, c.item + 1);
        EXPECT_EQ(g().Graph_Started, 0);
        EXPECT_EQ(graph().lines().size(), frameLines) << "the trend is cleared, one frame drawn";
        EXPECT_EQ(topLabel(), c.label);
        EXPECT_FALSE(app().forms.loaded<Form4>());
        EXPECT_EQ(panel(), QStringLiteral("Tolvane_Viewer"));
        cur = &t;
    }
}

TEST_F(GraphScaleTest, ListShowsTheEighteenScalesAndAMissingFileSelectsTheDefault) {
    Form4& w = open({});
    EXPECT_EQ(w.Caption(), QStringLiteral("表示最大電力設定"));
    EXPECT_EQ(w.Left(), 7000);
    EXPECT_EQ(w.Top(), 5000);
    ASSERT_EQ(w.List1.ListCount(), 18);
    EXPECT_EQ(w.List1.List(3), QStringLiteral(" 7500_kw"));
    EXPECT_EQ(w.List1.List(12), QStringLiteral("  750_kw"));
    // With no file the selection is index 2, the same as for a stored 3.
    EXPECT_EQ(w.List1.ListIndex(), 2);
    EXPECT_EQ(w.List1.List(w.List1.ListIndex()), QStringLiteral("10000_kw"));
    EXPECT_TRUE(w.Command2.Enabled());
    EXPECT_EQ(panel(), QStringLiteral("最大電力設定"));
    testkit::snap(w.widget(), QStringLiteral("graph_scale_window"));

    // Deleted while the console runs: the menu reads it again.
    w.List1.setListIndex(9);
    // Stores 10, so finding index 2 after the removal comes from the missing file and not from a
    // value kept in memory.
    w.Command2.click();
    ASSERT_TRUE(app().files.remove(core::kMaxPwrFile));
    EXPECT_EQ(reopen().List1.ListIndex(), 2);
}

TEST_F(GraphScaleTest, CloseBoxStoresNothingAndLeavesTheGraph) {
    Form4& w = open("12\r\n");
    const auto lines = graph().lines().size();
    // Picked but not confirmed with Command2, so file, scale and label may not follow it: 12
    // stays, labelled 1000 kW.
    w.List1.setListIndex(0);
    w.widget()->close();
    EXPECT_FALSE(app().forms.loaded<Form4>());
    EXPECT_EQ(cur->readRaw(core::kMaxPwrFile), QByteArray("12\r\n"));
    EXPECT_EQ(g().Max_Pwr_Scale, 12);
    EXPECT_EQ(graph().lines().size(), lines);
    EXPECT_EQ(topLabel(), QStringLiteral("1000_kw"));
    EXPECT_EQ(panel(), QStringLiteral("Tolvane_Viewer"));
}

TEST_F(GraphScaleTest, StoredIndexWithoutAScaleWaitsForAPick) {
    // The scales are stored as 1 to 18. 0 and 19 lie just outside, and the quoted 7 is not taken
    // as a bare number.
    for (const QByteArray& file : {QByteArray("0\r\n"), QByteArray("19\r\n"), QByteArray("\"7\"\r\n")}) {
        testkit::TestApp fresh;
        cur = &fresh;
        Form4& w = open(file);
        EXPECT_EQ(w.List1.ListIndex(), -1) << file.constData();
        EXPECT_FALSE(w.Command2.Enabled());
        const auto lines = graph().lines().size();
        w.Command2.click();
        EXPECT_EQ(cur->readRaw(core::kMaxPwrFile), file);
        EXPECT_EQ(graph().lines().size(), lines);
        EXPECT_TRUE(app().forms.loaded<Form4>());

        w.List1.setListIndex(13);
        EXPECT_TRUE(w.Command2.Enabled());
        w.Command2.click();
        EXPECT_EQ(cur->readRaw(core::kMaxPwrFile), QByteArray("14\r\n"));
        EXPECT_EQ(topLabel(), QStringLiteral("500_kw"));
        cur = &t;
    }
}

TEST_F(GraphScaleTest, FailedWriteIsReportedAndChangesNothing) {
    Form4& w = open("8\r\n");
    const auto lines = graph().lines().size();
    g().Graph_Started = 1;
    w.List1.setListIndex(17);
    // Fails one write only, so the second click below succeeds without a new pick.
    app().files.failNextWrite();
    w.Command2.click();
    ASSERT_EQ(cur->dialogs().prompts.size(), 1u);
    EXPECT_TRUE(cur->dialogs().prompts[0].text.contains(QStringLiteral("MAXPWR.TXT")));
    EXPECT_EQ(cur->dialogs().prompts[0].icon, core::Icon::Warning);
    EXPECT_EQ(cur->readRaw(core::kMaxPwrFile), QByteArray("8\r\n"));
    // Scale and graph change only once the write has succeeded; otherwise they would disagree with
    // the 8 still in the file.
    EXPECT_EQ(g().Max_Pwr_Scale, 8);
    EXPECT_EQ(g().Graph_Started, 1);
    EXPECT_EQ(graph().lines().size(), lines);
    EXPECT_EQ(topLabel(), QStringLiteral("3000_kw"));
    ASSERT_TRUE(app().forms.loaded<Form4>());

    w.Command2.click();  // the operator tries again
    EXPECT_EQ(cur->readRaw(core::kMaxPwrFile), QByteArray("18\r\n"));
}

}  // namespace
