/*
 * Looks through the folder for an entry whose name starts with renderD; a folder that cannot be
 * read counts as having none.
 */
#include "engine/platform/render_device.h"

#include <system_error>

namespace engine {

bool HasRenderDevice(const std::filesystem::path& drmFolder) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(drmFolder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().filename().string().starts_with("renderD")) return true;
    }
    return false;
}

}  // namespace engine
