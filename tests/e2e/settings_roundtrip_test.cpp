// Settings windows against the simulated master unit over a pty: what a
// window writes, the master unit keeps; with the local file gone, a read
// brings the same bytes back.
#include <gtest/gtest.h>

#include <QFile>

#include "mainwin/menus.h"
#include "settings_ac/services.h"
#include "settings_other/services.h"
#include "support/pty_sim.h"

namespace {

using testkit::waitFor;

const QString kWritten = QStringLiteral("  書き込み完了");

class SettingsRoundTrip : public testkit::PtySimTest {
protected:
    void SetUp() override {
        PtySimTest::SetUp();
        if (HasFatalFailure()) return;
        QDir(t.root()).mkpath(QStringLiteral("ZRDAT/ZR1/GRP01"));
        app().forms.show<core::Form1>();
        ASSERT_TRUE(app().port->PortOpen());
    }
    template <class T>
    T& open(const char* item) {
        mainwin::menusOf(*app().form1())->item(QString::fromLatin1(item))->click();
        return *app().forms.find<T>();
    }
    // Writes with the window's button, removes the local copy, reads it back.
    void roundTrip(ui::CommandButton& write, ui::CommandButton& read, const QString& file) {
        write.click();
        ASSERT_TRUE(waitFor([&] { return g().Status_Msg == kWritten; }));
        const QByteArray stored = t.readRaw(file);
        ASSERT_FALSE(stored.isEmpty());
        ASSERT_TRUE(QFile::remove(t.real(file)));
        read.click();
        ASSERT_TRUE(waitFor([&] { return !t.readRaw(file).isEmpty(); }));
        EXPECT_EQ(t.readRaw(file), stored);
    }
};

TEST_F(SettingsRoundTrip, AlarmOrderBlock3) {
    auto& w = open<settings_ac::Form16>("mnuKeihou_Grp");
    w.Combo1.setListIndex(2);
    w.MSFlexGrid1.select(1, 2, 8, 7);
    w.Command5.click();
    // A diagonal and one whole stage on, so that every line differs.
    for (int r = 1; r <= 6; ++r) w.MSFlexGrid1.setTextMatrix(r, r + 1, settings_ac::kOnWide);
    for (int r = 1; r <= 8; ++r) w.MSFlexGrid1.setTextMatrix(r, 7, settings_ac::kOnWide);
    roundTrip(w.Command1, w.Command2, QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\ALRM_GRP3.TXT"));
    EXPECT_EQ(t.readRaw(QStringLiteral("C:\\ZRDAT\\ZR1\\GRP01\\ALRM_GRP3.TXT")),
              "10000000\r\n01000000\r\n00100000\r\n00010000\r\n00001000\r\n11111111\r\n");
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(3, 4), settings_ac::kOnWide);
}

TEST_F(SettingsRoundTrip, AlarmConditionsKeepTheConsolesOwnSwitch) {
    const QString moku = QStringLiteral("C:\\ZRDAT\\BASE\\MOKUPWR.TXT");
    t.writeRaw(moku, "\"00100002000030010101000OFFON \"\r\n");
    auto& w = open<settings_other::Form2>("mnuKeihou");
    w.Text8.setText(QStringLiteral("480"));
    w.Text2.setText(QStringLiteral("520"));
    w.Text3.setText(QStringLiteral("610"));
    w.Text7.setText(QStringLiteral("29"));
    w.Command3.click();  // LAN mode on
    roundTrip(w.Command1, w.Command2, moku);
    EXPECT_EQ(t.readRaw(moku), "\"00480005200061010101029ON ON \"\r\n");
}

TEST_F(SettingsRoundTrip, ChannelCounts) {
    const QString maxCh = QStringLiteral("C:\\ZRDAT\\BASE\\MAX_CH.TXT");
    auto& w = open<settings_other::Form28>("mnuset_Maxch");
    const char* counts[] = {"24", "3", "12", "0", "7"};
    ui::TextBox* boxes[] = {&w.Text1, &w.Text2, &w.Text3, &w.Text4, &w.Text5};
    for (int i = 0; i < 5; ++i) boxes[i]->setText(QString::fromLatin1(counts[i]));
    roundTrip(w.Command1, w.Command2, maxCh);
    EXPECT_EQ(t.readRaw(maxCh), "\"2403120007\"\r\n");
    EXPECT_EQ(w.Text2.Text(), QStringLiteral("03"));
}

}  // namespace
