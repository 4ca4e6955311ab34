// Replies of the slave units as the master unit sends them: settings files
// written byte for byte under the read that asked, live values routed on.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <QFile>

#include "core/services.h"
#include "core/settings_file_layouts.h"
#include "core/settings_file_reads.h"
#include "link/services.h"
#include "support/test_app.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/window.h"

namespace {

using core::SettingsKind;
using core::SettingsSelection;

// The tests compare these texts whole, so the leading blanks and the wide space inside some of
// them count.
const QString kReadDone = QStringLiteral("  読み取り完了");
const QString kBadReply = QStringLiteral("  受信データ異常のため破棄しました");
const QString kUnasked = QStringLiteral("  要求していない読み取りデータを破棄しました");
const QString kUnclear =
    QStringLiteral("  先に送った読み取りの応答と区別できないため破棄しました　もう一度読み取ってください");
const QString kSavedNotShown = QStringLiteral("  表示されていない設定の読み取りデータを保存しました");
const QString kNotShown = QStringLiteral("  読み取った設定が表示されていないため破棄しました");
const QString kGivenUp = QStringLiteral("  応答がないため読み取りを中止しました　もう一度読み取ってください");

// A fixture that cannot be opened fails the test here and yields an empty array. EXPECT is needed
// because the ASSERT macros work only in functions that return void.
QByteArray fixture(const QString& name) {
    QFile f(QStringLiteral(PRADNEX_FIXTURES "/settings/replies/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

// A settings or register window as the replies see it.
template <int N>
class StandIn : public ui::Window, public core::SettingsView {
public:
    static constexpr int Number = N;
    StandIn(int rows, int cols)
        : ui::Window(N, "stand-in"), MSFlexGrid1(*this, "MSFlexGrid1", rows, cols), Label1(*this, "Label1") {}
    ui::Grid& settingsGrid() override { return MSFlexGrid1; }
    // Hands out whatever the test last put in shown. Changing shown between a read and its reply
    // is how the tests play an operator who turns the page.
    SettingsSelection shownSelection() const override { return shown; }
    ui::Label* readLabel() override { return &Label1; }
    // Keeps the calls in order, so a test can check both what was refreshed and how often.
    void refresh(std::string_view what) override { refreshed.emplace_back(what); }
    ui::Grid MSFlexGrid1;
    ui::Label Label1;
    SettingsSelection shown;
    std::vector<std::string> refreshed;
};
// Row 0 and columns 0 and 1 stay outside the data: six records go to columns 2 to 7, and the eight
// flags of a record to rows 1 to 8.
struct Form16 : StandIn<16> {
    explicit Form16(core::App&) : StandIn(9, 8) {}
};
struct Form9 : StandIn<9> {
    explicit Form9(core::App&) : StandIn(11, 11) {}
};
struct Form39 : StandIn<39> {
    explicit Form39(core::App&) : StandIn(11, 9) {}
};
struct Form47 : StandIn<47> {
    explicit Form47(core::App&) : StandIn(9, 8) {}
};
struct Form35 : StandIn<35> {
    explicit Form35(core::App&) : StandIn(5, 3) {}
};
struct Form28 : StandIn<28> {
    explicit Form28(core::App&) : StandIn(2, 2) {}
};
// Any settings window, by its number.
class AnyView : public ui::Window, public core::SettingsView {
public:
    // One grid size serves all the settings kinds these tests open. The read label and the refresh
    // hook are not overridden, so the defaults of SettingsView apply.
    explicit AnyView(int number) : ui::Window(number, "stand-in"), MSFlexGrid1(*this, "MSFlexGrid1", 17, 26) {}
    ui::Grid& settingsGrid() override { return MSFlexGrid1; }
    SettingsSelection shownSelection() const override { return shown; }
    ui::Grid MSFlexGrid1;
    SettingsSelection shown;
};

class UnitReplies : public testkit::AppTest {
protected:
    // The group folders have to exist before a reply can be saved. Group 09 is left out, and the
    // failed-write test depends on that.
    void SetUp() override {
        port = &mlink::Use_Memory_Port(app());
        for (const char* dir : {"ZRDAT/ZR1/GRP01", "ZRDAT/ZR1/GRP02", "ZRDAT/ZR4/GRP01"})
            QDir(t.root()).mkpath(QString::fromLatin1(dir));
    }
    // The text enters through the port, as it would from the line. Latin-1 turns each byte into
    // one character, so the CR, LF and quote of the malformed cases arrive unchanged.
    void receive(const QByteArray& body) { port->inject(mlink::Master_Frame(QString::fromLatin1(body))); }
    // Puts a recorder in the place of the named entry, so the real decoder does not run. Rcv_Buf
    // is copied during the call because it is emptied once the reply has been handled.
    void spy(const char* name) {
        app().entries.set(name, [this, name] { calls.push_back(std::string(name) + ":" + g().Rcv_Buf.toStdString()); });
    }
    // The factory has to be registered before the window is shown by number. It captures the
    // number by value because it outlives this call, and the reference cast throws if another
    // window type comes back.
    AnyView& openView(SettingsKind kind) {
        const int form = core::settingsForm(kind);
        app().forms.registerFactory(form, [form](core::App&) { return std::make_unique<AnyView>(form); });
        return dynamic_cast<AnyView&>(*app().forms.showByNumber(form));
    }
    mlink::MemoryCommPort* port = nullptr;
    std::vector<std::string> calls;
};

// The reply code, the settings kind and the selection belong together: the code matches the reply
// to its read, while the kind and the selection give the file path.
struct FileCase {
    const char* name;  // fixture pair <name>.body / <name>.expected
    QString reply;
    SettingsKind kind;
    SettingsSelection at;
    QString status;
};

TEST_F(UnitReplies, SettingsRepliesRewriteTheirFileByteForByte) {
    const auto s = [](const char* grp, const char* sel, const char* half = "") {
        return SettingsSelection{grp, sel, half};
    };
    // The HS reply has its own closing text; HC, the other weekday reply, ends with the common
    // one.
    const QString weekdayDone = QStringLiteral("  曜日別制御読み取り完了");
    const FileCase cases[] = {
        {"AG", core::reply::AlarmOrder, SettingsKind::ALRM_GRP, s("02", "1"), kReadDone},
        {"ON", core::reply::ControlOnOff, SettingsKind::CONTOFF, s("01", "1"), kReadDone},
        {"AF", core::reply::AlarmOnOff, SettingsKind::ALRMOFF, s("01", "4"), kReadDone},
        {"AC", core::reply::AlarmRates, SettingsKind::ALRM_CONT, s("01", "2"), kReadDone},
        {"CN", core::reply::ControlRates, SettingsKind::CONTROL, s("02", "5"), kReadDone},
        {"SN", core::reply::SeasonBands, SettingsKind::SEASN, s("01", "5"), kReadDone},
        {"ZN", core::reply::TimeBands, SettingsKind::TIME, s("01", "5"), kReadDone},
        {"HS", core::reply::WeekdayOnOff, SettingsKind::WEEK_ONOF, s("01", "1"), weekdayDone},
        {"HC", core::reply::WeekdayRates, SettingsKind::WEEK_CONT, s("01", "3"), kReadDone},
        {"LD", core::reply::LoadSchedule, SettingsKind::LOADTM, s("01", "2", "PM"), kReadDone},
        {"LG", core::reply::LoadAlarmOrder, SettingsKind::LDAL_GRP, s("01", "3"), kReadDone},
        {"LC", core::reply::LoadRates, SettingsKind::LOAD_CONT, s("01", "1"), kReadDone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        // The window shows the same selection that is recorded as read. If they differed, the
        // status would say that the data was saved but not shown.
        openView(c.kind).shown = c.at;
        core::Record_Settings_Read(app(), c.reply, c.at);
        // Cleared so that the text of the case before cannot satisfy the check below.
        g().Status_Msg.clear();
        receive(fixture(name + ".body"));
        const QString path = *core::settingsPath(c.kind, c.at);
        EXPECT_EQ(t.readRaw(path), fixture(name + ".expected")) << path.toStdString();
        EXPECT_EQ(g().Status_Msg, c.status);
        EXPECT_TRUE(g().Rcv_Buf.isEmpty());
        EXPECT_TRUE(g().Rcv_Sub.isEmpty());
        // The alarm-rate reply leaves the percent flag of its last column set; the weekday reply sets its own.
        if (name == "AC") {
            // AC runs before HC in the table, so the flag is 1 when HC starts and its 0 really
            // comes from the HC reply.
            EXPECT_EQ(g().Cont_Rate_Pct, QStringLiteral("1"));
        }
        if (name == "HC") {
            EXPECT_EQ(g().Cont_Rate_Pct, QStringLiteral("0"));
        }
    }
    // An answered read leaves the waiting list, so nothing remains after all the cases.
    EXPECT_TRUE(g().Settings_Reads.empty());
}

TEST_F(UnitReplies, ReplyIsFiledUnderTheReadThatAskedNotUnderTheBlockShownNow) {
    const QString block3 = QStringLiteral("C:\\ZRDAT\\ZR1\\GRP02\\ALRM_GRP3.TXT");
    const QString block5 = QStringLiteral("C:\\ZRDAT\\ZR1\\GRP02\\ALRM_GRP5.TXT");
    // One record with all eight flags on fills column 2 of the grid with ＯＮ, down to row 8.
    const QByteArray block5Before = "11111111\r\n";
    t.writeRaw(block5, block5Before);
    auto& w = app().forms.show<Form16>();

    // The window reads block 3 of group 02, then the operator moves on to block 5.
    w.shown = {"02", "3", ""};
    core::Record_Settings_Read(app(), core::reply::AlarmOrder, w.shown);
    w.shown = {"02", "5", ""};
    g().Grp_No = "02";
    g().Alrm_Grp_Block = "5";
    core::Load_ALRM_GRP(app());
    // Without this precondition the same check after the reply would prove nothing. Block 3's
    // answer has its eighth flag off, so cell (8, 2) would change if that answer were drawn here.
    ASSERT_EQ(w.MSFlexGrid1.TextMatrix(8, 2), QStringLiteral("ＯＮ"));

    receive("E101AG03" + QByteArray("10000000").repeated(6));
    // The 48 flags are cut into six records of eight, each on a line of its own ending in CR LF.
    EXPECT_EQ(t.readRaw(block3), QByteArray("10000000\r\n").repeated(6));
    EXPECT_EQ(t.readRaw(block5), block5Before);
    // The window shows block 5 still, untouched by block 3's answer.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(8, 2), QStringLiteral("ＯＮ"));

    // Back on block 3, a new read's answer refills the grid.
    w.shown = {"02", "3", ""};
    core::Record_Settings_Read(app(), core::reply::AlarmOrder, w.shown);
    // A pattern unlike the first one shows that the grid was refilled: flag 1 of the first record
    // is now off in cell (1, 2), and flag 2 of the sixth record is on in cell (2, 7).
    receive("E101AG03" + QByteArray("01000000").repeated(6));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 2), QStringLiteral("ＯＦＦ"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(2, 7), QStringLiteral("ＯＮ"));
}

// The reply names neither the group nor the half day it answers: a read
// whose answer was lost must not have a later read's answer filed under it.
TEST_F(UnitReplies, AReplyIsFiledOnlyUnderTheReadThatAskedForIt) {
    const auto s = [](const char* grp, const char* sel, const char* half = "") {
        return SettingsSelection{grp, sel, half};
    };
    // 96 codes of two characters follow the head. The head carries only the block, 01, so a
    // morning and an afternoon answer look the same.
    const QByteArray ld = "E401LD01" + QByteArray("12").repeated(96);
    const QByteArray ag = "E101AG03" + QByteArray("10000000").repeated(6);
    const QByteArray on = "E101ON0311110000";
    // The waits add up: reads at 0 and 1600 ms with a reply 300 ms later put that reply at 1900
    // ms, when the first read is 1900 ms old and the second 300 ms.
    struct Read {
        int afterMs;  // since the step before
        SettingsSelection at;
    };
    struct Case {
        const char* what;
        QString reply;
        SettingsKind kind;
        std::vector<Read> reads;  // the window shows each one as it is read
        int replyAfterMs;
        std::vector<QByteArray> replies;
        std::optional<SettingsSelection> shownAtReply;  // the operator moved on
        std::optional<SettingsSelection> filed;         // none: no file written
        QString status;                                 // after the last reply
    };
    // Two reads of the same code and block make a reply unclear, and both are then dropped, so a
    // second reply counts as unasked. A read that has given up after 5 s can still be answered, as
    // at 6000 ms, but not once it is 15000 ms old. In the stale case the first read is 16300 ms
    // old at the reply, which leaves group 02 as the one candidate.
    const Case cases[] = {
        {"lost morning reply, then the afternoon read", core::reply::LoadSchedule, SettingsKind::LOADTM,
         {{0, s("01", "1", "AM")}, {1600, s("01", "1", "PM")}}, 300, {ld}, {}, {}, kUnclear},
        {"late morning reply, then the afternoon's", core::reply::LoadSchedule, SettingsKind::LOADTM,
         {{0, s("01", "1", "AM")}, {1600, s("01", "1", "PM")}}, 300, {ld, ld}, {}, {}, kUnasked},
        {"lost group 01 reply, then group 02", core::reply::AlarmOrder, SettingsKind::ALRM_GRP,
         {{0, s("01", "3")}, {2000, s("02", "3")}}, 300, {ag}, {}, {}, kUnclear},
        {"a stale read past its time", core::reply::ControlOnOff, SettingsKind::CONTOFF,
         {{0, s("01", "3")}, {16000, s("02", "3")}}, 300, {on}, {}, s("02", "3"), kReadDone},
        {"answered after its give-up", core::reply::ControlOnOff, SettingsKind::CONTOFF, {{0, s("01", "3")}}, 6000,
         {on}, {}, s("01", "3"), kReadDone},
        {"answered after 15 s", core::reply::ControlOnOff, SettingsKind::CONTOFF, {{0, s("01", "3")}}, 15000, {on},
         {}, {}, kUnasked},
        {"answered while another block is shown", core::reply::ControlOnOff, SettingsKind::CONTOFF,
         {{0, s("01", "3")}}, 300, {on}, s("01", "4"), s("01", "3"), kSavedNotShown},
    };
    const QByteArray untouched = "untouched\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reads left by the case before could otherwise compete for this case's replies.
        g().Settings_Reads.clear();
        AnyView& view = openView(c.kind);
        SettingsSelection* shown = &view.shown;
        std::vector<QString> files;
        for (const Read& r : c.reads) files.push_back(*core::settingsPath(c.kind, r.at));
        // The block the operator moved to is watched as well, since a reply filed under what is
        // shown would land there.
        if (c.shownAtReply) files.push_back(*core::settingsPath(c.kind, *c.shownAtReply));
        for (const QString& f : files) t.writeRaw(f, untouched);

        for (const Read& r : c.reads) {
            t.advance(r.afterMs);
            *shown = r.at;
            core::Record_Settings_Read(app(), c.reply, r.at);
        }
        t.advance(c.replyAfterMs);
        // The page is turned after the last wait and before the reply, so the read was still
        // recorded under the old selection.
        if (c.shownAtReply) *shown = *c.shownAtReply;
        for (const QByteArray& body : c.replies) receive(body);
        EXPECT_EQ(g().Status_Msg, c.status);
        const QString filed = c.filed ? *core::settingsPath(c.kind, *c.filed) : QString();
        // A file has to differ from its marker exactly when it is the expected one. With no file
        // expected the path is empty and matches none of them, so every file must be unchanged.
        for (const QString& f : files) EXPECT_EQ(t.readRaw(f) != untouched, f == filed) << f.toStdString();

        // Nothing is left waiting that would take the answer of a fresh read.
        const SettingsSelection again = c.reads.back().at;
        *shown = again;
        // The marker is written again because the replies above may already have changed this
        // file.
        t.writeRaw(*core::settingsPath(c.kind, again), untouched);
        core::Record_Settings_Read(app(), c.reply, again);
        receive(c.replies.front());
        // A read still waiting for the same code and block would make this reply unclear, and the
        // file would keep its marker.
        EXPECT_NE(t.readRaw(*core::settingsPath(c.kind, again)), untouched);
        EXPECT_EQ(g().Status_Msg, kReadDone);
        EXPECT_NE(view.MSFlexGrid1.TextMatrix(1, 2), QString());
    }
}

TEST_F(UnitReplies, AReadWithoutAnswerGivesUpAndSaysSoWhereItIsShown) {
    auto& w = app().forms.show<Form16>();
    w.shown = {"01", "2", ""};
    core::Record_Settings_Read(app(), core::reply::AlarmOrder, w.shown);
    g().Status_Msg = "reading";
    // The two steps pin the limit: still waiting at 4999 ms, given up at 5000 ms.
    t.advance(4999);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("reading"));
    t.advance(1);
    EXPECT_EQ(g().Status_Msg, kGivenUp);

    // The operator moved on to another block: its text stays.
    core::Record_Settings_Read(app(), core::reply::AlarmOrder, w.shown);
    // The page is turned while the read still waits, so the give-up finds another block on show
    // and has to keep quiet.
    w.shown = {"01", "5", ""};
    g().Status_Msg = "block 5";
    t.advance(5000);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("block 5"));

    // A register says it on its label.
    auto& f47 = app().forms.show<Form47>();
    f47.shown = {"01", "4", ""};
    f47.Label1.setCaption("reading");
    core::Record_Settings_Read(app(), core::reply::LoadSkip, f47.shown);
    t.advance(5000);
    // A window with a read label gets the short text there, and the status line still gets the
    // long one.
    EXPECT_EQ(f47.Label1.Caption(), QStringLiteral("応答なし"));
    EXPECT_EQ(g().Status_Msg, kGivenUp);
}

TEST_F(UnitReplies, RepliesNoReadAskedForTouchNoFile) {
    const QString block3 = QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\CONTOFF3.TXT");
    receive("E101ON0311111111");
    // SetUp has made this folder, so the absent file means the reply was dropped and not that the
    // write failed.
    EXPECT_FALSE(QFile::exists(t.real(block3)));
    EXPECT_EQ(g().Status_Msg, kUnasked);
}

TEST_F(UnitReplies, TheEchoPicksTheReadFirstAndTwoUnechoedReadsAreNotGuessedAt) {
    struct Case {
        const char* what;
        std::vector<const char*> reads;  // blocks read, oldest first
        std::vector<const char*> echoes;  // one reply each, in order
        std::vector<const char*> filed;   // block each reply was filed under; "" dropped, "?" dropped as unclear
    };
    // A matching echo wins: with 3 and 5 waiting, 05 goes to block 5. When one read is left it
    // takes the reply whatever the echo says, so 09 then goes to block 3. With two waiting and
    // neither echoed, the first reply is unclear and drops both, which leaves the second one
    // unasked.
    const Case cases[] = {
        {"echo matches", {"3"}, {"03"}, {"3"}},
        {"echo differs, one read waits", {"3"}, {"07"}, {"3"}},
        {"echo not a number", {"3"}, {"x "}, {"3"}},
        {"two reads: echo first, then the oldest", {"3", "5"}, {"05", "09"}, {"5", "3"}},
        {"two reads, neither echoed", {"3", "5"}, {"01", "01"}, {"?", ""}},
        {"none waits", {}, {"03"}, {""}},
        {"more replies than reads", {"4"}, {"08", "04"}, {"4", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g().Settings_Reads.clear();
        // Files of earlier cases have to go, because the number of CONTOFF files is counted below.
        for (int b = 1; b <= 9; ++b) QFile::remove(t.real(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\CONTOFF%1.TXT").arg(b)));
        // A waiting read of another kind never takes these replies.
        core::Record_Settings_Read(app(), core::reply::AlarmOnOff, {"01", "2", ""});
        for (const char* r : c.reads) core::Record_Settings_Read(app(), core::reply::ControlOnOff, {"01", r, ""});
        for (size_t i = 0; i < c.echoes.size(); ++i) {
            // The last character numbers the reply, 10000001 for the first and 10000002 for the
            // second, so the content of a file tells which reply wrote it.
            const QByteArray flags = QByteArray("1000000") + char('1' + i);
            receive("E101ON" + QByteArray(c.echoes[i]) + flags);
            const QString filed = QString::fromLatin1(c.filed[i]);
            if (filed.isEmpty() || filed == QLatin1String("?")) {
                EXPECT_EQ(g().Status_Msg, filed.isEmpty() ? kUnasked : kUnclear) << i;
                continue;
            }
            EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\CONTOFF") + filed + QStringLiteral(".TXT")),
                      flags + "\r\n")
                << i;
        }
        // The count catches a reply filed under a block that no check above looked at. Entries
        // that are empty or "?" stand for dropped replies and are left out.
        EXPECT_EQ(QDir(t.real(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01"))).entryList({QStringLiteral("CONTOFF*")}).size(),
                  static_cast<qsizetype>(std::count_if(c.filed.begin(), c.filed.end(),
                                                            [](const char* f) { return *f && *f != '?'; })));
        // The alarm read has to be waiting still. ASSERT stops the test before front() would be
        // called on an empty list.
        ASSERT_EQ(g().Settings_Reads.size(), 1u);
        EXPECT_EQ(g().Settings_Reads.front().reply, core::reply::AlarmOnOff);
    }
}

TEST_F(UnitReplies, TwoReadsInFlightEachGetTheirOwnAnswer) {
    core::Record_Settings_Read(app(), core::reply::LoadAlarmOrder, {"01", "3", ""});
    core::Record_Settings_Read(app(), core::reply::LoadAlarmOrder, {"01", "5", ""});
    // Both reads share one reply code, and the echoed block, 03 or 05, is what tells them apart.
    receive("E401LG03" + QByteArray("10000000").repeated(6));
    receive("E401LG05" + QByteArray("00000001").repeated(6));
    EXPECT_EQ(t.readRaw("C:\\ZRDAT\\ZR4\\GRP01\\LDAL_GRP3.TXT"), QByteArray("10000000\r\n").repeated(6));
    EXPECT_EQ(t.readRaw("C:\\ZRDAT\\ZR4\\GRP01\\LDAL_GRP5.TXT"), QByteArray("00000001\r\n").repeated(6));
}

TEST_F(UnitReplies, MalformedRepliesLeaveTheGoodFileAsItWas) {
    const QString path = QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\CONTROL5.TXT");
    const QByteArray good = fixture("CN.expected");
    const QByteArray cn = fixture("CN.body");
    struct Case {
        const char* name;
        QByteArray body;
    };
    // A whole reply has 72 characters, so left(71) loses the last one. The other cases replace one
    // character and keep the length, so the content alone has to get them rejected.
    const Case cases[] = {
        {"one character short", cn.left(71)},
        {"letter in a rate code", cn.left(20) + "x" + cn.mid(21)},
        {"quote in the body", cn.left(30) + "\"" + cn.mid(31)},
        {"CR in the body", cn.left(40) + "\r" + cn.mid(41)},
        {"LF in the body", cn.left(40) + "\n" + cn.mid(41)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The good file is put back for each case, so damage done by one cannot show up in the
        // next.
        t.writeRaw(path, good);
        // A read for this block waits in every case, so the reply cannot be dropped merely for
        // being unasked.
        core::Record_Settings_Read(app(), core::reply::ControlRates, {"01", "5", ""});
        receive(c.body);
        EXPECT_EQ(t.readRaw(path), good);
        EXPECT_EQ(g().Status_Msg, kBadReply);
        // The buffer is emptied after a rejected reply too, so its text cannot run into the next
        // one.
        EXPECT_TRUE(g().Rcv_Buf.isEmpty());
    }
}

TEST_F(UnitReplies, AFailedWriteIsNotReportedAsARead) {
    // Group 09's folder does not exist.
    core::Record_Settings_Read(app(), core::reply::ControlOnOff, {"09", "1", ""});
    receive("E101ON0111111111");
    EXPECT_FALSE(g().Status_Msg.isEmpty());
    // The message itself is left open; what counts is that there is one and that it does not claim
    // success.
    EXPECT_NE(g().Status_Msg, kReadDone);
}

TEST_F(UnitReplies, ChannelCountsReplaceMaxChOnlyWhenAllDigits) {
    auto& w = app().forms.show<Form28>();
    g().Max_Ch_Aircon = QStringLiteral("40");
    // Channel counts are taken without a recorded read, unlike the settings replies. The digits
    // are stored as one quoted line.
    receive("E101CH0102030405");
    EXPECT_EQ(t.readRaw(core::kMaxChFile), QByteArray("\"0102030405\"\r\n"));
    EXPECT_EQ(g().Status_Msg, kReadDone);
    // The counts in memory wait for the next Load_MAX_CH.
    EXPECT_EQ(g().Max_Ch_Aircon, QStringLiteral("40"));
    EXPECT_EQ(w.refreshed, std::vector<std::string>{"CH"});

    // In order: two digits short, the letter O in place of a zero, a blank in place of a digit,
    // and a quote that would end the quoted line early. The file from the good reply has to
    // survive all four.
    for (const QByteArray& body : {QByteArray("E101CH01020304"), QByteArray("E101CH01O2030405"),
                                   QByteArray("E101CH 102030405"), QByteArray("E101CH01020304\"5")}) {
        SCOPED_TRACE(body.toStdString());
        receive(body);
        EXPECT_EQ(t.readRaw(core::kMaxChFile), QByteArray("\"0102030405\"\r\n"));
        EXPECT_EQ(g().Status_Msg, kBadReply);
    }
}

TEST_F(UnitReplies, MeterRecordsAppendOnlyUnderATwoDigitNumber) {
    // The two digits after WM become part of the file name, here ZR1_07.TXT. A second record for
    // the same number is added after the first, and no read has to be waiting.
    receive("E401WM07ABCDEFGH12345678");
    receive("E401WM07abcdefgh87654321");
    EXPECT_EQ(t.readRaw("C:\\ZRDAT\\TEMP\\ZR1_07.TXT"), QByteArray("ABCDEFGH12345678\r\nabcdefgh87654321\r\n"));

    const QStringList before = QDir(t.real("C:\\ZRDAT\\TEMP")).entryList(QDir::Files);
    // The number goes into a path, so dots and a slash must not pass as digits. In the second case
    // the two characters are read as 7A, and in the last the number is good but the record has 8
    // characters instead of 16.
    for (const QByteArray& body : {QByteArray("E401WM..ABCDEFGH12345678"), QByteArray("E401WM7ABCDEFGH12345678"),
                                   QByteArray("E401WM/7ABCDEFGH12345678"), QByteArray("E401WM08ABCDEFGH")}) {
        SCOPED_TRACE(body.toStdString());
        receive(body);
        EXPECT_EQ(QDir(t.real("C:\\ZRDAT\\TEMP")).entryList(QDir::Files), before);
        EXPECT_EQ(g().Status_Msg, kBadReply);
    }
}

TEST_F(UnitReplies, HalfHourAndTemperatureReadOut) {
    auto& f = app().forms.show<core::Form1>();
    // The timer has to be running first, or finding it stopped after the EM reply would prove
    // nothing.
    f.Timer7.restart(3000);
    receive("E101EM47");
    EXPECT_EQ(g().EM_Value, 47);
    EXPECT_FALSE(f.Timer7.Enabled());

    // 0253 becomes 025.3, the four characters after it are skipped, and 45 is the percentage.
    receive("E101HM0253xxxx45");
    EXPECT_EQ(f.Label27.Caption(), QStringLiteral("025.3_℃   45_%"));
    // The stars are not digits, so the whole reply is ignored: 026.1 is not shown although the
    // temperature part is good.
    receive("E101HM0261xxxx**");
    EXPECT_EQ(f.Label27.Caption(), QStringLiteral("025.3_℃   45_%"));
}

TEST_F(UnitReplies, StatusRepliesGoToTheirDecodersOutsideTransportMode) {
    auto& f = app().forms.show<core::Form1>();
    for (const char* n : {"Rcv_E101_WT", "Rcv_E201_WP", "Rcv_E401_WS"}) spy(n);
    app().entries.set("Rcv_E101_WS", [this] {
        calls.push_back("Rcv_E101_WS:" + g().Rcv_Buf.toStdString());
        g().Koki_Total_W = 800;
    });
    g().Graph_Div = 2;

    receive("E101WS0110");
    EXPECT_EQ(f.Label26.Caption(), QStringLiteral("0.8_kw "));
    // 800 W: 8 in 0.1 kW, 8 x 0.85 / 2 + 70 = 73.4
    EXPECT_EQ(g().Aircon_Graph_Y, 73);
    receive("E101WT01+2501");
    receive("E201WP01000100020003");
    receive("E401WS0110");
    EXPECT_EQ(g().WS_Mode, QStringLiteral("10"));
    // Each code reaches its own entry, in the order received and with the whole body, head
    // included.
    EXPECT_EQ(calls, (std::vector<std::string>{"Rcv_E101_WS:E101WS0110", "Rcv_E101_WT:E101WT01+2501",
                                               "Rcv_E201_WP:E201WP01000100020003", "Rcv_E401_WS:E401WS0110"}));

    calls.clear();
    // ZZ in the place of the mode switches to transport mode. The caption and label change, but no
    // decoder is called, so the total of 800 stays.
    receive("E101WS01ZZ");
    EXPECT_EQ(g().WS_Mode, QStringLiteral("ZZ"));
    EXPECT_EQ(f.Label26.Caption(), QStringLiteral("搬送ﾓｰﾄﾞ"));
    EXPECT_EQ(f.Caption(), QStringLiteral("Zorv_Pradnex_搬送ﾓｰﾄﾞ"));
    receive("E401WS01ZZ");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(g().Koki_Total_W, 800);

    // A code with no decoder is dropped in silence, and the buffers are emptied as after any other
    // reply.
    receive("E101XX0000");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(g().Rcv_Buf.isEmpty());
    EXPECT_TRUE(g().Rcv_Code4.isEmpty());
}

TEST_F(UnitReplies, RegisterRepliesFillTheWindowThatAskedAndWriteNoFile) {
    auto& f9 = app().forms.show<Form9>();
    auto& f39 = app().forms.show<Form39>();
    auto& f47 = app().forms.show<Form47>();
    f9.shown = {"01", "2", ""};
    f39.shown = {"01", "3", ""};
    f47.shown = {"01", "4", ""};
    // All three reads wait at once. Each has its own reply code, so the answers cannot be mixed up
    // and could come in another order.
    for (auto [reply, at] : {std::pair{core::reply::ChannelRegister, f9.shown},
                             {core::reply::PowerSkip, f39.shown},
                             {core::reply::LoadSkip, f47.shown}})
        core::Record_Settings_Read(app(), reply, at);
    g().Status_Msg = "before";

    // Ten two-digit numbers fill column 7, then ten flags fill column 8, one row each. 00 is shown
    // as a plain 0, while 01 to 09 keep their leading zero.
    receive(
        "E101TC02"
        "00010203040506070809"
        "1000000001");
    EXPECT_EQ(f9.Label1.Caption(), QStringLiteral("読み込み完了　"));
    EXPECT_EQ(f9.MSFlexGrid1.TextMatrix(1, 7), QStringLiteral("0"));
    EXPECT_EQ(f9.MSFlexGrid1.TextMatrix(2, 7), QStringLiteral("01"));
    EXPECT_EQ(f9.MSFlexGrid1.TextMatrix(10, 7), QStringLiteral("09"));
    EXPECT_EQ(f9.MSFlexGrid1.TextMatrix(1, 8), QStringLiteral("1"));
    EXPECT_EQ(f9.MSFlexGrid1.TextMatrix(2, 8), QStringLiteral("0"));
    EXPECT_EQ(f9.MSFlexGrid1.TextMatrix(10, 8), QStringLiteral("1"));

    receive(
        "E201SK03"
        "1000000001");
    EXPECT_EQ(f39.Label1.Caption(), QStringLiteral("読み込み完了　"));
    EXPECT_EQ(f39.MSFlexGrid1.TextMatrix(1, 8), QStringLiteral("1"));
    EXPECT_EQ(f39.MSFlexGrid1.TextMatrix(5, 8), QStringLiteral("0"));
    EXPECT_EQ(f39.MSFlexGrid1.TextMatrix(10, 8), QStringLiteral("1"));

    // Eight flags go to rows 1 to 8 of column 6, so the second flag, a 1, shows in row 2.
    receive(
        "E401SK04"
        "01000010");
    EXPECT_EQ(f47.Label1.Caption(), QStringLiteral("読み込み完了"));
    EXPECT_EQ(f47.MSFlexGrid1.TextMatrix(2, 6), QStringLiteral("1"));
    EXPECT_EQ(f47.MSFlexGrid1.TextMatrix(8, 6), QStringLiteral("0"));
    // A register reports success on its own label and leaves the status line alone.
    EXPECT_EQ(g().Status_Msg, QStringLiteral("before"));

    // The operator turned the page before the answer came: the new page keeps its cells.
    core::Record_Settings_Read(app(), core::reply::LoadSkip, f47.shown);
    f47.shown = {"01", "5", ""};
    receive(
        "E401SK04"
        "11111111");
    // Row 1 still holds the 0 of the answer before; the late one would have made it 1.
    EXPECT_EQ(f47.MSFlexGrid1.TextMatrix(1, 6), QStringLiteral("0"));
    EXPECT_EQ(g().Status_Msg, kNotShown);
    EXPECT_TRUE(QDir(t.real("C:\\ZRDAT\\ZR4\\GRP01")).entryList(QDir::Files).isEmpty());
}

TEST_F(UnitReplies, TemperatureRangesGoToTheWindowThatAsked) {
    spy("Rcv_E101_TM");
    auto& w = app().forms.show<Form35>();
    w.shown = {"01", "7", ""};
    const QByteArray body = "E101TM07+253-050+301+100+280+125+260+150";
    // With no read recorded, the window being open on channel 07 is not enough for the reply to be
    // accepted.
    receive(body);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(g().Status_Msg, kUnasked);

    core::Record_Settings_Read(app(), core::reply::TempRanges, w.shown);
    receive(body);
    EXPECT_EQ(calls, std::vector<std::string>{"Rcv_E101_TM:" + body.toStdString()});
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  温度データ読み取り完了 "));

    // Answered after the operator picked another channel: nothing is filled or said done.
    core::Record_Settings_Read(app(), core::reply::TempRanges, w.shown);
    w.shown = {"01", "8", ""};
    receive(body);
    // Still the one call from the accepted reply, so the late answer never reached the decoder.
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(g().Status_Msg, kNotShown);
}

TEST_F(UnitReplies, TemperatureRangesWithABadFieldAreDropped) {
    spy("Rcv_E101_TM");
    auto& w = app().forms.show<Form35>();
    w.shown = {"01", "7", ""};
    // After the 8-character head come eight fields of a sign and three digits, 40 characters in
    // all. Signs therefore stand at offsets 8, 12, 16, 20 and so on up to 36.
    const QByteArray good = "E101TM07+253-050+301+100+280+125+260+150";
    struct Case {
        const char* name;
        QByteArray body;
    };
    // Offset 20 is the sign of the fourth field and offset 8 that of the first. Offset 38 is the
    // second digit of the last field, and left(39) cuts off its third. The blank case turns +253
    // into + 53, which a lenient number conversion could take for 53.
    const Case cases[] = {
        {"blank for a sign", good.left(20) + " " + good.mid(21)},
        {"digit for a sign", good.left(8) + "0" + good.mid(9)},
        {"letter among the digits", good.left(38) + "x" + good.mid(39)},
        {"blank among the digits", good.left(9) + " 53" + good.mid(12)},
        {"last field cut short", good.left(39)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::Record_Settings_Read(app(), core::reply::TempRanges, w.shown);
        receive(c.body);
        // One bad field drops the whole reply: the decoder is not called for the good fields
        // either.
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(g().Status_Msg, kBadReply);
    }
}

}  // namespace
