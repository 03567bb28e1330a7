#include "engine/platform/window_picture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

constexpr int kLogicalWidth = 108;
constexpr int kLogicalHeight = 192;

// A window wider than the portrait picture (bars left and right), on SDL's dummy video driver.
struct WindowPictureTest : testing::Test {
    SDL_Window* window = nullptr;
    SDL_Surface* frame = nullptr;

    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("picture", 0, 0, 150, 250, 0);
        frame = SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(window && frame) << SDL_GetError();
        Paint(0);
    }
    void TearDown() override {
        SDL_FreeSurface(frame);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Every logical pixel its own colour, shifted by `shift`.
    void Paint(int shift) {
        for (int y = 0; y < kLogicalHeight; ++y) {
            auto* row = static_cast<std::uint8_t*>(frame->pixels) + y * frame->pitch;
            for (int x = 0; x < kLogicalWidth; ++x) {
                row[x * 4] = static_cast<std::uint8_t>(x + shift);
                row[x * 4 + 1] = static_cast<std::uint8_t>(y);
                row[x * 4 + 2] = static_cast<std::uint8_t>(shift);
                row[x * 4 + 3] = 255;
            }
        }
    }
    std::vector<std::uint32_t> WindowPixels() const {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
            pixels.insert(pixels.end(), row, row + surface->w);
        }
        return pixels;
    }
    SDL_Color At(int x, int y) const {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        SDL_Color c{};
        SDL_GetRGB(WindowPixels()[static_cast<std::size_t>(y) * surface->w + x], surface->format, &c.r, &c.g, &c.b);
        return c;
    }
};

TEST_F(WindowPictureTest, ThePictureIsLetterboxedAtTheNearestPixelAndMapsPointsBack) {
    WindowPicture picture(window, kLogicalWidth, kLogicalHeight);
    picture.Show(frame, {});
    // 250 / 192 high gives a picture 141 wide, centred: bars of 4 and 5 pixels.
    EXPECT_EQ(At(3, 100).r + At(3, 100).g, 0) << "bar";
    EXPECT_EQ(At(146, 100).r + At(146, 100).g, 0) << "bar";
    const SDL_Color corner = At(4, 0);
    EXPECT_EQ(corner.r, 0);
    EXPECT_EQ(corner.g, 0);
    const SDL_Color far = At(144, 249);
    EXPECT_EQ(far.r, kLogicalWidth - 1);
    EXPECT_EQ(far.g, kLogicalHeight - 1);
    const Vector2 topLeft = picture.ToLogical(4.0f, 0.0f);
    const Vector2 bottomRight = picture.ToLogical(145.0f, 250.0f);
    EXPECT_NEAR(topLeft.x, 0.0f, 0.5f);
    EXPECT_NEAR(topLeft.y, 0.0f, 0.5f);
    EXPECT_NEAR(bottomRight.x, kLogicalWidth, 0.5f);
    EXPECT_NEAR(bottomRight.y, kLogicalHeight, 0.5f);
}

TEST_F(WindowPictureTest, ShowingTheChangedAreasGivesTheWindowAWholeShowingWouldGive) {
    WindowPicture picture(window, kLogicalWidth, kLogicalHeight);
    picture.Show(frame, {});
    const std::vector<std::uint32_t> before = WindowPixels();
    // The frame changes everywhere, but only two areas are shown: the rest keeps the old picture.
    Paint(50);
    const std::vector<SDL_Rect> areas{{10, 20, 33, 17}, {60, 100, 48, 92}};
    picture.Show(frame, areas);
    const std::vector<std::uint32_t> partly = WindowPixels();
    picture.Invalidate();
    picture.Show(frame, {});
    const std::vector<std::uint32_t> after = WindowPixels();
    const int width = SDL_GetWindowSurface(window)->w;
    int changed = 0;
    for (std::size_t i = 0; i < partly.size(); ++i) {
        const Vector2 logical = picture.ToLogical(static_cast<float>(i % width) + 0.5f, static_cast<float>(i / width) + 0.5f);
        const SDL_Point point{static_cast<int>(logical.x), static_cast<int>(logical.y)};
        bool inArea = false;
        for (const SDL_Rect& area : areas) inArea = inArea || SDL_PointInRect(&point, &area);
        ASSERT_EQ(partly[i], inArea ? after[i] : before[i]) << "window pixel " << i % width << ", " << i / width;
        changed += inArea;
    }
    EXPECT_GT(changed, 0);
}

}  // namespace
}  // namespace engine
