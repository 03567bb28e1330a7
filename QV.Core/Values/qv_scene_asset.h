#pragma once
// A designer reference to a scene by name and path.

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
}

namespace QV::Core {

struct QVSceneAsset {
    std::string Name;
    std::string Path;

    QVSceneAsset() = default;
    QVSceneAsset(std::string name, std::string path) : Name(std::move(name)), Path(std::move(path)) {}
    explicit QVSceneAsset(const engine::Scene& scene);

    // Both name and path are set.
    bool Exists() const { return !Name.empty() && !Path.empty(); }
    std::string ToString() const { return Name; }
};

void from_json(const nlohmann::ordered_json& json, QVSceneAsset& asset);
void to_json(nlohmann::ordered_json& json, const QVSceneAsset& asset);

}  // namespace QV::Core
