// A history page is a transfer of its own: filed under what was asked,
// whatever the window does, refused while anything else runs, and given up
// when the master unit stops sending.
#include <gtest/gtest.h>

#include "core/services.h"
#include "download/services.h"
#include "link/services.h"
#include "mainwin/menus.h"
#include "support/test_app.h"

namespace {

// Records of a running page gather here before the page is filed under its own name, so the tests
// read its absence as "nothing kept".
const QString kWork = QStringLiteral("C:\\ZRDAT\\TEMP\\RIREKI.TXT");

// Runs the transfer against a port held in memory and a clock the tests set. A test starts a page
// with Start_Rireki_Page_Get, plays the master unit through receive(), and then reads the filed
// page, the status text and the state of Timer5, which stands still while a page is on its way.
class HistoryTransferTest : public testkit::AppTest {
protected:
    void SetUp() override {
        t.setNow(QDateTime(QDate(2026, 5, 15), QTime(9, 0, 0)));
        port = &mlink::Use_Memory_Port(app());
        f = &app().forms.show<core::Form1>();
        QDir(t.root()).mkpath(QStringLiteral("ZRDMLOG/RIREKI"));
        // Kind "2" puts the 2 in the "AL2.." request and gives the file its DMN_ prefix; the name
        // only goes into the status texts.
        g().Rireki_Kind = QStringLiteral("2");
        g().Rireki_Name = QStringLiteral("ﾃﾞﾏﾝﾄﾞ警報履歴");
        // Must come after the form is shown: the tests compare written() with exact lists, so a
        // frame sent during set-up would break them.
        port->clearWritten();
    }
    // The frame goes straight to the receive handler, so its effects can be checked on the next
    // line without moving the clock.
    void receive(const QString& body) { mlink::MSCport_Receive(app(), mlink::Master_Frame(body)); }
    QByteArray page(const char* name) { return t.readRaw(QStringLiteral("C:\\ZRDMLOG\\RIREKI\\") + name); }
    mlink::MemoryCommPort* port = nullptr;
    core::Form1* f = nullptr;
};

TEST_F(HistoryTransferTest, RecordsAreCutToTheKindAndASecondEndReplacesThePage) {
    ASSERT_TRUE(download::Start_Rireki_Page_Get(app(), QStringLiteral("03")));
    // Kind 2 and page 03 make "AL203" between STX and ETX. The literal is split because A is a hex
    // digit and would otherwise be read as part of the \x02 escape.
    EXPECT_EQ(port->written(), QList<QByteArray>{QByteArray("\x02" "AL203\x03")});
    EXPECT_FALSE(f->Timer5.Enabled());
    EXPECT_EQ(g().Status_Msg, QStringLiteral("ﾃﾞﾏﾝﾄﾞ警報履歴ﾃﾞｰﾀの取得"));
    // What follows "RL" is cut to 17 characters: "02405121300A1  A3" stays and "TOOLONG" goes. The
    // shorter record after it is kept as it is, without padding.
    receive(QStringLiteral("RL02405121300A1  A3TOOLONG"));
    receive(QStringLiteral("RL0240512"));
    receive(QStringLiteral("RK"));
    EXPECT_EQ(page("DMN_Rireki_03.TXT"), QByteArray("02405121300A1  A3\r\n0240512\r\n"));
    EXPECT_EQ(g().Rireki_File, QStringLiteral("C:\\ZRDMLOG\\RIREKI\\DMN_Rireki_03.TXT"));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("ﾃﾞﾏﾝﾄﾞ警報履歴ﾃﾞｰﾀ取得終了"));
    EXPECT_TRUE(f->Timer5.Enabled());
    // A page that ends well leaves Timer5 at 10 seconds; one given up goes back to 1 second.
    EXPECT_EQ(f->Timer5.Interval(), 10000);

    // Same page number again: the file must hold the new record alone, with its trailing blanks,
    // not both answers one after the other.
    ASSERT_TRUE(download::Start_Rireki_Page_Get(app(), QStringLiteral("03")));
    receive(QStringLiteral("RL02405131400A1    "));
    receive(QStringLiteral("RK"));
    EXPECT_EQ(page("DMN_Rireki_03.TXT"), QByteArray("02405131400A1    \r\n"));
}

TEST_F(HistoryTransferTest, RepliesWithNoPageAskedForAreDropped) {
    const QString status = g().Status_Msg;
    receive(QStringLiteral("RL02405121300A1  A3"));
    receive(QStringLiteral("RK"));
    EXPECT_FALSE(app().files.exists(kWork));
    EXPECT_EQ(g().Status_Msg, status);
    EXPECT_TRUE(f->Timer5.Enabled());
    EXPECT_EQ(f->Timer5.Interval(), 1000);  // polling as the main window left it
}

TEST_F(HistoryTransferTest, ARecordThatWouldSplitItsLineIsDropped) {
    download::Start_Rireki_Page_Get(app(), QStringLiteral("01"));
    // Written as it stands, this one record would become two lines of the page. It is left out,
    // but the transfer goes on and takes the next record.
    receive(QStringLiteral("RL02405121300A1\r\nA3"));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("ﾃﾞﾏﾝﾄﾞ警報履歴ﾃﾞｰﾀ 不正な記録を除外"));
    receive(QStringLiteral("RL02405121330A1  A3"));
    receive(QStringLiteral("RK"));
    EXPECT_EQ(page("DMN_Rireki_01.TXT"), QByteArray("02405121330A1  A3\r\n"));
}

TEST_F(HistoryTransferTest, KindAndPageAreThoseOfTheRequestWhateverChangesMeanwhile) {
    download::Start_Rireki_Page_Get(app(), QStringLiteral("02"));
    // Kind "1" and page "09" would lead to PWR_Rireki_09.TXT; the page must still land in
    // DMN_Rireki_02.TXT, as both values were fixed at the start.
    g().Rireki_Kind = QStringLiteral("1");  // a window that opened meanwhile
    g().Rireki_Page = QStringLiteral("09");
    receive(QStringLiteral("RL02405121300A1  A3"));
    receive(QStringLiteral("RK"));
    EXPECT_EQ(page("DMN_Rireki_02.TXT"), QByteArray("02405121300A1  A3\r\n"));
    EXPECT_FALSE(app().files.exists(QStringLiteral("C:\\ZRDMLOG\\RIREKI\\PWR_Rireki_09.TXT")));
}

TEST_F(HistoryTransferTest, RefusedWhileBusyOrWithThePortClosed) {
    // Each row sets one obstacle alone, so every condition has to refuse by itself: a download
    // state, an automatic sequence, a running history page, a closed port.
    const struct {
        int dlState;
        const char* autoSeq;
        bool history;
        bool portOpen;
        const char* box;
    } cases[] = {{9, "", false, true, "ﾃﾞｰﾀ取得中"},
                 {0, "DM2", false, true, "ﾃﾞｰﾀ取得中"},
                 {0, "", true, true, "ﾃﾞｰﾀ取得中"},
                 {0, "", false, false, "ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"}};
    for (const auto& c : cases) {
        g().Dl_State = c.dlState;
        g().Auto_Seq = QString::fromLatin1(c.autoSeq);
        g().Xfer.kind = c.history ? core::TransferKind::History : core::TransferKind::None;
        port->setPortOpen(c.portOpen);
        port->clearWritten();
        // Timer5 runs before each attempt, so finding it enabled afterwards shows that a refused
        // start did not stop it.
        f->Timer5.restart(1000);
        t.dialogs().prompts.clear();
        EXPECT_FALSE(download::Start_Rireki_Page_Get(app(), QStringLiteral("01"))) << c.box;
        EXPECT_TRUE(port->written().isEmpty()) << c.box;
        EXPECT_TRUE(f->Timer5.Enabled()) << c.box;
        ASSERT_EQ(t.dialogs().prompts.size(), 1u) << c.box;
        EXPECT_EQ(t.dialogs().prompts[0].text, QString::fromUtf8(c.box));
        EXPECT_EQ(g().Dl_State, c.dlState);
    }
}

TEST_F(HistoryTransferTest, HistoryMenusRefuseWhileBusyBeforeTheWindowOpens) {
    auto* m = mainwin::menusOf(*f);
    ASSERT_NE(m, nullptr);
    g().Dl_State = 9;
    // The menu item stands for kind 2, so a "1" still there after the click shows that it refused
    // before touching the kind.
    g().Rireki_Kind = QStringLiteral("1");
    m->item(QStringLiteral("mnuDmn_Alrm_Rireki"))->click();
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("ﾃﾞｰﾀ取得中"));
    EXPECT_FALSE(app().forms.loaded(27));
    EXPECT_EQ(g().Rireki_Kind, QStringLiteral("1"));
    EXPECT_TRUE(port->written().isEmpty());

    g().Dl_State = 0;
    m->item(QStringLiteral("mnuDmn_Alrm_Rireki"))->click();
    EXPECT_TRUE(app().forms.loaded(27));
    // Opening the window asks for page 01 by itself, now with kind 2. The port was not cleared in
    // between, so this also shows that the refused click sent nothing.
    EXPECT_EQ(port->written(), QList<QByteArray>{QByteArray("\x02" "AL201\x03")});
}

TEST_F(HistoryTransferTest, TenSecondsOfSilenceAskAgainAndTheFourthGivesUpWithNothingFiled) {
    // The page requests on the line (the main window's own frames aside).
    auto requests = [&] {
        int n = 0;
        for (const QByteArray& w : port->written()) n += w == QByteArray("\x02" "AL201\x03");
        return n;
    };
    download::Start_Rireki_Page_Get(app(), QStringLiteral("01"));
    t.advance(9000);
    receive(QStringLiteral("RL02405121300A1  A3"));  // each record restarts the watch
    // 18 seconds after the request but only 9 after the record, so nothing is asked again yet; the
    // next second completes the 10.
    t.advance(9000);
    EXPECT_EQ(requests(), 1);
    t.advance(1000);
    // The page is asked for again from its start: the record kept so far goes.
    EXPECT_EQ(requests(), 2);
    EXPECT_FALSE(app().files.exists(kWork));
    // Two more silences of 10 seconds bring the third and fourth requests, and the transfer still
    // runs.
    t.advance(20000);
    EXPECT_EQ(requests(), 4);
    EXPECT_EQ(g().Xfer.kind, core::TransferKind::History);
    // The silence after the fourth request ends the transfer instead of sending a fifth.
    t.advance(10000);
    EXPECT_EQ(requests(), 4);
    EXPECT_EQ(g().Xfer.kind, core::TransferKind::None);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  ﾀﾞｳﾝﾛｰﾄﾞ 不良終了"));
    EXPECT_EQ(f->Timer5.Interval(), 1000);
    EXPECT_TRUE(f->Timer5.Enabled());
    receive(QStringLiteral("RK"));  // too late: dropped
    EXPECT_FALSE(app().files.exists(QStringLiteral("C:\\ZRDMLOG\\RIREKI\\DMN_Rireki_01.TXT")));
    EXPECT_EQ(g().Dl_State, 0);
    // The console is free again.
    EXPECT_TRUE(download::Start_Rireki_Page_Get(app(), QStringLiteral("01")));
}

// The port gone while a page runs: the watch gives the page up, and its box
// comes once that is done, never from inside the watch.
TEST_F(HistoryTransferTest, ThePortGoneWhileAPageRunsIsToldAfterTheWatchHasGivenUp) {
    ASSERT_TRUE(download::Start_Rireki_Page_Get(app(), QStringLiteral("01")));
    // Closed after the request has gone out, so the start succeeds and the loss only shows when
    // the watch runs out.
    port->setPortOpen(false);
    bool pageOver = false;
    // Notes the state at the moment the box stands; a check after the test's last step could not
    // tell which came first.
    t.dialogs().whileOpen = [&](const core::Prompt&) {
        pageOver = g().Xfer.kind == core::TransferKind::None && f->Timer5.Enabled();
    };
    t.advance(10000);
    EXPECT_TRUE(t.dialogs().prompts.empty());
    // The box is put off to the next turn of the clock: none at 10000 ms, one at 10001 ms.
    t.advance(1);
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ通信不良です"));
    EXPECT_EQ(t.dialogs().prompts[0].title, QStringLiteral("ダウンロード不良"));
    EXPECT_TRUE(pageOver);
}

TEST_F(HistoryTransferTest, APageWhoseEndWasLostIsFiledFromTheAnswerToTheRequestAgain) {
    download::Start_Rireki_Page_Get(app(), QStringLiteral("01"));
    receive(QStringLiteral("RL02405121300A1  A3"));
    receive(QStringLiteral("RL02405121330A1    "));
    // Asking again drops the two records kept so far, so the repeated answer cannot file them
    // twice.
    t.advance(10000);  // its "RK" never came: asked again
    // The first answer's end arrives late: no records since the request
    // again, yet the page held some, so it is not an empty page.
    receive(QStringLiteral("RK"));
    EXPECT_EQ(g().Xfer.kind, core::TransferKind::History);
    EXPECT_FALSE(app().files.exists(QStringLiteral("C:\\ZRDMLOG\\RIREKI\\DMN_Rireki_01.TXT")));
    // The full answer brings one new record and the same two as before; three lines in the file,
    // not five, show that the first copies are gone.
    receive(QStringLiteral("RL02405121400A1    "));
    receive(QStringLiteral("RL02405121300A1  A3"));
    receive(QStringLiteral("RL02405121330A1    "));
    receive(QStringLiteral("RK"));
    EXPECT_EQ(page("DMN_Rireki_01.TXT"),
              QByteArray("02405121400A1    \r\n02405121300A1  A3\r\n02405121330A1    \r\n"));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("ﾃﾞﾏﾝﾄﾞ警報履歴ﾃﾞｰﾀ取得終了"));
    EXPECT_EQ(g().Xfer.kind, core::TransferKind::None);
}

}  // namespace
