// The game registers its types once, at start-up; this process does too, before the first test,
// so the types are there in every test and outlast the reset after each one.

#include <gtest/gtest.h>

#include "app/type_registration.h"

namespace MX::Scene {
namespace {

class GameTypes final : public ::testing::Environment {
    void SetUp() override { zarvo::RegisterAllTypes(); }
};

[[maybe_unused]] const ::testing::Environment* const kGameTypes = ::testing::AddGlobalTestEnvironment(new GameTypes);

}  // namespace
}  // namespace MX::Scene
