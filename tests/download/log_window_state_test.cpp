// The log download windows keep their own mode and date while the daily job
// and the other windows move the shared globals, and every starter refuses
// while the job waits between its steps.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "download/all_channel_log_window.h"
#include "download/load_log_window.h"
#include "log_window_support.h"

namespace {

using download::Form30;
using download::Form49;
using download::LogCommand;
using download::LogWindow;
using logwin::kPower;
using logwin::kTemperature;

const QDateTime kNow(QDate(2024, 5, 15), QTime(10, 5));
const QString kBusy = QStringLiteral("ﾃﾞｰﾀ取得中");
// The job's day download of today.
const QByteArray kDayRequest(
    "\x02"
    "DMD0240515\x03");

class LogWindowStateTest : public logwin::LogWindowTest {
protected:
    // The console with automatic download on, 40 channels, the job's timers quiet.
    void prepare() {
        t.writeRaw(core::kMokuPwrFile, "\"01500018000200015202400ON ON \"\r\n");
        open(kNow);
        form1().Timer9.setEnabled(false);
        g().Max_Ch_Aircon = QStringLiteral("40");
    }
    // The "S" frame of the period 10:00, received at 10:30: the job's "DM2"
    // waits a minute for its day download of today.
    void periodEnd() {
        t.setNow(QDateTime(kNow.date(), QTime(10, 30, 5)));
        g().Now_HH = QStringLiteral("10");
        receive(QStringLiteral("S000000000000240515") + QStringLiteral("1000") +
                QStringLiteral("00012345004560000000") + QStringLiteral("00000000"));
        ASSERT_EQ(g().Auto_Seq, QStringLiteral("DM2"));
    }
    // The job's day download of today, answered to its end.
    void runDayDownload() {
        port().clearWritten();
        t.advance(60000);
        ASSERT_TRUE(port().written().contains(kDayRequest));
        for (int s = 0; s < 48; ++s) receive(QStringLiteral("MD00001000002000"));
        receive(QStringLiteral("DK"));
        ASSERT_FALSE(download::Is_Busy(app()));
        ASSERT_EQ(g().Dl_YY + g().Dl_MM + g().Dl_DD, QStringLiteral("240515"));
    }
    static int button(const LogWindow& w, LogCommand c) {
        const auto& b = w.desc().buttons;
        for (size_t i = 0; i < b.size(); ++i)
            if (b[i].command == c) return static_cast<int>(i) + 1;
        return 0;
    }
    // The temperature window's day request of channel 7 on 2024-05-02, and
    // the mode its day table opens with.
    void temperatureDayAfter(const std::function<void()>& meanwhile) {
        prepare();
        LogWindow& w = item(kTemperature);
        meanwhile();
        EXPECT_NE(g().Temp_Mode, QStringLiteral("ON"));
        pick(w, 7);
        w.MonthView1.click(QDate(2024, 5, 2));
        frames();
        w.Toolbar1.click(button(w, LogCommand::Day));
        EXPECT_EQ(frames(), QList<QByteArray>{req("E101TL070502BB24")});
        EXPECT_TRUE(app().files.isDir(QStringLiteral("C:\\GRP01\\ZR3\\Y2024\\DAY\\CH07")));
        EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("CH_07 一日温度ﾃﾞｰﾀの取得"));
        receive(QStringLiteral("R1"));  // no answer: the console is free again
        ASSERT_EQ(g().Dl_State, 0);

        QString tableMode = QStringLiteral("?");
        app().entries.set("Open_Day_Log", [&] { tableMode = g().Temp_Mode; });
        g().Temp_Mode.clear();
        w.Toolbar1.click(button(w, LogCommand::DayTable));
        EXPECT_EQ(tableMode, QStringLiteral("ON"));
        EXPECT_EQ(w.Caption(), QStringLiteral("温度データの取得"));
    }
};

TEST_F(LogWindowStateTest, TemperatureWindowKeepsItsModeAcrossAJobEnd) {
    temperatureDayAfter([this] {
        periodEnd();
        runDayDownload();
    });
}

TEST_F(LogWindowStateTest, TemperatureWindowKeepsItsModeAcrossThePowerWindowsClose) {
    temperatureDayAfter([this] {
        item(kPower);
        ASSERT_TRUE(app().forms.loaded(13));
        app().forms.unload(42);
    });
}

// The air-conditioner item turns the open temperature window back.
TEST_F(LogWindowStateTest, MenuItemTurnsTheOpenWindowsMode) {
    prepare();
    item(kTemperature);
    LogWindow& w = item(logwin::kAircon);
    pick(w, 7);
    w.MonthView1.click(QDate(2024, 5, 2));
    frames();
    w.Toolbar1.click(button(w, LogCommand::Day));
    EXPECT_EQ(frames(), QList<QByteArray>{req("E101GL070502BB24")});
}

TEST_F(LogWindowStateTest, LoadWindowKeepsItsDateAcrossAPeriodEnd) {
    prepare();
    Form49& w = app().forms.show<Form49>();
    w.List1.setListIndex(2);
    w.MonthView1.click(QDate(2024, 4, 2));
    periodEnd();
    runDayDownload();
    frames();
    w.Toolbar1.click(2);  // month
    EXPECT_EQ(frames(), QList<QByteArray>{req("E401GL030401AC3024")});
    EXPECT_EQ(g().Dl_YY + g().Dl_MM + g().Dl_DD, QStringLiteral("240402"));
    receive(QStringLiteral("R1"));
    ASSERT_EQ(g().Dl_State, 0);

    // The tables open the window's date too.
    QString tableDate;
    app().entries.set("Open_Month_Log", [&] { tableDate = g().Dl_YY + g().Dl_MM + g().Dl_DD; });
    g().Dl_MM = QStringLiteral("05");
    w.Toolbar1.click(4);
    EXPECT_EQ(tableDate, QStringLiteral("240402"));
}

// The all-channel window's download sets the working date to its own day.
TEST_F(LogWindowStateTest, AllChannelDownloadSetsTheWorkingDate) {
    prepare();
    Form30& w = app().forms.show<Form30>();
    w.MonthView1.click(QDate(2024, 4, 2));
    w.MSFlexGrid1.select(1, 5, 1, 5);
    w.MSFlexGrid1_Click();
    frames();
    w.Command1.click();
    EXPECT_EQ(frames(), QList<QByteArray>{req("E101GL050402BB")});
    EXPECT_EQ(g().Dl_YY + g().Dl_MM + g().Dl_DD, QStringLiteral("240402"));
}

// While the job waits between steps, each starter refuses alike and the job
// goes on with its step.
TEST_F(LogWindowStateTest, EveryStarterRefusesWhileTheJobWaits) {
    prepare();
    LogWindow& aircon = item(logwin::kAircon);  // its item closes Form30
    Form49& loads = app().forms.show<Form49>();
    Form30& all = app().forms.show<Form30>();
    periodEnd();
    frames();
    const std::function<void()> starts[] = {
        [&] { loads.Toolbar1.click(2); },
        [&] { loads.Toolbar1.click(3); },
        [&] { all.Command1.click(); },
        [&] { aircon.Toolbar1.click(button(aircon, LogCommand::Day)); },
    };
    for (size_t i = 0; i < std::size(starts); ++i) {
        SCOPED_TRACE(i);
        prompts().clear();
        starts[i]();
        ASSERT_EQ(prompts().size(), 1u);
        EXPECT_EQ(prompts()[0].text, kBusy);
        EXPECT_TRUE(frames().isEmpty());
        EXPECT_EQ(g().Dl_State, 0);
    }
    t.advance(60000);
    EXPECT_TRUE(port().written().contains(kDayRequest));
}

}  // namespace
