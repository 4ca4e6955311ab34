// The main window's first steps: captions, panels, lamps and timers.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>

#include "link/services.h"
#include "mainwin/services.h"
#include "support/test_app.h"

namespace {

// The memory port has to be set before the window is shown, because start-up uses it. Files,
// folders and the clock are likewise prepared before start(), since their effect is read during
// start-up.
class StartupTest : public testkit::AppTest {
protected:
    core::Form1& start() {
        port = &mlink::Use_Memory_Port(app());
        auto& f = app().forms.show<core::Form1>();
        testkit::snap(f.widget(), QStringLiteral("form1"));
        return f;
    }
    mlink::MemoryCommPort* port = nullptr;
};

TEST_F(StartupTest, TemperatureScaleLabelsStandBesideTheGraphAtTheirHeights) {
    auto& f = start();
    const QWidget* surface = f.Pict_1.widget();
    // Both the surface and the labels are mapped to the form's coordinates, as they may sit in
    // different parents and their own positions could not be compared.
    const QRect pict(surface->mapTo(f.widget(), QPoint(0, 0)), surface->size());
    // The heights are linear in the temperature: 0 stands at 325 and 15 degrees take 85 units. So
    // +30 is 325 + 2 * 85 = 495 and -45 is 325 - 3 * 85 = 70.
    const std::pair<const char16_t*, int> scale[] = {{u"+30_℃", 495}, {u"+15_℃", 410}, {u"　0_℃", 325},
                                                     {u"-15_℃", 240}, {u"-30_℃", 155}, {u"-45_℃", 70}};
    for (auto [text, height] : scale) {
        const QString caption = QString::fromUtf16(text);
        SCOPED_TRACE(caption.toStdString());
        const QLabel* label = nullptr;
        for (const QLabel* l : f.widget()->findChildren<QLabel*>())
            if (l->text() == caption) label = l;
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
        const QRect r(label->mapTo(f.widget(), QPoint(0, 0)), label->size());
        // Beside the surface, its middle at the graph's height (600 at the top, 0 at the bottom).
        EXPECT_GE(r.left(), pict.right());
        // Widget rows count downwards and graph heights upwards, so the distance is taken from the
        // bottom edge and scaled to 600. On a surface 300 pixels high one pixel is 2 units, and
        // the tolerance of 4 would allow two pixels.
        const double shownHeight = 600.0 * (pict.bottom() - r.center().y()) / pict.height();
        EXPECT_NEAR(shownHeight, height, 4);
        // The text must fit the label in the font really used, or the end of the caption would be
        // cut off.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(caption));
    }
}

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

// Closing goes through the widget, as the window's own close button does. After No everything must
// still be working, timers and port included, so the close may not stop anything before the answer
// is known.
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
    EXPECT_TRUE(f.Timer5.Enabled());
    EXPECT_TRUE(f.Timer8.Enabled());
    EXPECT_TRUE(port->PortOpen());
    t.dialogs().answers.push_back(core::Answer::Yes);
    f.widget()->close();
    EXPECT_EQ(app().quitRequests, 1);
}

TEST_F(StartupTest, FoldersGridGraphAndTimersOnAFirstRun) {
    // The clock decides the month folder made at start-up: this date gives ZRDMDAY/Y2026/M12.
    t.setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 5, 7)));
    t.writeRaw(core::kMaxChFile, "\"2500000000\"\r\n");
    auto& f = start();

    const char* folders[] = {"ZRDAT/ZR1/GRP01",   "GRP01/ZR1",        "GRP01/CHNAME",     "ZRDMLOG/RIREKI",
                             "ZRDMDAY/Y2026/M12", "GRP01/ZR2/CHNAME", "GRP01/ZR3/CHNAME", "GRP01/ZR4/CHNAME",
                             "ZRDAT/ZR2/GRP01",   "ZRDAT/ZR3/GRP01",  "ZRDAT/ZR4/GRP01"};
    for (const char* d : folders) EXPECT_TRUE(QDir(t.root() + u'/' + QLatin1String(d)).exists()) << d;

    const ui::Grid& grid = f.MSFlexGrid1;
    EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("CH"));
    // Each row covers 30 channels, so row r runs from 30 * (r - 1) + 1 to 30 * r; row 3 gives 61
    // to 90. Column 0 and row 0 hold the headings, which makes column 30 the last channel of a
    // row.
    EXPECT_EQ(grid.TextMatrix(3, 0), QStringLiteral("CH_61-90"));
    EXPECT_EQ(grid.TextMatrix(0, 30), QStringLiteral("30"));
    EXPECT_NEAR(grid.ColWidth(0), 980, 15);  // kept in whole pixels
    EXPECT_NEAR(grid.ColWidth(17), 410, 15);
    EXPECT_FALSE(grid.HighLight());

    // No scale file: index 3, and its frame is on the surface.
    EXPECT_EQ(g().Max_Pwr_Scale, 3);
    EXPECT_EQ(g().Graph_Div, 200);
    EXPECT_EQ(g().Graph_X0, 321);
    EXPECT_EQ(g().Graph_Y0, 70);
    EXPECT_EQ(f.Pict_1.lines().size(), 435u);
    EXPECT_EQ(f.Pict_1.BackColor(), QColor(64, 139, 208));

    EXPECT_EQ(f.Timer5.Interval(), 1000);
    EXPECT_TRUE(f.Timer5.Enabled());
    // These timers must wait for something to happen later. Timer8 is left out because it runs
    // from the start, and Timer9 because it depends on the switch and the hour.
    for (ui::Timer* off : {&f.Timer1, &f.Timer2, &f.Timer3, &f.Timer4, &f.Timer6, &f.Timer7})
        EXPECT_FALSE(off->Enabled()) << off->name().toStdString();
    EXPECT_EQ(g().LAN_Mode, QString());  // no alarm conditions file
    EXPECT_EQ(g().Koki_WS_No, QStringLiteral("00"));
    EXPECT_EQ(g().Now_Week, QStringLiteral("_月"));

    // First poll one second after start-up; the watchdog never runs without a frame.
    t.advance(999);
    EXPECT_TRUE(port->written().isEmpty());
    // Polls go out during these two minutes but no reply is ever fed in, so the panel has no
    // reason to leave its unconnected text.
    t.advance(120000);
    EXPECT_FALSE(port->written().isEmpty());
    EXPECT_EQ(f.StatusBar1.Panel(6), QStringLiteral("未接続"));
}

// The check is armed from 01:00 to the end of the day and only with the second switch ON. At 00:30
// it stays off even with the switch on; 01:00 itself already counts.
TEST_F(StartupTest, DailyDownloadCheckDependsOnTheSwitchAndTheHour) {
    struct Case {
        QTime at;
        const char* logAuto;
        bool on;
    };
    for (const Case& c : {Case{QTime(0, 30), "ON ", false}, Case{QTime(1, 0), "ON ", true},
                          Case{QTime(1, 0), "OFF", false}, Case{QTime(23, 59), "ON ", true}}) {
        // The decision is made while the main window starts, so every case needs an application of
        // its own with clock and file set beforehand.
        testkit::TestApp fresh;
        fresh.setNow(QDateTime(QDate(2026, 1, 5), c.at));
        // The first switch is OFF in every case, which also shows that Timer8 does not wait for it
        // at start-up.
        fresh.writeRaw(core::kMokuPwrFile, QByteArray("\"01500018000200015202400OFF") + c.logAuto + "\"\r\n");
        mlink::Use_Memory_Port(fresh.app());
        auto& f = fresh.app().forms.show<core::Form1>();
        EXPECT_EQ(f.Timer9.Enabled(), c.on) << c.at.toString().toStdString() << c.logAuto;
        if (c.on) {
            EXPECT_EQ(f.Timer9.Interval(), 2000);
        }
        // The demand request timer runs whatever the switch holds.
        EXPECT_TRUE(f.Timer8.Enabled());
    }
}

TEST_F(StartupTest, MissingMonthFolderIsMadeAndAMissingDataRootIsReportedOnce) {
    t.setNow(QDateTime(QDate(2027, 3, 1), QTime(10, 0)));
    // The year folder exists already and only the month is missing, so finding the year must not
    // end the work early.
    QDir(t.root()).mkpath(QStringLiteral("ZRDMDAY/Y2027"));
    start();
    EXPECT_TRUE(QDir(t.root() + QStringLiteral("/ZRDMDAY/Y2027/M03")).exists());

    testkit::TestApp gone;
    // The root is removed before the window is shown. Start-up then has to name the missing folder
    // in the panel and make no others, which the absent GRP01 shows.
    QDir(gone.root() + QStringLiteral("/ZRDAT")).removeRecursively();
    mlink::Use_Memory_Port(gone.app());
    auto& f = gone.app().forms.show<core::Form1>();
    EXPECT_TRUE(f.StatusBar1.Panel(2).contains(QStringLiteral("ZRDAT"))) << f.StatusBar1.Panel(2).toStdString();
    EXPECT_FALSE(QDir(gone.root() + QStringLiteral("/GRP01")).exists());
    EXPECT_TRUE(f.Timer5.Enabled());  // the console still runs
}

}  // namespace
