// The load slave parameter window: nine items of the shared item table sent
// to "E401", its own item files beside Form32's, and the read-back by its
// own record.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "core/sjis.h"
#include "mainwin/menus_commands.h"
#include "mainwin/menus_open.h"
#include "settings_ac/services.h"
#include "settings_ac/slave_param_form18.h"
#include "settings_ac/slave_param_form32.h"
#include "support/settings_windows.h"

namespace {

using settings_ac::Form18;
using settings_ac::Form32;

// KOKI_SET<item><slave>.TXT in the load unit's folder or in group 01's.
QString itemFileIn(const char* folder, int item, int n) {
    // Both numbers are padded to two digits and joined without a separator: item 8 of load 5 in
    // ZR4 is C:\ZRDAT\ZR4\GRP01\KOKI_SET0805.TXT. The padding keeps item and unit number apart,
    // since 8 and 5 would otherwise give just 85.
    return QStringLiteral("C:\\ZRDAT\\%1\\GRP01\\KOKI_SET%2%3.TXT")
        .arg(QLatin1String(folder))
        .arg(item, 2, 10, QLatin1Char('0'))
        .arg(n, 2, 10, QLatin1Char('0'));
}
// Loads and channels share item numbers and unit numbers, so the folder is the only thing that
// keeps load 5's file from being channel 5's.
QString loadItemFile(int item, int load) { return itemFileIn("ZR4", item, load); }
QString airconItemFile(int item, int ch) { return itemFileIn("ZR1", item, ch); }

class LoadSlaveParamTest : public testkit::SettingsWindowTest {
protected:
    Form18& open() {
        mainwin::cmd::mnuLoad_Set(app());  // the item stands greyed
        auto* w = app().forms.find<Form18>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Queues one answer for one prompt, so it has to be called before each click that asks for
    // confirmation.
    void ok() { t.dialogs().answers.push_back(core::Answer::OK); }
};

TEST_F(LoadSlaveParamTest, OpensOnLoad1WithItsNineItemsAndOwnPanel) {
    app().files.writeLines(core::lhNameFile(1),
                           {QStringLiteral("冷凍ｹｰｽ1"), QString(), QString(), QString(), QStringLiteral("冷凍ｹｰｽ5")});
    g().Koki_Kind = QStringLiteral("LG");  // a load-slave log download runs
    Form18& w = open();
    EXPECT_EQ(w.Caption(), QStringLiteral("負荷制御子機設定変更"));
    EXPECT_EQ(mainwin::windowPanel(w, 2), QStringLiteral("負荷子機設定変更"));
    EXPECT_EQ(panel2(), QStringLiteral("負荷子機設定変更"));
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("LH_No"));
    EXPECT_EQ(w.List2.ListCount(), 64);
    EXPECT_EQ(w.List2.List(63), QStringLiteral("LH_64"));
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral(" LH_01: 冷凍ｹｰｽ1"));
    EXPECT_EQ(g().Form_No, 18);
    EXPECT_EQ(g().Sel_CH, "01");
    EXPECT_EQ(g().Status_Msg, QStringLiteral(" 子機設定変更  : CH_01"));
    w.List2.setListIndex(4);
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral(" LH_05: 冷凍ｹｰｽ5"));

    struct Row {
        int item;
        QString caption, unit;
    };
    const Row rows[] = {
        {8, "1_st Start Time", "_sec"},   {3, "CT Level", "1/10A"},      {4, "Defro Start Time", "_分"},
        {5, "Defro Recover Time", "_分"}, {1, "Feed Back Time", "_sec"}, {6, "制御 確認値", "_A"},
        {10, "ＤＳＰ 設定 割値", ""},     {12, "電流 値 調整", ""},      {11, "ＤＳＰ 設定 掛値", ""},
    };
    // Starts below zero so that a first button at the very top still passes. The rows are listed
    // in screen order, which is not the order of the item numbers, and each button has to lie
    // strictly lower than the one before.
    int lastTop = -1;
    for (const Row& r : rows) {
        ASSERT_TRUE(w.hasItem(r.item)) << r.item;
        EXPECT_EQ(w.button(r.item).Caption(), r.caption);
        EXPECT_EQ(w.box(r.item).Text(), QString()) << r.item;  // no record of load 5 yet
        // Screen order, top to bottom.
        const int top = w.button(r.item).widget()->y();
        EXPECT_GT(top, lastTop) << r.item;
        lastTop = top;
        // The unit label is found by the name of the item's box with _Unit added. A missing label
        // counts as an empty unit, which is what items 10, 11 and 12 expect.
        auto* unit = w.widget()->findChild<QLabel*>(settings_ac::slaveItem(r.item).box + "_Unit");
        EXPECT_EQ(unit ? unit->text() : QString(), r.unit) << r.item;
    }
    // With the nine rows above, these four account for item numbers 1 to 13.
    for (int item : {2, 7, 9, 13}) EXPECT_FALSE(w.hasItem(item)) << item;
    EXPECT_FALSE(w.Command15.Visible());
    EXPECT_TRUE(w.Label13.Visible());
    EXPECT_TRUE(w.Label14.Visible());
    testkit::snap(w.widget(), QStringLiteral("form18"));

    app().forms.unload<Form18>();
    EXPECT_EQ(g().Koki_Kind, QStringLiteral("LG"));  // the download's kind is left alone
    EXPECT_EQ(g().Form_No, 18);
    EXPECT_EQ(panel2(), QStringLiteral("Tolvane_Viewer"));
}

TEST_F(LoadSlaveParamTest, ItemsSendToTheLoadUnitAndRecordInTheirOwnFiles) {
    struct Case {
        int load, item;
        QString box, body, stored, prompt;
    };
    const QString p = QStringLiteral("子機ﾃﾞｰﾀを変更します");
    // After E401XA come one character for the item, two digits for the load and four for the
    // value. That character is not the item number: item 8 sends 1, item 3 sends 6 and item 12
    // sends D. Item 8 goes out as half its value, rounded up, so 125 becomes 0063 and 1 becomes
    // 0001, while the file keeps the full 0125. The other items send and store the same four
    // digits, padded with zeros and without the decimal point.
    const Case cases[] = {
        {5, 8, "0125", "E401XA1050063", "0125", "CH_5" + p},    {5, 8, "0001", "E401XA1050001", "0001", "CH_5" + p},
        {5, 3, "000.0", "E401XA6050000", "0000", "CH_5" + p},   {5, 12, "100", "E401XAD050100", "0100", "CH_5" + p},
        {5, 12, "5", "E401XAD050005", "0005", "CH_5" + p},      {12, 4, "5", "E401XA4120005", "0005", "CH_12 " + p},
        {64, 11, "1100", "E401XAC641100", "1100", "CH_64" + p},
    };
    // Form32's channel 5 and 12 items must outlive every load write.
    for (int ch : {5, 12})
        for (int item : {3, 4, 8, 12}) t.writeRaw(airconItemFile(item, ch), "0777\r\n");
    Form18& w = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        // The load is picked before the box is filled, because a pick reloads the boxes from the
        // load's records and would wipe the typed text.
        w.List2.setListIndex(c.load - 1);
        w.box(c.item).setText(c.box);
        // Reading the sent bodies also empties them, so the check after the click sees this write
        // alone.
        sent();
        ok();
        w.button(c.item).click();
        EXPECT_EQ(sent(), QStringList{c.body});
        EXPECT_EQ(t.readRaw(loadItemFile(c.item, c.load)), core::toSjis(c.stored) + "\r\n");
        EXPECT_EQ(t.dialogs().prompts.back().text, c.prompt);
        EXPECT_EQ(t.dialogs().prompts.back().title, QStringLiteral("子機設定の変更"));
        EXPECT_EQ(g().Status_Msg, settings_ac::slaveItem(c.item).status);
    }
    // The same item and unit numbers were written for loads 5 and 12, so a write into the wrong
    // folder would have replaced one of these 0777 records.
    for (int ch : {5, 12})
        for (int item : {3, 4, 8, 12}) EXPECT_EQ(t.readRaw(airconItemFile(item, ch)), "0777\r\n") << item << ch;

    // Choosing a load shows its own records; a missing one leaves its box empty.
    w.List2.setListIndex(0);
    w.List2.setListIndex(4);
    // The second write of item 8 replaced 0125. Item 12 was stored as 0005 but its box shows three
    // digits. Item 4 was written for load 12 only, so its box stays empty here.
    EXPECT_EQ(w.box(8).Text(), "0001");
    EXPECT_EQ(w.box(12).Text(), "005");
    EXPECT_EQ(w.box(1).Text(), "");
    EXPECT_EQ(w.box(4).Text(), "");
}

TEST_F(LoadSlaveParamTest, CancelSendsAndRecordsNothingAndAStoppedPollStaysStopped) {
    Form18& w = open();
    auto& timer = app().form1()->Timer5;
    w.List2.setListIndex(2);
    w.box(1).setText("0040");
    t.dialogs().answers.push_back(core::Answer::Cancel);
    w.button(1).click();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_FALSE(t.app().files.exists(loadItemFile(1, 3)));
    EXPECT_EQ(g().Status_Msg, QString());
    EXPECT_FALSE(timer.Enabled());

    // Polling stopped by a download: neither a write nor a read starts it.
    ok();
    w.button(1).click();
    w.Command2.click();
    // The write comes first, item 1 of load 3 with the value 0040, followed by the read request,
    // which carries only the load number after its 7.
    EXPECT_EQ(sent(), (QStringList{"E401XA3030040", "E401XA703"}));
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(g().Status_Msg, QStringLiteral("子機設定条件読み込み中"));

    // A closed port: the read still says it reads, and nothing goes out.
    port->setPortOpen(false);
    // The earlier read left the same text in Status_Msg, so it is cleared to make sure that the
    // next check sees what the click on the closed port sets.
    g().Status_Msg.clear();
    w.Command2.click();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(g().Status_Msg, QStringLiteral("子機設定条件読み込み中"));
    port->setPortOpen(true);

    // Running polling pauses for 5 s.
    timer.restart(2000);
    ok();
    w.button(1).click();
    EXPECT_EQ(timer.Interval(), 5000);
}

TEST_F(LoadSlaveParamTest, ReadBackFillsThisWindowAndNotTheChannelWindow) {
    Form18& w = open();
    Form32& aircon = app().forms.show<Form32>();  // beside it, showing channel 7
    // Channel 7 here and load 7 in the other window have the same number, so a reply matched by
    // number alone would reach both. The box text is kept before the reply for comparison.
    aircon.List2.setListIndex(6);
    const QString airconBox = aircon.box(8).Text();
    w.List2.setListIndex(6);
    g().Koki_Kind.clear();
    w.Command2.click();
    EXPECT_EQ(sent(), QStringList{"E401XA707"});
    reply("FNHN0060012000ab000500120034020000074590051000095001001");
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  読み取り完了"));
    EXPECT_EQ(w.box(8).Text(), "0120");
    EXPECT_EQ(w.box(4).Text(), "05");
    EXPECT_EQ(w.box(12).Text(), "100");
    // The adjacent digits 4590 in the reply are shown as two separate percentages, 45 and 90.
    EXPECT_EQ(w.Label13.Caption(), "45_%");
    EXPECT_EQ(w.Label14.Caption(), "90_%");
    EXPECT_EQ(app().forms.find<Form32>()->box(8).Text(), airconBox);
    EXPECT_FALSE(t.app().files.exists(loadItemFile(8, 7)));  // a read-back records nothing
}

}  // namespace
