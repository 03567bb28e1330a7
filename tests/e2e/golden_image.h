#pragma once
// Compares a headless screenshot with a golden image in tests/data/golden/ (or another shot), pixel for pixel
// (the software renderer draws the same pixels on every run). With ZARVO_UPDATE_GOLDEN=1 set
// it writes the shot as the new golden image and skips the test instead.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/bitmap.h"

namespace zarvo::e2e {

// Two PNG files hold the same pixels.
inline void ExpectSameImage(const std::filesystem::path& actualPath, const std::filesystem::path& expectedPath) {
    const auto actual = engine::Bitmap::LoadPng(actualPath.string());
    const auto expected = engine::Bitmap::LoadPng(expectedPath.string());
    ASSERT_TRUE(actual && expected) << actualPath << " or " << expectedPath << " cannot be read";
    ASSERT_EQ(actual->Width(), expected->Width());
    ASSERT_EQ(actual->Height(), expected->Height());
    int differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < actual->Height(); ++y) {
        for (int x = 0; x < actual->Width(); ++x) {
            if (actual->Pixel(x, y) == expected->Pixel(x, y)) continue;
            if (differing++ == 0) firstX = x, firstY = y;
        }
    }
    EXPECT_EQ(differing, 0) << "first difference at (" << firstX << ", " << firstY << "); the shot is " << actualPath;
}

// Call it last in the test: an update skips the rest.
inline void ExpectMatchesGolden(const std::filesystem::path& shot, const std::string& goldenName) {
    const std::filesystem::path golden = std::filesystem::path(ZARVO_TEST_DATA) / "golden" / goldenName;
    if (std::getenv("ZARVO_UPDATE_GOLDEN")) {
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "golden image written to " << golden;
    }
    ExpectSameImage(shot, golden);
}

}  // namespace zarvo::e2e
