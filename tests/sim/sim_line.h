#pragma once
// A simulated master unit whose line the test reads: ask() feeds one request
// and gives back what the simulator answered it with.
#include <gtest/gtest.h>

#include "sim/services.h"

namespace simtest {

class SimLineTest : public ::testing::Test {
protected:
    SimLineTest() {
        s.out = [this](const QByteArray& b) { line += b; };
    }
    QByteArray ask(const QByteArray& body) {
        line.clear();
        s.feed(sim::frame(body));
        s.advance(0);
        return line;
    }
    sim::MasterSim s;
    QByteArray line;
};

}  // namespace simtest
