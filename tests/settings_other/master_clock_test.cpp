// The master clock window: both clocks as shown, "JGOY" from the PC labels,
// the master labels after a "D" frame.
#include <gtest/gtest.h>

#include <QLocale>

#include "settings_other/services.h"
#include "sim/demand.h"
#include "support/settings_windows.h"

namespace {

using settings_other::Form34;

class MasterClockTest : public testkit::SettingsWindowTest {
protected:
    Form34& open() { return *openWindow<Form34>("mnuSet_Timer"); }
};

TEST_F(MasterClockTest, SetSendsTheShownPcDateWithTheWeekdayDigit) {
    // Whatever the locale, the date label has the English day.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    struct Case {
        QDateTime now;
        QString date, time, body;
    };
    const Case cases[] = {
        {QDateTime(QDate(2026, 12, 20), QTime(14, 20, 5)), "2026/12/20_Sun", "14:20:05", "JGOY2612201420056"},
        {QDateTime(QDate(2026, 12, 21), QTime(0, 0, 59)), "2026/12/21_Mon", "00:00:59", "JGOY2612210000590"},
        {QDateTime(QDate(2027, 1, 1), QTime(23, 59, 0)), "2027/01/01_Fri", "23:59:00", "JGOY2701012359004"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        t.setNow(c.now);
        Form34& w = open();
        EXPECT_EQ(w.Label6.Caption(), c.date);
        EXPECT_EQ(w.Label7.Caption(), c.time);
        w.Command1.click();
        EXPECT_EQ(sent(), QStringList{c.body});
        app().forms.unload<Form34>();
    }
    QLocale::setDefault(QLocale::c());
    // Unload clears the status text and gives the window code back.
    EXPECT_EQ(g().Status_Msg, QString());
    EXPECT_EQ(g().Form_No, 1);
    EXPECT_EQ(panel2(), QStringLiteral("Tolvane_Viewer"));
}

TEST_F(MasterClockTest, TheTimeSentIsTheOneShownAndTheLabelsFollowEachSecond) {
    t.setNow(QDateTime(QDate(2026, 12, 20), QTime(14, 20, 5)));
    Form34& w = open();
    t.advance(900);
    w.Command1.click();
    EXPECT_EQ(sent(), QStringList{"JGOY2612201420056"});
    t.advance(100);
    EXPECT_EQ(w.Label7.Caption(), QStringLiteral("14:20:06"));
    t.advance(5000);
    EXPECT_EQ(w.Label7.Caption(), QStringLiteral("14:20:11"));

    port->setPortOpen(false);
    w.Command1.click();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  親機の時計設定を実行"));
}

TEST_F(MasterClockTest, MasterLabelsShowThePcDateUntilTheFirstDemandFrame) {
    // The main window loaded at 2024-04-01 10:00:00 (the test clock's start).
    Form34& w = open();
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("24年04月01日_月"));
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("10時00分00秒"));
    // A Sunday from the master unit: shown at the next refresh, and it does
    // not run on. (No daily check: its download takes the PC time.)
    app().form1()->Timer9.setEnabled(false);
    reply(sim::demandBody(QDateTime(QDate(2026, 12, 20), QTime(9, 5, 7)), 100, sim::kDefaultTargets));
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("24年04月01日_月"));
    t.advance(1000);
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("26年12月20日_日"));
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("09時05分07秒"));
    t.advance(3000);
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("09時05分07秒"));
    testkit::snap(w.widget(), QStringLiteral("form34"));
}

}  // namespace
