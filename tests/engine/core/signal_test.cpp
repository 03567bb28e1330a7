/*
 * Checks the lifetime rules between a Signal and its Connection tokens: a listener lasts as long
 * as its token, can be removed while the signal is emitting, and a token may outlive its signal.
 */
#include <gtest/gtest.h>

#include "engine/core/signal.h"

namespace engine {

TEST(Signal, ConnectionsEndWithTheirTokenAndDuringEmission) {
    Signal<int> signal;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, whose lambda captures it by reference and is connected
    // before this token is assigned.
    Connection second;
    Connection first = signal.Connect([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.Disconnect();  // a listener removed mid-emit is not called afterwards
    });
    second = signal.Connect([&](int) { calls.push_back("second"); });
    {
        // The token dies at the end of the block and takes its listener with it, before anything
        // is emitted.
        Connection scoped = signal.Connect([&](int) { calls.push_back("scoped"); });
    }
    signal.Emit(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 3"}));
    // Of three listeners only the first is left; the other two were dropped by scope and by
    // Disconnect.
    EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST(Signal, ConnectionOutlivingItsSignalIsHarmless) {
    Connection connection;
    {
        Signal<> signal;
        connection = signal.Connect([] {});
    }
    EXPECT_FALSE(connection.Connected());
    // Disconnecting after the signal has gone must do nothing.
    connection.Disconnect();
}

}  // namespace engine
