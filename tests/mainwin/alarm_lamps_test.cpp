// The alarm lamps as "D" and "A" frames set them, and their blinking.
#include <gtest/gtest.h>

#include "live_demand_frames.h"

namespace {

using demandtest::DFrame;

const QColor kOff(200, 255, 200), kOn(254, 255, 0), kLimit1(255, 100, 0);

class AlarmLampsTest : public demandtest::DemandTest {
protected:
    core::Form1* f = nullptr;
    void SetUp() override { f = &start(); }
    void alarm(const char* code, const char* level) {
        DFrame d;
        d.code = QString::fromLatin1(code);
        d.level = QString::fromLatin1(level);
        receive(d);
    }
    // Colours of caution, warning and limit, and which blink timers run ("CWL" for all).
    QString state() const {
        const auto c = [](const ui::Label& l) {
            if (l.BackColor() == kOff) return QStringLiteral("off");
            if (l.BackColor() == kOn) return QStringLiteral("on");
            return l.BackColor().name();
        };
        QString timers;
        if (f->Timer1.Enabled()) timers += u'C';
        if (f->Timer2.Enabled()) timers += u'W';
        if (f->Timer6.Enabled()) timers += u'L';
        return c(f->Label6) + u' ' + c(f->Label8) + u' ' + c(f->Label10) + u' ' + timers;
    }
};

TEST_F(AlarmLampsTest, CodeThenLevel) {
    const struct {
        const char* before;  // code/level of a frame before, or null
        const char *code, *level, *after;
    } cases[] = {
        {nullptr, "A1", "1", "on off off C"},
        {nullptr, "A2", "0", "off off off "},       // lit by the code, put out by the level
        {nullptr, "zz", "3", "off off #ff6400 L"},  // all out, then the limit lamp
        {"A1", "zz", "2", "off on off W"},          // the level moves the alarm to warning
        {"A1", "E1", "9", "off off off "},
        {"A3", "E3", "1", "on off off C"},
        {"A2", "Q7", "5", "off on off W"},  // unknown code and level change nothing
        {"A1", "a1", "x", "on off off C"},  // compared exactly, case included
    };
    for (const auto& c : cases) {
        alarm("zz", "0");
        if (c.before) alarm(c.before, "9");
        alarm(c.code, c.level);
        EXPECT_EQ(state(), QString::fromLatin1(c.after)) << c.code << "/" << c.level;
    }
}

TEST_F(AlarmLampsTest, RepeatedAlarmKeepsBlinkingUndisturbed) {
    alarm("A1", "1");
    EXPECT_EQ(state(), QStringLiteral("on off off C"));
    t.advance(1000);
    EXPECT_EQ(state(), QStringLiteral("off off off C"));
    for (int i = 0; i < 9; ++i) {
        t.advance(400);
        alarm("A1", "1");
    }
    // 4600 ms: the blinking went on in its own rhythm, a tick every second.
    EXPECT_EQ(f->Timer1.tickCount(), 4);
    EXPECT_EQ(state(), QStringLiteral("on off off C"));
}

TEST_F(AlarmLampsTest, ClearAndRelightRestartsFromYellow) {
    alarm("A1", "1");
    t.advance(1000);
    ASSERT_EQ(f->Label6.BackColor(), kOff);
    t.advance(500);
    alarm("E1", "1");
    EXPECT_EQ(state(), QStringLiteral("on off off C"));
    t.advance(999);
    EXPECT_EQ(f->Label6.BackColor(), kOn);  // a full second from the relight
    t.advance(1);
    EXPECT_EQ(f->Label6.BackColor(), kOff);
}

TEST_F(AlarmLampsTest, LimitLampStepsThroughItsShades) {
    alarm("A3", "3");
    QStringList seen;
    for (int i = 0; i < 11; ++i) {
        seen << f->Label10.BackColor().name();
        t.advance(1000);
    }
    EXPECT_EQ(seen.join(u' '), QStringLiteral("#ff6400 #ff8c00 #ffa000 #ffb400 #ffff00 #ff6400 #ff8c00 #ffa000 "
                                              "#ffb400 #ffff00 #ff6400"));
    EXPECT_EQ(f->Label6.BackColor(), kOff);
}

TEST_F(AlarmLampsTest, AFrameLampsBlinkToo) {
    receive(QStringLiteral("A1ON"));
    receive(QStringLiteral("A2ON"));
    EXPECT_EQ(state(), QStringLiteral("off on off W"));
    t.advance(2000);
    EXPECT_EQ(f->Timer2.tickCount(), 2);
    EXPECT_EQ(f->Label8.BackColor(), kOn);
    receive(QStringLiteral("A4ON"));
    t.advance(1000);
    EXPECT_EQ(f->Label10.BackColor(), QColor(255, 140, 0));
    receive(QStringLiteral("A4OF"));
    EXPECT_EQ(state(), QStringLiteral("off off off "));
    t.advance(3000);
    EXPECT_EQ(state(), QStringLiteral("off off off "));
}

}  // namespace
