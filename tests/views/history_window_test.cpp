// The history window asks for its page, shows the decoded records the
// master unit sends, shows archived pages and erases the history.
#include <gtest/gtest.h>

#include "core/services.h"
#include "link/services.h"
#include "views/history_decoding.h"
#include "views/history_window.h"
#include "views_support.h"

namespace {

using views::Form27;

TEST(HistoryDecodingTest, EachKindDecodesItsRecord) {
    // Records start with one character and the date. Kinds 1, 2 and 5 go on with hour and minute,
    // kind 4 with the hour alone. In kind 1 an unknown code such as XY is shown as it is. In kind
    // 2 a blank alarm is padded by position: 4 spaces for the first, 7 for the second, 6 for the
    // third. In kind 4 the zeros and the closing Z add no text. In kind 5 a blank second channel
    // drops the colon, while a blank first one keeps it.
    const struct {
        const char* kind;
        const char* rec;
        int row;
        QString date, time, event;
    } cases[] = {
        {"1", "02405121030OF", 1, "01_ 24/05/12", "10:30", "停電 発生"},
        {"1", "02405121031ON", 2, "02_ 24/05/12", "10:31", "電源再投入"},
        {"1", "02405121031XY", 3, "03_ 24/05/12", "10:31", "XY"},
        {"2", "02405121300A1  A3", 4, "04_ 24/05/12", "13:00", QStringLiteral("注意,") + QString(7, u' ') + "限界"},
        {"2", "02405121300  A2  ", 5, "05_ 24/05/12", "13:00", QString(4, u' ') + "警戒," + QString(6, u' ')},
        {"4", "024051214AB0C0K", 6, "06_ 24/05/12", "14時:目票", "AG,ON,HC,"},
        {"4", "02405121400000Z", 7, "07_ 24/05/12", "14時:", ""},
        {"5", "024051209450512", 8, "08_ 24/05/12", "09:45", "CH_05 : CH_12"},
        {"5", "0240512094512  ", 9, "09_ 24/05/12", "09:45", "CH_12 "},
        {"5", "02405120945  12", 32, "32_ 24/05/12", "09:45", "  : CH_12"},
    };
    for (const auto& c : cases) {
        // The row only supplies the number before the date: row 4 gives "04_ " and row 32 gives
        // "32_ ".
        const auto cols = views::decodeRireki(QString::fromLatin1(c.kind), QString::fromLatin1(c.rec), c.row);
        EXPECT_EQ(cols[0], c.date) << c.rec;
        EXPECT_EQ(cols[1], c.time) << c.rec;
        EXPECT_EQ(cols[2], c.event) << c.rec;
    }
}

// Here the test plays the master itself: it reads the window's requests from the memory port and
// feeds the answers in one body at a time, so it can check the state between two records.
class HistoryWindowTest : public testkit::AppTest {
protected:
    void SetUp() override {
        t.setNow(QDateTime(QDate(2026, 5, 15), QTime(9, 0, 0)));
        port = &mlink::Use_Memory_Port(app());
        QDir(t.root()).mkpath(QStringLiteral("ZRDMLOG/RIREKI"));
    }
    // Kind and name have to be set before the window is shown, because opening it already sends
    // the request built from the kind.
    Form27& open(const char* kind, const char* name) {
        g().Rireki_Kind = QString::fromLatin1(kind);
        g().Rireki_Name = QString::fromUtf8(name);
        return app().forms.show<Form27>();
    }
    // Frames the body as the master would and runs the receive handler directly. RL carries one
    // record and RK ends the page.
    void receive(const QString& body) { mlink::MSCport_Receive(app(), mlink::Master_Frame(body)); }
    // Reading does not empty the port. A test that wants only the later requests calls
    // clearWritten first.
    QList<QByteArray> sent() const { return port->written(); }
    mlink::MemoryCommPort* port = nullptr;
};

TEST_F(HistoryWindowTest, LoadAsksForPageOneOnceAndShowsTheReceivedPage) {
    auto& w = open("2", "ﾃﾞﾏﾝﾄﾞ警報履歴");
    // The body is AL, the kind 2 and the page 01. The literal is split after \x02 because the A
    // would otherwise be read as another hex digit of the escape.
    EXPECT_EQ(sent(), QList<QByteArray>{QByteArray("\x02" "AL201\x03")});
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("PAGE_01"));
    EXPECT_FALSE(w.Command1.Visible());
    // Opening also sets the working date from the clock, here 15 May 2026.
    EXPECT_EQ(g().Dl_YY + g().Dl_MM + g().Dl_DD, QStringLiteral("260515"));

    receive(QStringLiteral("RL02405121300A1  A3"));
    // Kind 2 keeps 11 characters of date and time and three codes of two, 17 in all. XYZ is
    // dropped from the file as well as from the grid.
    receive(QStringLiteral("RL02405121330A1A2A3XYZ"));  // cut to 17
    receive(QStringLiteral("RK"));
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDMLOG\\RIREKI\\DMN_Rireki_01.TXT")),
              QByteArray("02405121300A1  A3\r\n02405121330A1A2A3\r\n"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 0), QStringLiteral("02_ 24/05/12"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 2), QStringLiteral("注意,警戒,限界"));
    // Two records came, so row 3 stays empty.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(3, 0), QString());
    t.advance(200);
    EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("ﾃﾞﾏﾝﾄﾞ警報履歴ﾃﾞｰﾀ取得終了"));
    EXPECT_EQ(w.Caption(), QStringLiteral("ﾃﾞﾏﾝﾄﾞ警報履歴ﾃﾞｰﾀ取得終了"));
}

TEST_F(HistoryWindowTest, PickedPageIsAskedForAndFiledUnderItsNumber) {
    auto& w = open("5", "通信異常履歴");
    // Page one is completed first, so row 1 holds text and its clearing by the next pick can be
    // seen.
    receive(QStringLiteral("RL024051209450512"));
    receive(QStringLiteral("RK"));
    port->clearWritten();
    // The list counts from 0, so index 15 is page 16. Setting it in code starts the request just
    // as a pick does.
    w.List1.setListIndex(15);
    EXPECT_EQ(sent(), QList<QByteArray>{QByteArray("\x02" "AL516\x03")});
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 2), QString());  // emptied for the new page
    receive(QStringLiteral("RL02405120945  12"));
    receive(QStringLiteral("RK"));
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDMLOG\\RIREKI\\COM_Rireki_16.TXT")),
              QByteArray("02405120945  12\r\n"));
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("PAGE_16"));
    EXPECT_EQ(g().Rireki_Page, QStringLiteral("16"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 2), QStringLiteral("  : CH_12"));
}

TEST_F(HistoryWindowTest, RefusedPageStillShowsItsNumberAndWhatItAskedFor) {
    // Two separate reasons to refuse: the port is closed while Dl_State is 0, or the port is open
    // but Dl_State is already 1. Either one alone has to keep the request from being sent.
    for (bool closed : {true, false}) {
        SCOPED_TRACE(closed);
        port->setPortOpen(!closed);
        g().Dl_State = closed ? 0 : 1;
        g().Status_Msg.clear();
        auto& w = open("1", "停電履歴");
        t.advance(200);
        EXPECT_EQ(w.Label1.Caption(), QStringLiteral("PAGE_01"));
        EXPECT_EQ(w.StatusBar1.Panel(2), QStringLiteral("停電履歴ﾃﾞｰﾀの取得"));
        EXPECT_TRUE(sent().isEmpty());
        // Unloaded so that the second round opens the window anew and goes through its loading
        // again.
        app().forms.unload<Form27>();
    }
}

TEST_F(HistoryWindowTest, EmptyPageIsToldAndTheWindowCloses) {
    t.writeRaw(QStringLiteral("C:\\ZRDMLOG\\RIREKI\\PWR_Rireki_01.TXT"), "02405121030OF\r\n");
    open("1", "停電履歴");
    // The end comes with no record before it. NG is set at once, while the box is looked for after
    // 200 ms.
    receive(QStringLiteral("RK"));
    EXPECT_EQ(g().Status_Msg, QStringLiteral("NG"));
    t.advance(200);
    ASSERT_EQ(t.dialogs().prompts.size(), 1u);
    EXPECT_EQ(t.dialogs().prompts[0].text, QStringLiteral("該当の履歴ﾃﾞｰﾀはありません"));
    EXPECT_EQ(t.dialogs().prompts[0].title, QStringLiteral("該当履歴無し"));
    app().forms.collect();
    EXPECT_FALSE(app().forms.loaded<Form27>());
    // The page archived earlier stays as it was.
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDMLOG\\RIREKI\\PWR_Rireki_01.TXT")), QByteArray("02405121030OF\r\n"));
}

TEST_F(HistoryWindowTest, EraseAsksThenSendsAndClosesCancelOnlyCloses) {
    // Both answers close the window, so what tells them apart is whether the erase request was
    // sent.
    for (auto answer : {core::Answer::Cancel, core::Answer::OK}) {
        open("2", "ﾃﾞﾏﾝﾄﾞ警報履歴");
        receive(QStringLiteral("RK"));  // the page transfer ends
        g().Status_Msg.clear();
        port->clearWritten();
        // The answer is queued before the click, because the box is asked and answered inside
        // click().
        t.dialogs().answers.push_back(answer);
        app().forms.find<Form27>()->Command2.click();
        const auto& p = t.dialogs().prompts.back();
        EXPECT_EQ(p.text, QStringLiteral("ﾃﾞﾏﾝﾄﾞ警報履歴データの消去をしす"));
        EXPECT_EQ(p.title, QStringLiteral("ﾃﾞﾏﾝﾄﾞ警報履歴履歴ﾃﾞｰﾀ消去"));
        EXPECT_EQ(p.buttons, core::Buttons::OKCancel);
        app().forms.collect();
        EXPECT_FALSE(app().forms.loaded<Form27>());
        // The port was cleared before the click, so the erase must be the only frame. CL stands
        // where a page request has its two digits.
        if (answer == core::Answer::OK)
            EXPECT_EQ(sent(), QList<QByteArray>{QByteArray("\x02" "AL2CL\x03")});
        else
            EXPECT_TRUE(sent().isEmpty());
    }
}

TEST_F(HistoryWindowTest, DetailsOfTheSettingChangesOnlyDropTheWorkFile) {
    auto& w = open("4", "設定変更履歴");
    EXPECT_TRUE(w.Command1.Visible());
    receive(QStringLiteral("RL024051214AB0C0K"));
    receive(QStringLiteral("RK"));
    const QString page = QStringLiteral("C:\\ZRDMLOG\\RIREKI\\HEN_Rireki_01.TXT");
    // Receiving a page leaves a work file besides the archived page. It has to exist here, or its
    // absence after the click would prove nothing.
    ASSERT_TRUE(app().files.exists(QStringLiteral("C:\\ZRDAT\\TEMP\\RIREKI.TXT")));
    port->clearWritten();
    w.Command1.click();
    EXPECT_FALSE(app().files.exists(QStringLiteral("C:\\ZRDAT\\TEMP\\RIREKI.TXT")));
    EXPECT_TRUE(app().files.exists(page));
    // The grid keeps its rows although the work file is gone, and the button sends no request.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("14時:目票"));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(app().forms.loaded<Form27>());
}

TEST_F(HistoryWindowTest, ShowsAnArchivedPageChosenInTheDialog) {
    auto& w = open("1", "停電履歴");
    receive(QStringLiteral("RL02405121030OF"));
    receive(QStringLiteral("RK"));
    QStringList lines;
    // Forty records, more than the 32 rows checked below. The hour wraps after 23 and the minutes
    // stay 00, so i = 31 gives 02406010700ON, the record expected in row 32.
    for (int i = 0; i < 40; ++i) lines << QStringLiteral("0240601%1%2ON").arg(i % 24, 2, 10, QLatin1Char('0')).arg(0, 2, 10, QLatin1Char('0'));
    t.writeRaw(QStringLiteral("C:\\ZRDMLOG\\RIREKI\\PWR_Rireki_07.TXT"), viewtest::crlf(lines));
    t.dialogs().files.push_back(QStringLiteral("C:\\ZRDMLOG\\RIREKI\\PWR_Rireki_07.TXT"));
    w.Command3.click();
    EXPECT_EQ(t.dialogs().filePrompts.back().title, QStringLiteral("保存しているログファイルを開く"));
    EXPECT_EQ(t.dialogs().filePrompts.back().initialDir, QStringLiteral("C:\\ZRDMLOG\\RIREKI"));
    // The page number follows the chosen file's name, _07, as the records carry none. The page
    // received before was 01.
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("PAGE_07"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(32, 0), QStringLiteral("32_ 24/06/01"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(32, 2), QStringLiteral("電源再投入"));
    testkit::snap(w.widget(), QStringLiteral("form27_page"));

    t.dialogs().files.push_back(std::nullopt);  // cancelled: nothing changes on screen
    w.Command3.click();
    // A cancel empties Rireki_File, yet the grid still shows the page opened before.
    EXPECT_EQ(g().Rireki_File, QString());
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 2), QStringLiteral("電源再投入"));
}

}  // namespace
