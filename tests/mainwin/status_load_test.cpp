// Load-control "WS" replies and the load status window.
#include <gtest/gtest.h>

#include "mainwin/load_status_window.h"
#include "status_test_support.h"

namespace {

using statustest::StatusTest;

// The background of unlit lamps and of rows without data.
const QColor kBlack(0, 0, 0);

// A load group is eight fields of five characters. Missing ones are filled with F0000, whose
// current digits are zero, so the padding never adds to a power sum.
QString group(const QStringList& loads) {
    QStringList f = loads;
    while (f.size() < 8) f << QStringLiteral("F0000");
    return f.join(QString());
}

class LoadStatusTest : public StatusTest {
protected:
    mainwin::Form25& open() { return app().forms.show<mainwin::Form25>(); }
    // Texts of columns 2 to 7 come first, then the colours of columns 2 to 5. The members are
    // filled by position in row(), so a change of order here needs the same change there.
    struct Row {
        QString run, ctl, stop, forced, state, power;
        QColor runC, ctlC, stopC, forcedC;
    };
    // Returns copies of the cells as they are now. After a refresh the row has to be read again,
    // because an earlier Row does not follow the window.
    Row row(mainwin::Form25& w, int r) {
        auto& gr = w.MSFlexGrid1;
        return {gr.TextMatrix(r, 2),      gr.TextMatrix(r, 3),     gr.TextMatrix(r, 4),      gr.TextMatrix(r, 5),
                gr.TextMatrix(r, 6),      gr.TextMatrix(r, 7),     gr.cellBackColorAt(r, 2), gr.cellBackColorAt(r, 3),
                gr.cellBackColorAt(r, 4), gr.cellBackColorAt(r, 5)};
    }
};

// Group k holds loads 8(k - 1) + 1 to 8k, so loads 1, 9 and 17 are the first of groups 1, 2 and 3.
// The sums must build up although no status window is open.
TEST_F(LoadStatusTest, GroupSumsAndTotalWithoutTheWindow) {
    start();
    load(1, QStringLiteral("L1"), QStringLiteral("1000"));
    load(9, QStringLiteral("L9"), QStringLiteral("1000"));
    load(17, QStringLiteral("L17"), QStringLiteral("500"));
    // A correction that is not a number makes the load count as 0 W, so the 999 sent for load 18
    // below does not show up in group 3.
    load(18, QStringLiteral("L18"), QStringLiteral("abc"));
    receive(QStringLiteral("E401WS01") + group({QStringLiteral("10123")}));
    receive(QStringLiteral("E401WS02") + group({QStringLiteral("10010")}));
    receive(QStringLiteral("E401WS03") + group({QStringLiteral("30100"), QStringLiteral("10999")}));
    // Load power is current * 346 * correction / 1000: 123 * 346 = 42558 for group 1, and 100 *
    // 346 * 0.5 = 17300 for group 3. Together with 3460 this makes 63318 W, shown as 63.3 kW.
    EXPECT_EQ(g().Load_Grp_W[1], 42558);
    EXPECT_EQ(g().Load_Grp_W[2], 3460);
    EXPECT_EQ(g().Load_Grp_W[3], 17300);
    EXPECT_EQ(g().Load_Total_kW, QStringLiteral("63.3_kw "));
    EXPECT_EQ(g().Load_WS_Data[3].left(10), QStringLiteral("3010010999"));

    // Groups outside 01-08 change no store; the total stays.
    const auto data = g().Load_WS_Data;
    // These replies carry a current of 999, but load 1 is the only candidate with a usable record
    // in the first place of some group, so the store comparison is the stricter check here.
    for (const char* no : {"09", "00", "ab"}) {
        receive(QStringLiteral("E401WS") + QString::fromLatin1(no) + group({QStringLiteral("10999")}));
        EXPECT_EQ(g().Load_WS_Data, data) << no;
        EXPECT_EQ(g().Load_Total_kW, QStringLiteral("63.3_kw ")) << no;
    }
    EXPECT_FALSE(app().forms.loaded<mainwin::Form25>());
    // Transport mode is not decoded.
    receive(QStringLiteral("E401WS01ZZ"));
    EXPECT_EQ(g().WS_Mode, QStringLiteral("ZZ"));
    // The ZZ reply names group 1, whose sum must survive it: a reply without fields is not the
    // same as a group that draws nothing.
    EXPECT_EQ(g().Load_Grp_W[1], 42558);
}

TEST_F(LoadStatusTest, WindowBeforeAnyReplyShowsBlankRowsAndZeroTotal) {
    start();
    load(3, QStringLiteral("換気扇3"), QStringLiteral("1000"));
    auto& w = open();
    EXPECT_EQ(w.Caption(), QStringLiteral("負荷制御動作状態"));
    EXPECT_EQ(g().Form_No, 25);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(0, 6), QStringLiteral("動作状態"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 0), QStringLiteral("LH_1"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(3, 1), QStringLiteral("換気扇3"));
    for (int r = 1; r <= 8; ++r) {
        const Row x = row(w, r);
        // Six texts are joined so that one comparison covers the row, and the row number is
        // printed if it fails.
        EXPECT_EQ(x.run + x.ctl + x.stop + x.forced + x.state + x.power, QString()) << r;
        EXPECT_EQ(x.runC, kBlack);
        EXPECT_EQ(x.forcedC, kBlack);
    }
    // The total has a value before any reply, 0.0, while the power cells of the rows are blank
    // because nothing is known about them yet.
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("Total_ ： 0.0_kw "));
}

// Eight fields with different states go through one reply, so that each row shows one case. The
// corrections are all 1000, which leaves current * 346 as the power.
TEST_F(LoadStatusTest, LampsStateTextsAndPowerOfEachField) {
    start();
    for (int n = 1; n <= 8; ++n) load(n, QStringLiteral("L%1").arg(n), QStringLiteral("1000"));
    // The window is open before the reply arrives, because the total in Text1 is expected to
    // change at that moment and not with the refresh.
    auto& w = open();
    receive(
        QStringLiteral("E401WS01") +
        group({QStringLiteral("10123"), QStringLiteral("36000"), QStringLiteral("16000"), QStringLiteral("0E000"),
               QStringLiteral("1F050"), QStringLiteral("F0000"), QStringLiteral("     "), QStringLiteral("39002")}));
    // 123, 50 and 2 are the currents that are not zero: 42558 + 17300 + 692 = 60550 W, shown as
    // 60.6. The 17300 W of field 1F050 count here even though its row shows no power.
    EXPECT_EQ(w.Text1.Text(), QStringLiteral("Total_ ： 60.6_kw "));  // the decoder writes the open window's total
    t.advance(1000);

    Row r = row(w, 1);
    EXPECT_EQ(r.run, QStringLiteral("ON"));
    EXPECT_EQ(r.runC, QColor(0, 255, 0));
    EXPECT_EQ(r.state, QStringLiteral("　通常運転"));
    EXPECT_EQ(r.power, QStringLiteral("42.6_kw "));

    r = row(w, 2);
    EXPECT_EQ(r.ctl, QStringLiteral("ON"));
    EXPECT_EQ(r.ctlC, QColor(255, 100, 0));
    // Operating state 6 reads differently by run state: 36000 reports the compressor as stopped,
    // 16000 reports that control is being prepared.
    EXPECT_EQ(r.state, QStringLiteral(" COMP 停止中  "));
    EXPECT_EQ(row(w, 3).state, QStringLiteral(" 制御準備中   "));

    r = row(w, 4);
    // The run state is 0, but operating state E replaces the stop lamp with the error lamp, so the
    // row does not claim a normal stop.
    EXPECT_EQ(r.stop, QString());
    EXPECT_EQ(r.stopC, kBlack);
    EXPECT_EQ(r.forced, QStringLiteral("CMER"));
    EXPECT_EQ(r.forcedC, QColor(255, 255, 0));
    EXPECT_EQ(r.state, QStringLiteral(" 通信エラー "));
    EXPECT_EQ(r.power, QStringLiteral("0.0_kw "));

    r = row(w, 5);
    EXPECT_EQ(r.run, QStringLiteral("ON"));
    // With operating state F the run lamp stays lit and everything after it is blank, including
    // the power for a current of 50.
    EXPECT_EQ(r.forced + r.state + r.power, QString());
    EXPECT_EQ(r.forcedC, kBlack);

    r = row(w, 6);
    EXPECT_EQ(r.run + r.ctl + r.stop + r.power, QString());
    // Run state F lights no lamp and gives no power, yet operating state 0 still yields the normal
    // text. Rows padded by group() therefore look like this one.
    EXPECT_EQ(r.state, QStringLiteral("　通常運転"));

    r = row(w, 7);
    // Five spaces are a field without data, and the row stays fully blank, unlike F0000 just
    // above.
    EXPECT_EQ(r.run + r.ctl + r.stop + r.forced + r.state + r.power, QString());

    r = row(w, 8);
    EXPECT_EQ(r.ctl, QStringLiteral("ON"));
    EXPECT_EQ(r.forced, QStringLiteral("CPER"));
    EXPECT_EQ(r.forcedC, QColor(255, 200, 0));
    EXPECT_EQ(r.state, QStringLiteral(" 制御エラー "));
    // 2 * 346 = 692 W, rounded to 0.7 kW. A control error keeps the lamp and the power, unlike
    // state F.
    EXPECT_EQ(r.power, QStringLiteral("0.7_kw "));
    testkit::snap(w.widget(), QStringLiteral("form25"));
}

TEST_F(LoadStatusTest, ChoosingABlockShowsThatGroupWithItsNamesAndCorrections) {
    start();
    load(1, QStringLiteral("L1"), QStringLiteral("1000"));
    // Load 25 is the first of group 4, since 8 * (4 - 1) + 1 = 25. Its correction of 2000 doubles
    // the power, so using load 1's record by mistake would show half the expected value.
    load(25, QStringLiteral("照明25"), QStringLiteral("2000"));
    auto& w = open();
    receive(QStringLiteral("E401WS01") + group({QStringLiteral("00000")}));
    receive(QStringLiteral("E401WS04") + group({QStringLiteral("10100")}));
    // Position 3 in the zero-based list is group 4. Labels, names and LH_Block change at once,
    // while the lamps and power are read after the next refresh.
    w.Combo1.setListIndex(3);
    EXPECT_EQ(g().LH_Block, QStringLiteral("4"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 0), QStringLiteral("LH_25"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(8, 0), QStringLiteral("LH_32"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("照明25"));
    EXPECT_FALSE(g().Status_Msg.isEmpty());
    t.advance(1000);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 2), QStringLiteral("ON"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 7), QStringLiteral("69.2_kw "));  // 100 x 346 x 2.000
    EXPECT_EQ(g().Load_Grp_W[4], 69200);

    // Closing has to undo what the window set: the window code returns to 1, the status message is
    // emptied and the main status bar gets its own text back. The reference w ends here.
    app().forms.unload<mainwin::Form25>();
    EXPECT_EQ(g().Form_No, 1);
    EXPECT_EQ(g().Status_Msg, QString());
    EXPECT_EQ(app().form1()->StatusBar1.Panel(2), QStringLiteral("Tolvane_Viewer"));
    // Replies after closing reach only the store.
    receive(QStringLiteral("E401WS04") + group({QStringLiteral("10200")}));
    t.advance(2000);
    EXPECT_FALSE(app().forms.loaded<mainwin::Form25>());
    // 200 * 346 * 2.000 = 138400 W, twice the earlier value, so the sum was worked out anew with
    // the window closed.
    EXPECT_EQ(g().Load_Grp_W[4], 138400);
}

}  // namespace
