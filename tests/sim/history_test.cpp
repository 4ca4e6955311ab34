// The simulated master unit keeps four histories and serves them page by
// page in the record lengths the console files.
#include <gtest/gtest.h>

#include "sim/history.h"
#include "sim/services.h"

namespace {

class SimHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim::installAll(s);
        s.setClock(QDateTime(QDate(2026, 5, 15), QTime(9, 0, 0)));
        s.out = [this](const QByteArray& b) { line += b; };
    }
    // Frames the master sent in answer to one request.
    QList<QByteArray> ask(const QByteArray& body) {
        line.clear();
        s.feed(sim::frame(body));
        s.advance(0);
        QList<QByteArray> out;
        for (const QByteArray& f : line.split(sim::ETX))
            if (!f.isEmpty()) out << f.mid(1);
        return out;
    }
    sim::MasterSim s;
    QByteArray line;
};

TEST_F(SimHistoryTest, EveryKindHasRecordsOfItsLengthNewestFirst) {
    const struct {
        char kind;
        int length;
    } kinds[] = {{'1', 13}, {'2', 17}, {'4', 15}, {'5', 15}};
    for (const auto& k : kinds) {
        const auto recs = sim::historyPage(s, k.kind, 1);
        ASSERT_FALSE(recs.isEmpty()) << k.kind;
        EXPECT_LE(recs.size(), 32);
        for (const auto& r : recs) EXPECT_EQ(r.size(), k.length) << k.kind << ' ' << r.constData();
        for (int i = 1; i < recs.size(); ++i) EXPECT_GE(recs[i - 1].mid(1, 10), recs[i].mid(1, 10)) << k.kind;
    }
    // The master came up at the simulator's clock: its newest power record.
    EXPECT_EQ(sim::historyPage(s, '1', 1).first(), QByteArray("02605150900ON"));
}

TEST_F(SimHistoryTest, APageIsOneRlPerRecordThenRkAndAnEmptyPageRkAlone) {
    const auto recs = sim::historyPage(s, '2', 1);
    auto frames = ask("AL201");
    ASSERT_EQ(frames.size(), recs.size() + 1);
    for (int i = 0; i < recs.size(); ++i) EXPECT_EQ(frames[i], "RL" + recs[i]);
    EXPECT_EQ(frames.last(), QByteArray("RK"));
    EXPECT_EQ(ask("AL502"), QList<QByteArray>{QByteArray("RK")});  // 40 days of slave errors fill one page
}

TEST_F(SimHistoryTest, EraseEmptiesOnlyThatHistoryAndWritesAreRecorded) {
    EXPECT_TRUE(ask("AL5CL").isEmpty());
    EXPECT_EQ(ask("AL501"), QList<QByteArray>{QByteArray("RK")});
    EXPECT_FALSE(sim::historyPage(s, '1', 1).isEmpty());

    s.advance(3600 * 1000);  // 10:00
    ask("MPW005000060000700051015" "25ON ");
    ask("HCW0101");
    const auto recs = sim::historyPage(s, '4', 1);
    ASSERT_GE(recs.size(), 2);
    EXPECT_EQ(recs[0], QByteArray("026051510" "0K0000"));
    EXPECT_EQ(recs[1], QByteArray("026051510" "A00000"));
}

}  // namespace
