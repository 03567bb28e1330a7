/*
 * Looks up sprites by name in a temporary assets folder and checks what a good, a damaged and an
 * absent PNG give. SetUp writes the files before each test, and the log capture lets the tests
 * read the messages of failed lookups.
 */
#include <gtest/gtest.h>

#include "engine/core/capturing_log_sink.h"
#include "engine/platform/bitmap.h"
#include "engine/render/sprite.h"
#include "tests/engine/render/scoped_assets_root.h"

namespace engine {
namespace {

// An assets folder holding Sprites/Dot.png (3x2 pixels) and a damaged Sprites/Broken.png.
struct PngSprites : ::testing::Test {
    ScopedLogCapture log;
    testing::ScopedAssetsRoot assets{"Sprites"};

    void SetUp() override {
        // Four bytes a pixel, row by row from the top left: bytes 0 and 3 are red and alpha of the
        // first pixel, and the other pixels stay transparent.
        std::vector<std::uint8_t> pixels(3 * 2 * 4, 0);
        pixels[0] = 255;  // the top-left pixel is red
        pixels[3] = 255;
        ASSERT_TRUE(Bitmap(3, 2, pixels).SavePng((assets.root / "Sprites" / "Dot.png").string()));
        assets.Write("Sprites/Broken.png", "not a png");
    }
};

TEST_F(PngSprites, APngSpriteKeepsItsPixelsAndSize) {
    const auto sprite = Sprites::Find("Dot");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->shape, SpriteShape::Image);
    EXPECT_EQ(sprite->pixelSize, Vector2(3, 2));
    // A hundred pixels make one unit, so 3 x 2 pixels become 0.03 x 0.02.
    EXPECT_EQ(sprite->UnitSize(), Vector2(0.03f, 0.02f));
    ASSERT_NE(sprite->bitmap, nullptr);
    EXPECT_EQ(sprite->bitmap->Pixel(0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(Sprites::Find("Dot"), sprite);  // read once
}

TEST_F(PngSprites, BrokenOrMissingFilesGiveNoSpriteWithAMessage) {
    EXPECT_EQ(Sprites::Find("Broken"), nullptr);
    EXPECT_TRUE(log->Contains("could not be read", LogLevel::Error));
    EXPECT_EQ(Sprites::Find("Missing"), nullptr);
    EXPECT_TRUE(log->Contains("There is no sprite named 'Missing'", LogLevel::Warning));
    // Found although the folder has no file for it, so built-in shapes do not depend on the assets
    // root.
    EXPECT_EQ(Sprites::Find("Circle")->shape, SpriteShape::Circle);
}

}  // namespace
}  // namespace engine
