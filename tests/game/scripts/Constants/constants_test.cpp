/*
 * Pins the layer indices with their bit masks, and the conversion between the main scene's name
 * and its number.
 */
#include <gtest/gtest.h>

#include "game/scripts/Constants/layers.h"
#include "game/scripts/Constants/scenes.h"

namespace MX::Scripts::Constants {
namespace {

TEST(ConstantsTest, EveryLayerMaskIsOneShiftedByItsIndex) {
    // Listed in index order, because the loop compares each entry with its position. A new layer
    // needs a row here and a higher loop bound.
    const std::pair<int, int> layers[] = {
        {Layers::Integer::Default, Layers::Bitwise::Default}, {Layers::Integer::TransparentFX, Layers::Bitwise::TransparentFX},
        {Layers::Integer::Ignore_Raycast, Layers::Bitwise::Ignore_Raycast}, {Layers::Integer::Water, Layers::Bitwise::Water},
        {Layers::Integer::UI, Layers::Bitwise::UI},             {Layers::Integer::Player, Layers::Bitwise::Player},
        {Layers::Integer::Enemy, Layers::Bitwise::Enemy},       {Layers::Integer::Rocket, Layers::Bitwise::Rocket},
        {Layers::Integer::Prison, Layers::Bitwise::Prison}};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(layers[i].first, i);
        // For example, Prison has index 8, and 1 << 8 is 256.
        EXPECT_EQ(layers[i].second, 1 << i);
    }
    EXPECT_EQ(Layers::Bitwise::Prison, 256);
    // 33 is 32 + 1, so the low five bits give 1 and the mask is 1 << 1 = 2. C++ leaves a shift of
    // a 32-bit int by 33 undefined, so the index has to be reduced first.
    EXPECT_EQ(Layers::MaskOf(33), 2) << "only the low five bits of the index count";
}

TEST(ConstantsTest, OnlyTheExactNameAndNumberOfTheMainSceneAreValid) {
    EXPECT_EQ(Scenes::SceneNameToID("Main"), 0);
    // Case counts. An unknown name gives -1, and -1 turned back into a name gives "None".
    EXPECT_EQ(Scenes::SceneNameToID("main"), -1);
    EXPECT_EQ(Scenes::SceneNameToID(""), -1);
    EXPECT_STREQ(Scenes::SceneIDToName(0), "Main");
    EXPECT_STREQ(Scenes::SceneIDToName(1), "None");
    EXPECT_STREQ(Scenes::SceneIDToName(-1), "None");
    EXPECT_TRUE(Scenes::IsValidSceneName("Main"));
    EXPECT_FALSE(Scenes::IsValidSceneName("Main "));
    EXPECT_TRUE(Scenes::IsValidSceneID(0));
    EXPECT_FALSE(Scenes::IsValidSceneID(1));
    // The enumerator must stay equal to the number that SceneNameToID gives for "Main".
    EXPECT_EQ(static_cast<int>(Types::Main), 0);
}

}  // namespace
}  // namespace MX::Scripts::Constants
