/*
 * Checks, on a made-up device folder, that a GPU is reported once a render node's name appears
 * there.
 */
#include "engine/platform/render_device.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

namespace engine {
namespace {

TEST(RenderDevice, OnlyARenderNodeCountsAsAGpu) {
    // The process id keeps runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zarvo-dri-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    EXPECT_FALSE(HasRenderDevice(folder)) << "no such folder";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "card0");  // a display controller alone, as virtual machines have
    EXPECT_FALSE(HasRenderDevice(folder));
    std::ofstream(folder / "renderD128");
    EXPECT_TRUE(HasRenderDevice(folder));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
