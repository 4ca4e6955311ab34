// The slave parameter read-back against the simulated master unit: a read
// whose answer was lost stops none of the reads after it. Late answers over
// a real line: tests/e2e/slave_read_back_e2e_test.cpp.
#include <gtest/gtest.h>

#include "settings_ac/slave_param_form32.h"
#include "sim/services.h"
#include "sim/unit_settings.h"
#include "support/settings_windows.h"

namespace {

using settings_ac::Form32;

class SlaveReadBackSim : public testkit::SettingsWindowTest {
protected:
    void SetUp() override {
        SettingsWindowTest::SetUp();
        sim::installAll(sim);
        sim::attach(*port, sim);
        // The first start times the slaves keep (command 1, halved on the line).
        sim.store[sim::unitSettingsKey("E101", "XA1", "05")] = "0015";
        sim.store[sim::unitSettingsKey("E101", "XA1", "06")] = "0020";
    }
    void read(Form32& w, int ch) {
        w.List2.setListIndex(ch - 1);
        w.Command2.click();
    }
    sim::MasterSim sim;
};

TEST_F(SlaveReadBackSim, AReadWhoseAnswerWasLostStopsNoReadPastItsTime) {
    auto* w = openWindow<Form32>("mnuKoki_Setting");
    ASSERT_NE(w, nullptr);
    sim.faults.silent = true;
    read(*w, 5);
    sim.advance(1000);
    sim.faults.silent = false;
    // Given up, and past the time its answer may still come in.
    t.advance(20000);

    read(*w, 6);
    sim.advance(100);
    EXPECT_EQ(g().Status_Msg, QStringLiteral("  読み取り完了"));
    EXPECT_EQ(w->box(8).Text(), QStringLiteral("0040"));
    read(*w, 5);
    sim.advance(100);
    EXPECT_EQ(w->box(8).Text(), QStringLiteral("0030"));
    EXPECT_TRUE(g().Slave_Reads.empty());
}

}  // namespace
