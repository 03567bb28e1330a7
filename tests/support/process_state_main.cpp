// The main of every test binary. Each test starts from the process's start-up state, whatever
// the tests before it changed, so no test has to put back a global it touched.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/process_state.h"

namespace {

class ProcessStateReset final : public ::testing::EmptyTestEventListener {
    // The binary's own environments register what its start-up would (the game's types):
    // that stays through every reset.
    void OnEnvironmentsSetUpEnd(const ::testing::UnitTest&) override { engine::ProcessState::KeepStartUp(); }
    // After the test object and everything it held are gone.
    void OnTestEnd(const ::testing::TestInfo&) override { engine::ProcessState::ResetAll(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
    return RUN_ALL_TESTS();
}
