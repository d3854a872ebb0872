// The ending signals: caught, and then the process ends by the same signal.
#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>

#include "screen/window/signals.h"

namespace tessaro {
namespace {

TEST(EndingSignalsDeathTest, CaughtThenEndedByTheSameSignal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        EXPECT_EXIT(
            {
                catchEndingSignals();
                endByCaughtSignal();  // nothing caught yet: returns
                std::raise(sig);      // caught: the program goes on to unwind
                if (endingSignal() != sig) std::_Exit(2);
                char byte = 0;
                if (read(endingSignalPipe(), &byte, 1) != 1 || byte != sig) std::_Exit(3);
                endByCaughtSignal();
                std::_Exit(4);
            },
            ::testing::KilledBySignal(sig), "")
            << sig;
    }
}

}  // namespace
}  // namespace tessaro
