// The log tables show the kind of log their window opened: the load window's
// tables show currents and seconds whatever the temperature window left
// behind, and the temperature window's tables show temperatures after it.
#include <gtest/gtest.h>

#include "download/load_log_window.h"
#include "download/log_window.h"
#include "mainwin/program_items.h"
#include "slave_log_support.h"
#include "views/day_log_table.h"
#include "views/month_log_table.h"

namespace {

using download::Form49;
using views::Form14;
using views::Form15;

const QDate kDay(2024, 5, 17);
const QString kTempDay = QStringLiteral("C:\\GRP01\\ZR3\\Y2024\\DAY\\CH07\\m05d17.TXT");
const QString kLoadDay = QStringLiteral("C:\\GRP01\\ZR4\\Y2024\\DAY\\CH03\\m05d17.TXT");
const QString kLoadMonth = QStringLiteral("C:\\GRP01\\ZR4\\Y2024\\M05\\CH03\\MnLog.TXT");
const std::string kAirconShown = "平均電流値 制御時電流値 制御秒 休止秒 125.3_A 095.0_A 0600_sec 1200_sec";
const std::string kTempShown = "00_分 07_分 15_分 22_分 25.3_℃ -05.0_℃ -40.0_℃ 20.0_℃";

QByteArray file(const QString& header, int day) {
    return (header + "\r\n" + download::Koki_Log_Record(day, 0, {"1253", "0950", "0600", "1200"}) + "\r\n").toLatin1();
}

class LogTableKind : public logtest::LogTest {
protected:
    void SetUp() override {
        open(QDateTime(QDate(2024, 5, 20), QTime(9, 0)));
        t.writeRaw(kTempDay, file("24/05/17", 17));
        t.writeRaw(kLoadDay, file("24/05/17", 17));
        t.writeRaw(kLoadMonth, file("24/05", 17));
    }
    // The table the window's button opened on `path`: its headings, then its first row.
    template <class Table>
    std::string shown(ui::ToolBar& bar, int button, const QString& path) {
        app().forms.unload<Table>();
        t.dialogs().files.push_back(path);
        bar.click(button);
        Table* w = app().forms.find<Table>();
        if (!w) return {};
        QStringList heads, row;
        for (int c = 1; c <= 4; ++c) {
            heads << w->MSFlexGrid1.TextMatrix(0, c);
            row << w->MSFlexGrid1.TextMatrix(1, c);
        }
        return (heads + row).join(u' ').toStdString();
    }
    download::LogWindow& temperatureWindow() {
        mainwin::cmd::mnuGet_Temp_Data(app());
        auto* w = dynamic_cast<download::LogWindow*>(app().forms.byNumber(13));
        w->MonthView1.click(kDay);
        return *w;
    }
};

TEST_F(LogTableKind, LoadTablesShowCurrentsAfterTemperatureTablesAndTheTemperatureWindowKeepsItsOwn) {
    download::LogWindow& temp = temperatureWindow();
    EXPECT_EQ(shown<Form15>(temp.Toolbar1, 4, kTempDay), kTempShown);
    EXPECT_EQ(app().forms.find<Form15>()->Label3.Caption().toStdString(), "温度子機番号： CH_07");

    mainwin::cmd::mnuGet_Blower_log(app());
    auto* load = app().forms.find<Form49>();
    ASSERT_NE(load, nullptr);
    load->MonthView1.click(kDay);
    EXPECT_EQ(shown<Form15>(load->Toolbar1, 5, kLoadDay), kAirconShown);
    EXPECT_EQ(app().forms.find<Form15>()->Label3.Caption().toStdString(), "空調子機番号： CH_03");
    EXPECT_EQ(shown<Form14>(load->Toolbar1, 4, kLoadMonth), kAirconShown);
    testkit::snap(app().forms.find<Form14>()->widget(), QStringLiteral("form14_load_month"));

    // The temperature window, opened again after the load window, shows its own kind.
    download::LogWindow& again = temperatureWindow();
    EXPECT_EQ(shown<Form15>(again.Toolbar1, 4, kTempDay), kTempShown);
}

}  // namespace
