#pragma once
// Whether the machine has a GPU that a window's renderer could draw with: a render device
// (renderD*) among the kernel's DRM devices. Without one, an accelerated renderer could only be
// a software GL driver, which is slower than the game's own drawing and, once probed, stays
// loaded (tens of megabytes and a thread per core), so it is not tried at all.

#include <filesystem>

namespace engine {

bool HasRenderDevice(const std::filesystem::path& drmFolder = "/dev/dri");

}  // namespace engine
