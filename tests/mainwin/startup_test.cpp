// The main window's first steps: captions, panels, lamps and timers.
#include <gtest/gtest.h>

#include "mainwin/services.h"
#include "support/test_app.h"

namespace {

class StartupTest : public testkit::AppTest {
protected:
    core::Form1& start() {
        auto& f = app().forms.show<core::Form1>();
        testkit::snap(f.widget(), QStringLiteral("form1"));
        return f;
    }
};

TEST_F(StartupTest, CaptionPanelsLampsFromBaseFiles) {
    t.setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 5, 7)));
    t.writeRaw(core::kMokuPwrFile, "\"01500018000200015202400ON ON \"\r\n");
    auto& f = start();
    EXPECT_EQ(f.Caption(), QStringLiteral("Tolvane_Viewer"));
    EXPECT_EQ(f.StatusBar1.Panel(2), QStringLiteral("Tolvane_Viewer"));
    EXPECT_EQ(f.StatusBar1.Panel(3), QStringLiteral("26年12月17日"));
    EXPECT_EQ(f.StatusBar1.Panel(4), QStringLiteral("09時05分07秒"));
    EXPECT_EQ(f.StatusBar1.Panel(6), QStringLiteral("未接続"));
    EXPECT_EQ(f.Label6.Caption(), QStringLiteral("1500_Kw"));
    EXPECT_EQ(f.Label10.Caption(), QStringLiteral("2000_kw"));
    EXPECT_EQ(f.Label8.BackColor(), QColor(200, 255, 200));
    EXPECT_EQ(f.Left(), 85);
    EXPECT_EQ(f.Top(), 55);
    EXPECT_EQ(g().Max_Grp, QStringLiteral("90"));
    EXPECT_EQ(g().Dl_MM, QStringLiteral("12"));
    EXPECT_TRUE(f.Timer8.Enabled());
    EXPECT_EQ(f.Timer8.Interval(), 10000);
}

TEST_F(StartupTest, ClosingAsksAndNoKeepsRunning) {
    auto& f = start();
    t.dialogs().answers.push_back(core::Answer::No);
    f.widget()->close();
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("ソフトウェアを終了します。よろしいですか？"));
    EXPECT_EQ(t.dialogs().prompts[0].title, QStringLiteral("Zorv_Pradnex_設定ソフト"));
    EXPECT_TRUE(t.dialogs().prompts[0].defaultSecond);
    EXPECT_EQ(app().quitRequests, 0);
    EXPECT_TRUE(app().forms.loaded<core::Form1>());
    t.dialogs().answers.push_back(core::Answer::Yes);
    f.widget()->close();
    EXPECT_EQ(app().quitRequests, 1);
}

}  // namespace
