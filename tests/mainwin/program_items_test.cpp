// Download items, master commands, printer set-up and the sibling programs.
#include "mainwin/program_items.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "link/services.h"
#include "mainwin/menus.h"
#include "mainwin/menus_open.h"
#include "mainwin/services.h"
#include "menus_support.h"
#include "support/test_app.h"

namespace {

using menutest::standIn;
namespace cmd = mainwin::cmd;

class ProgramItemsTest : public testkit::AppTest {
protected:
    void SetUp() override {
        port = &mlink::Use_Memory_Port(app());
        menutest::registerStandIns(app());
        app().forms.show<core::Form1>();
        m = mainwin::menusOf(*app().form1());
        port->clearWritten();
    }
    core::Form1& f1() { return *app().form1(); }
    QString panel() { return f1().StatusBar1.Panel(2); }
    mlink::MemoryCommPort* port = nullptr;
    mainwin::Menus* m = nullptr;
};

TEST_F(ProgramItemsTest, DownloadItemsRefuseWhileADownloadOrJobRuns) {
    struct Busy {
        QString autoSeq;
        int dlState;
    };
    // Either sign of a running download is enough to refuse: a step name in Auto_Seq with Dl_State
    // 0, or Dl_State 1 with no step name.
    for (const Busy& b : {Busy{QStringLiteral("DM2"), 0}, Busy{QString(), 1}}) {
        for (ui::MenuItem* item :
             {&m->mnuDEMAND, &m->mnuDEMANDGET, &m->mnuAircon, &m->mnuGet_Power, &m->mnuGet_Temp_Data}) {
            SCOPED_TRACE(item->action()->objectName().toStdString());
            // The state is laid down again for every item, because a refused mnuDEMANDGET empties
            // Relay_Mode and the next item would otherwise start from that.
            g().Auto_Seq = b.autoSeq;
            g().Dl_State = b.dlState;
            g().Relay_Mode = QStringLiteral("1");
            app().forms.showByNumber(29);
            f1().StatusBar1.setPanel(2, QStringLiteral("before"));
            t.dialogs().prompts.clear();
            item->click();
            ASSERT_EQ(t.dialogs().prompts.size(), 1u);
            const core::Prompt& p = t.dialogs().prompts[0];
            EXPECT_EQ(p.text, QStringLiteral("ﾃﾞｰﾀ取得中"));
            EXPECT_EQ(p.title, QStringLiteral("ﾃﾞｰﾀ取得中"));
            EXPECT_EQ(p.buttons, core::Buttons::OK);
            EXPECT_EQ(p.icon, core::Icon::Warning);
            EXPECT_TRUE(app().forms.loaded(29));  // nothing closed
            EXPECT_EQ(panel(), QStringLiteral("before"));
            for (int n : {5, 13, 42}) EXPECT_FALSE(app().forms.loaded(n));
            // Only the repeater item drops the repeater switch when refused.
            EXPECT_EQ(g().Relay_Mode, item == &m->mnuDEMANDGET ? QString() : QStringLiteral("1"));
        }
    }
}

TEST_F(ProgramItemsTest, DemandItemsPrepareTheDemandDownloadWindow) {
    app().forms.showByNumber(29);
    g().Form_No = 99;
    g().Status_Msg = QStringLiteral("before");
    m->mnuDEMANDGET.click();
    auto* w = standIn(app(), 5);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(app().forms.loaded(29));
    EXPECT_EQ(panel(), QStringLiteral("ﾃﾞﾏﾝﾄﾞﾃﾞｰﾀの中継器経由再取得"));
    EXPECT_EQ(w->Caption(), QStringLiteral("ﾃﾞﾏﾝﾄﾞﾃﾞｰﾀの中継器経由再取得"));
    EXPECT_EQ(w->StatusBar1.Panel(2), QStringLiteral("デマンドデータの中継器経由再取得"));
    EXPECT_EQ(g().Relay_Mode, QStringLiteral("1"));
    // The demand items leave Form_No and Status_Msg alone, unlike the slave log items, which put
    // their window's number in Form_No.
    EXPECT_EQ(g().Form_No, 99);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("before"));
    // Opening the window only prepares the download; nothing may go to the master unit yet.
    EXPECT_TRUE(port->written().isEmpty());

    // The plain item finds the window still open: shown as it is.
    m->mnuDEMAND.click();
    EXPECT_EQ(standIn(app(), 5), w);
    // The same pointer and a load count of 1 show that the window was neither replaced nor loaded
    // again. Only the two status panels follow the second item; the caption and Relay_Mode remain
    // those of the repeater item.
    EXPECT_EQ(w->loads, 1);
    EXPECT_EQ(w->Caption(), QStringLiteral("ﾃﾞﾏﾝﾄﾞﾃﾞｰﾀの中継器経由再取得"));
    EXPECT_EQ(g().Relay_Mode, QStringLiteral("1"));
    EXPECT_EQ(w->StatusBar1.Panel(2), QStringLiteral("デマンドデータのダウンロード"));
    EXPECT_EQ(panel(), QStringLiteral("ﾃﾞﾏﾝﾄﾞﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞ"));
    EXPECT_TRUE(t.dialogs().prompts.empty());
}

// Two items share window 13 and differ by Temp_Mode, which is ON for temperature and empty for
// aircon. The caption, both panels and the mode must therefore be set on every click, not just
// when the window loads.
TEST_F(ProgramItemsTest, SlaveLogWindowTurnsBetweenTemperatureAndAirconWithoutReloading) {
    g().Form_No = 99;
    m->mnuGet_Temp_Data.click();
    auto* w = standIn(app(), 13);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->seen.formNo, 99);  // the code follows the window's load
    EXPECT_EQ(g().Form_No, 13);
    EXPECT_EQ(g().Temp_Mode, QStringLiteral("ON"));
    EXPECT_EQ(w->Caption(), QStringLiteral("温度データの取得"));
    EXPECT_EQ(w->StatusBar1.Panel(2), QStringLiteral("温度ﾃﾞｰﾀ のﾀﾞｳﾝﾛｰﾄﾞ"));
    EXPECT_EQ(panel(), QStringLiteral("温度ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞ"));

    m->mnuAircon.click();
    EXPECT_EQ(standIn(app(), 13), w);
    EXPECT_EQ(w->loads, 1);
    EXPECT_TRUE(g().Temp_Mode.isEmpty());
    EXPECT_EQ(w->Caption(), QStringLiteral("子機データ取得"));
    EXPECT_EQ(w->StatusBar1.Panel(2), QStringLiteral("子機制御ﾃﾞｰﾀ のﾀﾞｳﾝﾛｰﾄﾞ"));
    EXPECT_EQ(panel(), QStringLiteral("子機ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞ"));
    EXPECT_EQ(g().Form_No, 13);

    m->mnuGet_Power.click();
    auto* w42 = standIn(app(), 42);
    ASSERT_NE(w42, nullptr);
    EXPECT_EQ(g().Form_No, 42);
    EXPECT_EQ(w42->Caption(), QStringLiteral("電力計測データ取得"));
    EXPECT_EQ(w42->StatusBar1.Panel(2), QStringLiteral("電力計測ﾃﾞｰﾀ のﾀﾞｳﾝﾛｰﾄﾞ"));
    EXPECT_EQ(panel(), QStringLiteral("電力計測ﾃﾞｰﾀのﾀﾞｳﾝﾛｰﾄﾞ"));

    // Called directly, since a click on an unavailable item would not reach the command. Window 49
    // gets the same panel text as the aircon download, while the main window's panel has its own.
    cmd::mnuGet_Blower_log(app());  // stored unavailable; the command stands
    EXPECT_EQ(standIn(app(), 49)->StatusBar1.Panel(2), QStringLiteral("子機制御ﾃﾞｰﾀ のﾀﾞｳﾝﾛｰﾄﾞ"));
    EXPECT_EQ(panel(), QStringLiteral("一般負荷制御ﾃﾞｰﾀ取得"));
}

TEST_F(ProgramItemsTest, TransportModeStopsOnlyTheAirconAndTemperatureDownloads) {
    g().WS_Mode = QStringLiteral("ZZ");
    for (ui::MenuItem* item : {&m->mnuAircon, &m->mnuGet_Temp_Data}) {
        app().forms.showByNumber(29);
        f1().StatusBar1.setPanel(2, QStringLiteral("before"));
        item->click();
        // The open windows are closed before the mode is looked at, so 29 goes although no
        // download window follows. The stop is silent: no box appears and the panel keeps its
        // text.
        EXPECT_FALSE(app().forms.loaded(29));
        EXPECT_FALSE(app().forms.loaded(13));
        EXPECT_EQ(panel(), QStringLiteral("before"));
    }
    EXPECT_TRUE(t.dialogs().prompts.empty());
    // The same mode is still set here; the power and demand downloads do not depend on it.
    m->mnuGet_Power.click();
    EXPECT_TRUE(app().forms.loaded(42));
    m->mnuDEMAND.click();
    EXPECT_TRUE(app().forms.loaded(5));
}

// Both commands wipe data in the master unit, so the box has to default to Cancel and nothing may
// be sent before OK. Each command goes through four clicks: Cancel, no answer, OK, and OK with the
// port closed.
TEST_F(ProgramItemsTest, MasterCommandsGoOnTheWireOnlyAfterOk) {
    struct Cmd {
        ui::MenuItem* item;
        QString text, title;
        QByteArray frame;
    };
    // A frame is STX, two letters and ETX. The literals are split after \x02 because C and E are
    // hexadecimal digits and would otherwise be read as part of the escape.
    const Cmd cmds[] = {
        {&m->mnuReset_Log, QStringLiteral("親機ログデータを消去します。よろしいですか？"),
         QStringLiteral("親機ログの消去"),
         QByteArray("\x02"
                    "CL\x03")},
        {&m->mnuReset_Main, QStringLiteral("親機設定データを初期化します。よろしいですか？"),
         QStringLiteral("親機設定の初期化"),
         QByteArray("\x02"
                    "EP\x03")},
    };
    for (const Cmd& c : cmds) {
        SCOPED_TRACE(c.title.toStdString());
        app().forms.showByNumber(29);
        f1().StatusBar1.setPanel(2, QStringLiteral("before"));
        port->clearWritten();
        t.dialogs().prompts.clear();
        // One answer is queued for two clicks, so the second click finds the queue empty.
        t.dialogs().answers = {core::Answer::Cancel};
        c.item->click();
        ASSERT_EQ(t.dialogs().prompts.size(), 1u);
        EXPECT_EQ(t.dialogs().prompts[0].text, c.text);
        EXPECT_EQ(t.dialogs().prompts[0].title, c.title);
        EXPECT_EQ(t.dialogs().prompts[0].buttons, core::Buttons::OKCancel);
        EXPECT_EQ(t.dialogs().prompts[0].icon, core::Icon::Warning);
        EXPECT_TRUE(t.dialogs().prompts[0].defaultSecond);
        EXPECT_TRUE(port->written().isEmpty());
        // A box left without an answer takes Cancel, its default.
        c.item->click();
        EXPECT_TRUE(port->written().isEmpty());

        t.dialogs().answers = {core::Answer::OK};
        c.item->click();
        ASSERT_EQ(port->written().size(), 1);
        EXPECT_EQ(port->written()[0], c.frame);
        EXPECT_TRUE(app().forms.loaded(29));
        EXPECT_EQ(panel(), QStringLiteral("before"));

        // With the port closed the confirmed command sends nothing.
        port->clearWritten();
        port->setPortOpen(false);
        // The answer is OK again, which leaves the closed port as the only reason for sending
        // nothing.
        t.dialogs().answers = {core::Answer::OK};
        c.item->click();
        EXPECT_TRUE(port->written().isEmpty());
        // Reopened for the next command in the table, which expects its frame to be written.
        port->setPortOpen(true);
    }
}

TEST_F(ProgramItemsTest, PrinterSetUpShowsTheDialogAndClosesNothing) {
    app().forms.showByNumber(29);
    m->mnuPrint_set.click();
    EXPECT_EQ(t.dialogs().printerSetups, 1);
    EXPECT_TRUE(app().forms.loaded(29));
}

class SiblingProgramTest : public ProgramItemsTest {
protected:
    // A program that leaves a mark where the test can see it.
    QString makeProgram(const QString& logical, bool executable) {
        const QString path = t.real(logical);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The shell script writes its argument count to the mark file, so one file proves both
        // that the program ran and what it was given.
        f.write(QStringLiteral("#!/bin/sh\necho \"$#\" > '%1'\n").arg(mark()).toUtf8());
        f.close();
        // Without the execute permission the file exists but cannot be started, which is the case
        // the failure test needs.
        QFile::setPermissions(path, executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                               : QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }
    QString mark() { return t.root() + QStringLiteral("/started.txt"); }
    // The program runs as a separate process, so the mark is polled every 20 ms for up to 5
    // seconds. The size is checked as well, because the shell creates the file before echo has
    // written to it.
    bool waitForMark() {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000) {
            if (QFile::exists(mark()) && QFileInfo(mark()).size() > 0) return true;
            QThread::msleep(20);
        }
        return false;
    }
};

TEST_F(SiblingProgramTest, InstalledProgramIsStartedWithoutArguments) {
    makeProgram(cmd::kDemandViewer, true);
    app().forms.showByNumber(29);
    f1().StatusBar1.setPanel(2, QStringLiteral("before"));
    cmd::mnuDmandView(app());
    EXPECT_FALSE(app().forms.loaded(29));
    ASSERT_TRUE(waitForMark());
    QFile f(mark());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().trimmed(), QByteArray("0"));
    EXPECT_EQ(panel(), QStringLiteral("before"));
}

TEST_F(SiblingProgramTest, MissingProgramOrFolderOfThatNameIsLeftAlone) {
    g().Status_Msg = QStringLiteral("before");
    cmd::mnuZorvdatViiew(app());
    // A check for mere existence would take this folder for the program and try to start it. Both
    // commands must return without a box or a message.
    QDir().mkpath(t.real(cmd::kPowerViewer));  // a folder named like the program
    cmd::mnuPwr_Trend(app());
    EXPECT_EQ(g().Status_Msg, QStringLiteral("before"));
    EXPECT_TRUE(t.dialogs().prompts.empty());
    EXPECT_FALSE(QFile::exists(mark()));
}

TEST_F(SiblingProgramTest, ProgramThatCannotStartIsReportedNotCrashed) {
    makeProgram(cmd::kAirconViewer, false);
    cmd::mnuZorvdatViiew(app());
    // Status_Msg carries two leading spaces that the panel text does not have, so the two are
    // compared separately.
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  Mirsola.exe を起動できません"));
    EXPECT_EQ(panel(), QStringLiteral("Mirsola.exe を起動できません"));
    // A script that had started after all would need a moment to leave its mark; checking at once
    // could miss it.
    QThread::msleep(100);
    EXPECT_FALSE(QFile::exists(mark()));
}

TEST_F(SiblingProgramTest, AnalysisMenuIsUnreachableSoItsItemsStartNothing) {
    // The program is installed and executable, and calling its command directly does start it, so
    // nothing but the menu can hold it back here.
    makeProgram(cmd::kDemandViewer, true);
    m->mnuDmandView.click();
    QThread::msleep(200);
    EXPECT_FALSE(QFile::exists(mark()));
}

}  // namespace
