#include "engine/render/sprite.h"

#include <array>
#include <map>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

constexpr std::array<std::pair<const char*, SpriteShape>, 5> kShapes{{
    {"Square", SpriteShape::Square},
    {"Circle", SpriteShape::Circle},
    {"Ring", SpriteShape::Ring},
    {"RoundedBox", SpriteShape::RoundedBox},
    {"Triangle", SpriteShape::Triangle},
}};

// A name with a path separator or a parent step could read outside the assets folder.
bool IsSafeName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

std::map<std::string, std::shared_ptr<const Sprite>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Sprite>> cache;
    return cache;
}

// Cached by name, so they would outlive a change of the assets folder.
const ProcessState kCacheState{[] { Sprites::Clear(); }};

std::shared_ptr<const Sprite> Load(const std::string& name) {
    for (const auto& [shapeName, shape] : kShapes) {
        if (name == shapeName) return std::make_shared<Sprite>(Sprite{name, shape, nullptr});
    }
    if (!IsSafeName(name)) return nullptr;
    const auto path = Resources::Root() / "Sprites" / (name + ".png");
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return nullptr;
    auto bitmap = Bitmap::LoadPng(path.string());
    if (!bitmap || bitmap->Empty()) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->shape = SpriteShape::Image;
    sprite->pixelSize = {static_cast<float>(bitmap->Width()), static_cast<float>(bitmap->Height())};
    sprite->bitmap = std::make_shared<const Bitmap>(std::move(*bitmap));
    return sprite;
}

}  // namespace

std::shared_ptr<const Sprite> Sprites::Find(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto sprite = Load(name);
    if (!sprite) Log::Warning("There is no sprite named '" + name + "'");
    cache[name] = sprite;  // a missing one is remembered too, so it warns once
    return sprite;
}

void Sprites::Clear() { Cache().clear(); }

}  // namespace engine
