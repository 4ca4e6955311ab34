// Make_Dir, Kill_File, Read_Grp_Ini and the closing of the secondary windows.
#include <gtest/gtest.h>

#include "support/test_app.h"

namespace {

// Tests file and window helpers that work through shared state. A path is put in Dir_Path or
// Kill_Path, the helper runs with the app, and the disk or Status_Msg shows the outcome. Closing
// windows is judged by which ones stay loaded and by what is left in g().
class FileHelpersTest : public testkit::AppTest {};

TEST_F(FileHelpersTest, MakeDirOneLevelAndNothingOverAFile) {
    g().Dir_Path = QStringLiteral("C:\\GRP01\\ZR1\\Y2024");
    core::Make_Dir(app());
    EXPECT_FALSE(app().files.exists(g().Dir_Path));  // parents missing: the caller's failure
    EXPECT_EQ(g().Status_Msg.contains(QStringLiteral("Y2024")), true);  // and it is reported
    // Parent before child, because one call makes one level at most.
    for (const char* d : {"C:\\GRP01", "C:\\GRP01\\ZR1", "C:\\GRP01\\ZR1\\Y2024"}) {
        g().Dir_Path = QString::fromLatin1(d);
        core::Make_Dir(app());
        EXPECT_TRUE(app().files.isDir(g().Dir_Path)) << d;
    }
    // A plain file already holds the name, so no directory may appear and its one byte must
    // survive.
    t.writeRaw(QStringLiteral("C:\\GRP01\\PLAIN"), "x");
    g().Dir_Path = QStringLiteral("C:\\GRP01\\PLAIN");
    core::Make_Dir(app());
    EXPECT_FALSE(app().files.isDir(g().Dir_Path));
    EXPECT_EQ(t.readRaw(g().Dir_Path), QByteArray("x"));
}

TEST_F(FileHelpersTest, KillFileDeletesWhenPresentAndKeepsThePath) {
    t.writeRaw(QStringLiteral("C:\\ZRDAT\\LOGDAY.TXT"), "2024/04/01\r\n");
    g().Kill_Path = QStringLiteral("C:\\ZRDAT\\LOGDAY.TXT");
    core::Kill_File(app());
    EXPECT_FALSE(app().files.exists(g().Kill_Path));
    core::Kill_File(app());  // missing: nothing
    EXPECT_EQ(g().Kill_Path, QStringLiteral("C:\\ZRDAT\\LOGDAY.TXT"));
    // A missing file is no failure here, so no message is left.
    EXPECT_EQ(g().Status_Msg, QString());
}

TEST_F(FileHelpersTest, ReadGrpIniKeepsNothing) {
    // Runs before the test has written the ini. The second call finds one, and neither the file
    // nor Grp_No may change.
    core::Read_Grp_Ini(app());
    t.writeRaw(QStringLiteral("C:\\GRP01\\Dorvi.ini"), "[A]\r\nx=1\r\n");
    const QString before = g().Grp_No;
    core::Read_Grp_Ini(app());
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\GRP01\\Dorvi.ini")), QByteArray("[A]\r\nx=1\r\n"));
    EXPECT_EQ(g().Grp_No, before);
}

// Two stand-in windows: one in the list of secondary windows, one not.
class Listed : public ui::Window {
public:
    static constexpr int Number = 16;
    explicit Listed(core::App& a) : ui::Window(Number, QStringLiteral("警報順序設定")), app(a) {}
    // Leaves a mark in Form_No by which the test can tell that the unload handler ran.
    void Form_Unload() override { app.g.Form_No = 1; }
    core::App& app;
};
class Kept : public ui::Window {
public:
    static constexpr int Number = 12;
    explicit Kept(core::App&) : ui::Window(Number, QStringLiteral("空調機動作状態")) {}
};

TEST_F(FileHelpersTest, CloseSubFormsUnloadsListedWindowsOnly) {
    core::Close_Sub_Forms(app());  // none open: nothing
    app().forms.show<Listed>();
    app().forms.show<Kept>();
    app().forms.show<core::Form1>();
    // Set after the windows are shown, so the 1 found later comes from the unload of Listed.
    g().Form_No = 16;
    g().Form36[0] = QStringLiteral("0123");
    g().Form36[79] = QStringLiteral("0456");
    core::Close_Sub_Forms(app());
    EXPECT_FALSE(app().forms.loaded<Listed>());
    EXPECT_TRUE(app().forms.loaded<Kept>());
    EXPECT_TRUE(app().forms.loaded<core::Form1>());
    EXPECT_EQ(g().Form_No, 1);  // the window's own unload ran
    EXPECT_EQ(g().Form36[0], QString());  // the temperature store went with them
    EXPECT_EQ(g().Form36[79], QString());
}

TEST_F(FileHelpersTest, FailedWriteShowsOnTheMainStatusBar) {
    // Shown before the write, since the failure text is looked for in its status bar.
    auto& f = app().forms.show<core::Form1>();
    // Forces the next write to fail, which the caller learns from the false return and the user
    // from a panel naming the file.
    app().files.failNextWrite();
    EXPECT_FALSE(app().files.writeRecord(core::kMaxChFile, QStringLiteral("1000000000")));
    EXPECT_TRUE(f.StatusBar1.Panel(2).contains(QStringLiteral("MAX_CH.TXT")));
    EXPECT_TRUE(g().Status_Msg.contains(QStringLiteral("MAX_CH.TXT")));
}

}  // namespace
