/*
 * Loads JSON assets through Resources from the test data folder and checks sharing, failed lookups
 * and objects registered by code. Sample is the asset type, and its from_json is the hook the JSON
 * library finds by argument type.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/capturing_log_sink.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

struct Sample {
    std::string title;
    int count = 3;
};
void from_json(const nlohmann::ordered_json& json, Sample& sample) {
    // A missing title makes at() throw, while a missing count leaves the default of 3 in place.
    sample.title = json.at("title").get<std::string>();
    if (json.contains("count")) sample.count = json.at("count").get<int>();
}

struct ResourcesTest : ::testing::Test {
    void SetUp() override { Resources::SetRoot(ZARVO_TEST_DATA); }
};

TEST_F(ResourcesTest, LoadsAJsonAssetOnceAndSharesIt) {
    auto first = Resources::Load<Sample>("Sample");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->title, "hello");
    EXPECT_EQ(first->count, 3) << "absent members keep their defaults";
    // Compares pointers, so a second read giving an equal copy would fail.
    EXPECT_EQ(Resources::Load<Sample>("Sample"), first);
}

TEST_F(ResourcesTest, MissingDamagedAndUnsafeNamesYieldNothing) {
    ScopedLogCapture log;
    EXPECT_EQ(Resources::Load<Sample>("Nothing"), nullptr);
    // Has to come before the damaged asset is loaded, which does write to the log.
    EXPECT_TRUE(log->Entries().empty()) << "a missing asset is not an error";
    EXPECT_EQ(Resources::Load<Sample>("Damaged"), nullptr);
    EXPECT_TRUE(log->Contains("Resource 'Damaged' is damaged", LogLevel::Error));
    EXPECT_EQ(Resources::Load<Sample>("../Resources/Sample"), nullptr);
    EXPECT_EQ(Resources::Load<Sample>("/etc/passwd"), nullptr);
}

TEST_F(ResourcesTest, RegisteredObjectsWin) {
    auto made = std::make_shared<Sample>();
    made->title = "by code";
    // Takes the name of an asset that also exists as a file, whose title is "hello".
    Resources::Register<Sample>("Sample", made);
    EXPECT_EQ(Resources::Load<Sample>("Sample")->title, "by code");
}

}  // namespace
}  // namespace engine
