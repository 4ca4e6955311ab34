// The master unit's "AK" names no window: it answers the acknowledged frame
// that left last, so only the window that sent that frame may show it. A
// register whose own "AK" was lost never takes another window's.
#include <gtest/gtest.h>

#include <functional>

#include "mainwin/link_setup_form3.h"
#include "settings_other/master_clock_window.h"
#include "settings_other/services.h"
#include "sim/services.h"
#include "support/settings_windows.h"

namespace {

using settings_other::Form39;

const QString kWriting = QStringLiteral(" 書き込み中");
const QString kWritten = QStringLiteral("書き込み完了");

class WriteAcknowledgementTest : public testkit::SettingsWindowTest {
protected:
    void SetUp() override {
        SettingsWindowTest::SetUp();
        QDir(t.root()).mkpath(QStringLiteral("GRP01/ZR2/CHNAME"));
        sim::installAll(sim);
        sim::attach(*port, sim);
    }
    QByteArray lastRequest() { return sim.requests().empty() ? QByteArray() : sim.requests().back().body; }
    sim::MasterSim sim;
};

TEST_F(WriteAcknowledgementTest, ARegisterWhoseAnswerWasLostNeverShowsAnotherWindowsAnswer) {
    struct Case {
        const char* item;             // the other window's menu item
        std::function<void()> write;  // its write button
        QByteArray frame;             // how its write begins on the line
        std::function<QString()> itsOwnText;
    };
    const Case cases[] = {
        {"mnuSet_Timer", [this] { app().forms.find<settings_other::Form34>()->Command1.click(); }, "JGOY",
         [this] { return g().Status_Msg; }},
        {"mnuCom",
         [this] {
             auto* w = app().forms.find<mainwin::Form3>();
             w->List4.setListIndex(0);
             w->List2.setListIndex(1);
             w->List3.setListIndex(1);
             w->Command1.click();
         },
         "BRTE1W0101", [this] { return app().forms.find<mainwin::Form3>()->StatusBar1.Panel(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Form39& reg = *openWindow<Form39>("mnuZR2_CH");
        sim.faults.silent = true;
        reg.Command3.click();
        sim.advance(100);
        ASSERT_TRUE(lastRequest().startsWith("E201SKPW"));
        sim.faults.silent = false;

        choose(c.item);
        ASSERT_TRUE(app().forms.loaded<Form39>());
        c.write();
        sim.advance(100);
        ASSERT_TRUE(lastRequest().startsWith(c.frame)) << lastRequest().constData();
        EXPECT_EQ(c.itsOwnText(), QStringLiteral("  書き込み完了"));
        EXPECT_EQ(reg.Label1.Caption(), kWriting);

        // The register's next write is answered in the register.
        reg.Command3.click();
        sim.advance(100);
        EXPECT_EQ(reg.Label1.Caption(), kWritten);
        app().forms.unload<Form39>();
    }
}

}  // namespace
