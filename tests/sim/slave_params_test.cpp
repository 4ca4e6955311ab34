// The slaves' operating parameters in the simulated master unit.
#include "sim/slave_params.h"

#include "sim_line.h"

namespace {

class SlaveParamsSim : public simtest::SimLineTest {
protected:
    void SetUp() override { sim::installAll(s); }
};

// Each value goes in by its own request, and the XA7 read gathers them into one reply of 51
// digits: 32 for eight four-digit values, 4 for the percent pair, 15 for the rest. The length is
// the same before and after the writes, so an unwritten value must still fill its place with
// zeros.
TEST_F(SlaveParamsSim, WritesAreKeptPerUnitAndSlaveAndReadBackInPlace) {
    EXPECT_EQ(ask("E101XA7"
                  "05"),
              sim::frame("FNHN" + QByteArray(32, '0') + "0000" + QByteArray(15, '0')));

    EXPECT_EQ(ask("E101XA1"
                  "05"
                  "0015"),
              sim::frame("HNOK"));
    EXPECT_EQ(ask("E101XA2"
                  "05"
                  "0120"),
              sim::frame("HNOK"));
    EXPECT_EQ(ask("E101XAA"
                  "05"
                  "0500"),
              sim::frame("HNOK"));
    EXPECT_EQ(ask("E101XAD"
                  "05"
                  "0007"),
              sim::frame("HNOK"));
    EXPECT_EQ(ask("E101XAE"
                  "05"
                  "1"),
              sim::frame("HNOK"));
    EXPECT_EQ(ask("E102XA3"
                  "05"
                  "0444"),
              sim::frame("HNOK"));  // another group
    EXPECT_EQ(s.command("percent 45 90"), QString());
    // The 05 after 4590 is not the slave number echoed: that place held 00 for this same slave
    // before the writes. The third value stays 0000 because 0444 went to E102.
    EXPECT_EQ(ask("E101XA7"
                  "05"),
              sim::frame("FNHN"
                         "0015"
                         "0120"
                         "0000"
                         "0000"
                         "0000"
                         "0000"
                         "0000"
                         "0000"
                         "4590"
                         "05"
                         "0000"
                         "0000"
                         "0007"
                         "1"));
    // Offset 5 skips the STX and FNHN, so these are the eight digits where slave 05 now has 0015
    // and 0120.
    EXPECT_EQ(ask("E101XA7"
                  "06")
                  .mid(5, 8),
              QByteArray("00000000"));
    EXPECT_EQ(sim::slaveParam(s, "E102", '3', "05"), QByteArray("0444"));
    // An unwritten value is empty here, although the XA7 reply shows it as 0000.
    EXPECT_EQ(sim::slaveParam(s, "E101", '3', "05"), QByteArray());
}

TEST_F(SlaveParamsSim, AValueThatIsNotAllDigitsIsRefusedAndNotKept) {
    // "ab12" and "00.5" have the accepted length of four, so a length check alone would pass them;
    // the empty value holds no wrong character, so it needs refusing in its own right.
    for (const QByteArray& bad : {QByteArray("ab12"), QByteArray(""), QByteArray("00.5")})
        EXPECT_EQ(ask("E101XA3"
                      "05" +
                      bad),
                  sim::frame("HNNG"))
            << bad.constData();
    EXPECT_EQ(sim::slaveParam(s, "E101", '3', "05"), QByteArray());
    EXPECT_EQ(ask("E401XA4"
                  "12"
                  "0005"),
              sim::frame("HNOK"));
    EXPECT_EQ(sim::slaveParam(s, "E401", '4', "12"), QByteArray("0005"));
    // An accepted command returns an empty string, so text here means that the one-digit percent
    // was refused.
    EXPECT_FALSE(s.command("percent 4 90").isEmpty());
}

}  // namespace
