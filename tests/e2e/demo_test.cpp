// The demo: the console against the in-process simulator over a real pty,
// on the wall clock, as a newcomer sees it.
#include "app/demo.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QTest>

#include "app/wiring.h"
#include "core/services.h"
#include "link/services.h"
#include "mainwin/menus.h"
#include "settings_ac/channel_register_form9.h"
#include "settings_ac/control_onoff_window.h"
#include "settings_other/channel_count_window.h"
#include "settings_other/power_register_window.h"
#include "sim/services.h"
#include "support/test_app.h"

namespace {

// The console on the demo's root and line, as `pradnex --demo` starts it.
class DemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        QString why;
        ASSERT_TRUE(demo.start(&why)) << why.toStdString();
        core::AppOptions opt;
        opt.root = demo.root();
        opt.scriptedDialogs = true;
        opt.portDevices[app::Demo::Port] = demo.device();
        a = std::make_unique<core::App>(opt);
        app::wire(*a);
        a->forms.show<core::Form1>();
        ASSERT_TRUE(a->port && a->port->PortOpen());
        menus = mainwin::menusOf(*a->form1());
    }
    // Opens a window by its menu item, or by a toolbar button given as "Toolbar1:<n>".
    template <class T>
    T& open(const char* item) {
        const QString name = QString::fromLatin1(item);
        if (name.startsWith(QLatin1String("Toolbar1:")))
            menus->Toolbar1.click(name.mid(9).toInt());
        else
            menus->item(name)->click();
        return *a->forms.find<T>();
    }
    QString real(const QString& path) { return a->files.map(path).value_or(QString()); }
    QByteArray file(const QString& path) {
        QFile f(real(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Column `col` of rows 1 to `rows`.
    static QStringList column(ui::Grid& grid, int col, int rows) {
        QStringList out;
        for (int r = 1; r <= rows; ++r) out << grid.TextMatrix(r, col);
        return out;
    }
    // Presses a read button and waits for the answer's status text.
    bool readBack(ui::CommandButton& read, const std::function<QString()>& status, const QString& done) {
        a->g.Status_Msg.clear();
        read.click();
        return testkit::waitFor([&] { return status() == done; }, 5000);
    }

    app::Demo demo;
    std::unique_ptr<core::App> a;
    mainwin::Menus* menus = nullptr;
};

TEST_F(DemoTest, LiveConsoleWithinOneDemandRequest) {
    core::App& a = *this->a;
    auto& f = *a.form1();

    // Seeded names and choices are in place before anything arrives.
    EXPECT_EQ(a.g.Form19.cell(3, core::Aircon_Channel_Record::Name), QStringLiteral("空調03号機"));
    EXPECT_EQ(f.Label35.Caption(), QStringLiteral("Total"));
    EXPECT_EQ(a.g.Graph_Div, 20);
    ASSERT_TRUE(a.port && a.port->PortOpen());

    // The first "GTDM" goes out after 10 s; its "D" frame brings the link up.
    QDeadlineTimer deadline(16000);
    while (f.StatusBar1.Panel(6) != QStringLiteral("通信中") && !deadline.hasExpired()) QTest::qWait(100);
    EXPECT_EQ(f.StatusBar1.Panel(6), QStringLiteral("通信中"));
    EXPECT_NE(f.Label17.Caption(), QStringLiteral("0000.0_kw"));
    bool polled = false;
    for (const auto& r : demo.master().requests()) polled = polled || r.body.startsWith("E101RS");
    EXPECT_TRUE(polled);
    testkit::snap(f.widget(), QStringLiteral("demo_form1"));
}

// What the demo's root shows and what its master unit holds are one: each
// settings read comes back as the root already has it, and a write then a
// read comes back as written.
TEST_F(DemoTest, SettingsReadsShowWhatTheRootHolds) {
    const QString maxCh = QStringLiteral("C:\\ZRDAT\\BASE\\MAX_CH.TXT");
    const QByteArray counts = file(maxCh);
    ASSERT_EQ(counts, "\"2510201600\"\r\n");
    auto& f28 = open<settings_other::Form28>("mnuset_Maxch");
    ASSERT_TRUE(readBack(
        f28.Command2, [&] { return a->g.Status_Msg; }, QStringLiteral("  読み取り完了")));
    EXPECT_EQ(file(maxCh), counts);
    EXPECT_EQ((QStringList{f28.Text1.Text(), f28.Text2.Text(), f28.Text3.Text(), f28.Text4.Text(), f28.Text5.Text()}),
              (QStringList{"25", "10", "20", "16", "00"}));
    testkit::snap(f28.widget(), QStringLiteral("demo_form28"));

    // Control is on for every channel there is: 25 of block 4's first row.
    auto& f20 = open<settings_ac::Form20>("Toolbar1:2");
    for (int block : {1, 4}) {
        SCOPED_TRACE(block);
        f20.Combo1.setListIndex(block - 1);
        const QStringList shown = column(f20.MSFlexGrid1, 2, 8);
        const QString path = QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\CONTOFF%1.TXT").arg(block);
        const QByteArray before = file(path);
        EXPECT_EQ(before, block == 1 ? "11111111\r\n" : "10000000\r\n");
        ASSERT_TRUE(readBack(
            f20.Command2, [&] { return a->g.Status_Msg; }, QStringLiteral("  読み取り完了")));
        EXPECT_EQ(file(path), before);
        EXPECT_EQ(column(f20.MSFlexGrid1, 2, 8), shown);
        EXPECT_EQ(shown.count(QStringLiteral("ＯＮ")), block == 1 ? 8 : 1);
        testkit::snap(f20.widget(), QStringLiteral("demo_form20_%1").arg(block));
    }

    // Control numbers and SKIP flags of the register's first page.
    auto& f9 = open<settings_ac::Form9>("mnuZR1_Ch");
    const QStringList numbers = column(f9.MSFlexGrid1, 7, 10), skips = column(f9.MSFlexGrid1, 8, 10);
    EXPECT_EQ(numbers.first(), QStringLiteral("01"));
    ASSERT_TRUE(readBack(
        f9.Command2, [&] { return f9.Label1.Caption(); }, QStringLiteral("読み込み完了　")));
    EXPECT_EQ(column(f9.MSFlexGrid1, 7, 10), numbers);
    EXPECT_EQ(column(f9.MSFlexGrid1, 8, 10), skips);
    testkit::snap(f9.widget(), QStringLiteral("demo_form9"));

    auto& f39 = open<settings_other::Form39>("mnuZR2_CH");
    const QStringList meterSkips = column(f39.MSFlexGrid1, 8, 10);
    ASSERT_TRUE(readBack(
        f39.Command2, [&] { return f39.Label1.Caption(); }, QStringLiteral("読み込み完了　")));
    EXPECT_EQ(column(f39.MSFlexGrid1, 8, 10), meterSkips);
    testkit::snap(f39.widget(), QStringLiteral("demo_form39"));
}

TEST_F(DemoTest, SettingsWriteThenReadComesBack) {
    const QString path = QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\CONTOFF1.TXT");
    auto& f20 = open<settings_ac::Form20>("Toolbar1:2");
    f20.MSFlexGrid1.setTextMatrix(2, 2, QStringLiteral("ＯＦＦ"));
    f20.MSFlexGrid1.setTextMatrix(7, 2, QStringLiteral("ＯＦＦ"));
    f20.Command1.click();
    ASSERT_TRUE(testkit::waitFor([&] { return a->g.Status_Msg == QStringLiteral("  書き込み完了"); }, 5000));
    ASSERT_TRUE(QFile::remove(real(path)));
    ASSERT_TRUE(readBack(
        f20.Command2, [&] { return a->g.Status_Msg; }, QStringLiteral("  読み取り完了")));
    EXPECT_EQ(file(path), "10111101\r\n");
    EXPECT_EQ(f20.MSFlexGrid1.TextMatrix(2, 2), QStringLiteral("ＯＦＦ"));
    EXPECT_EQ(f20.MSFlexGrid1.TextMatrix(3, 2), QStringLiteral("ＯＮ"));
}

}  // namespace
