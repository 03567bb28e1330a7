/*
 * Finds JSON assets under a changeable root folder and turns them into shared objects. LoadJson
 * checks the name, then opens and parses the file; Parse passes the result to the caller's reader,
 * and Load in the header caches what comes back. Parse and reader errors are logged and become
 * empty results instead of reaching the caller. The root and the cache are shared by the whole
 * process.
 */
#include "engine/resources/resources.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/process_state.h"

#ifndef ZARVO_SOURCE_ASSETS
#define ZARVO_SOURCE_ASSETS "game/assets"
#endif

namespace engine {
namespace {

// A function-local static is built on first use, so other static initialisers can call this
// whatever their order.
std::filesystem::path& RootPath() {
    static std::filesystem::path root = ZARVO_SOURCE_ASSETS;
    return root;
}

// Root and cache are reset together because a cache key holds only name and type: an object read
// under another root would still be found.
const ProcessState kResourcesState{[] {
    RootPath() = ZARVO_SOURCE_ASSETS;
    Resources::Clear();
}};

bool IsSafeName(const std::string& name) {
    if (name.empty()) return false;
    const std::filesystem::path path(name);
    // On Windows "C:x" has a root name without being absolute, hence both tests.
    if (path.is_absolute() || path.has_root_name()) return false;
    // Compares whole path parts: "ui/../x" is refused, while "ui/x" and "a..b" pass.
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

// Leaves the cache alone, so names already loaded keep their objects until Clear.
void Resources::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }
const std::filesystem::path& Resources::Root() { return RootPath(); }

std::map<Resources::Key, std::any>& Resources::Cache() {
    static std::map<Key, std::any> cache;
    return cache;
}

void Resources::Clear() { Cache().clear(); }

std::optional<nlohmann::ordered_json> Resources::LoadJson(const std::string& name) {
    if (!IsSafeName(name)) {
        Log::Error("Resource name '" + name + "' is not a name inside the resources folder");
        return std::nullopt;
    }
    const std::filesystem::path file = Root() / "Resources" / (name + ".json");
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened is not logged; only a damaged one is.
    if (!in) return std::nullopt;
    try {
        return nlohmann::ordered_json::parse(in);
    } catch (const std::exception& error) {
        ReportParseError(name, error);
        return std::nullopt;
    }
}

std::shared_ptr<void> Resources::Parse(const std::string& name, const Reader& read) {
    const auto json = LoadJson(name);
    if (!json) return nullptr;
    try {
        // The reader may throw on a missing key or a wrong type. Load does not cache the resulting
        // nullptr, so a later Load reads the file again.
        return read(*json);
    } catch (const std::exception& error) {
        ReportParseError(name, error);
        return nullptr;
    }
}

void Resources::ReportParseError(const std::string& name, const std::exception& error) {
    Log::Error("Resource '" + name + "' is damaged and was not loaded: " + error.what());
}

}  // namespace engine
