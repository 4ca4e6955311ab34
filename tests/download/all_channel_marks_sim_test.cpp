// The all-channel day log window after an all-slaves range fetched in the
// air-conditioner window against the simulated master unit: every channel
// of the run whose day file is now there is marked, on any day of the range.
#include <gtest/gtest.h>

#include "download/all_channel_log_window.h"
#include "log_window_support.h"
#include "sim/services.h"

namespace {

using download::Form30;
using logwin::LogWindow;

class AllChannelMarks : public logwin::LogWindowTest {
protected:
    void SetUp() override {
        const QDateTime now(QDate(2024, 5, 15), QTime(10, 5));
        open(now);
        sim::installAll(sim);
        sim.setClock(now);
        sim::attach(port(), sim);
        g().Max_Ch_Aircon = QStringLiteral("25");
    }
    // Channels first to last, days from to `to`, as the operator sets them.
    void allSlaves(LogWindow& w, int first, int last, const QDate& from, const QDate& to) {
        side(w, 1);
        pick(w, first);
        side(w, 2);
        pick(w, last);
        range(w, from, to);
        w.Toolbar1.click(6);
        for (int ms = 0; ms < 300000 && (core::transferRunning(g()) || !g().Slave_Log.rcvState.isEmpty()); ms += 20) {
            sim.advance(20);
            t.advance(20);
        }
        ASSERT_EQ(g().Dl_State, 0);
    }
    // Channels 1 to 8: "x" marked, "." empty.
    static std::string marks(Form30& all) {
        std::string out;
        for (int ch = 1; ch <= 8; ++ch) out += all.MSFlexGrid1.TextMatrix(1, ch).isEmpty() ? '.' : 'x';
        return out;
    }
    sim::MasterSim sim;
};

TEST_F(AllChannelMarks, EveryChannelOfTheRunIsMarkedOnTheLastDayAndOnAnEarlierOne) {
    LogWindow& air = item(logwin::kAircon);
    mainwin::menusOf(form1())->mnuGet_Koki_Log.click();
    Form30& all = *app().forms.find<Form30>();
    air.Command1.click();  // all slaves

    // The window on the range's only day: channels 02 to 04.
    all.MonthView1.click(QDate(2024, 5, 14));
    allSlaves(air, 2, 4, QDate(2024, 5, 14), QDate(2024, 5, 14));
    EXPECT_EQ(marks(all), ".xxx....");
    testkit::snap(all.widget(), QStringLiteral("form30_all_slaves"));

    // The window on the first of two days: channels 05 and 06.
    all.MonthView1.click(QDate(2024, 5, 12));
    allSlaves(air, 5, 6, QDate(2024, 5, 12), QDate(2024, 5, 13));
    EXPECT_EQ(marks(all), "....xx..");
    // The marks are the files: the same date checked afresh shows the same.
    all.MonthView1.click(QDate(2024, 5, 12));
    EXPECT_EQ(marks(all), "....xx..");
}

}  // namespace
