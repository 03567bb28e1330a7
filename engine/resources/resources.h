#pragma once
// Loadable resources by name: plain-record assets are JSON files in <root>/Resources/
// (e.g. "UIModule" -> Resources/UIModule.json), and code may register objects under a name.
// A loaded asset is read once and shared: every Load of the same name and type returns the
// same object. Missing assets yield nullptr; damaged ones log an error and yield nullptr.

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Resources {
public:
    // The assets folder (the one holding Resources/). Defaults to the source tree's game/assets.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The JSON text of an asset, or nullopt when missing, damaged or an unsafe name (one that
    // is absolute or climbs out of the folder). Callers include <nlohmann/json.hpp>.
    static std::optional<nlohmann::ordered_json> LoadJson(const std::string& name);

    // A registered object of type T under the name, else the JSON asset read into a new T
    // (T has a from_json), else nullptr.
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& name) {
        const Key key{name, std::type_index(typeid(T))};
        if (auto it = Cache().find(key); it != Cache().end()) return std::any_cast<std::shared_ptr<T>>(it->second);
        std::shared_ptr<T> loaded;
        if constexpr (requires(const nlohmann::ordered_json& j, T& t) { from_json(j, t); }) {
            loaded = std::static_pointer_cast<T>(Parse(name, [](const nlohmann::ordered_json& json) {
                auto object = std::make_shared<T>();
                from_json(json, *object);
                return std::static_pointer_cast<void>(object);
            }));
        }
        if (loaded) Cache()[key] = loaded;
        return loaded;
    }

    // Makes Load<T>(name) return this object.
    template <typename T>
    static void Register(const std::string& name, std::shared_ptr<T> object) {
        Cache()[Key{name, std::type_index(typeid(T))}] = std::move(object);
    }

    // Forgets every loaded and registered object (tests, and a fresh start-up).
    static void Clear();

private:
    using Key = std::pair<std::string, std::type_index>;
    static std::map<Key, std::any>& Cache();
    static void ReportParseError(const std::string& name, const std::exception& error);
    // The asset read by `read`, or nullptr when it is missing or `read` throws (logged). The
    // reader is passed in so that this header needs no more of the JSON library than its names.
    using Reader = std::function<std::shared_ptr<void>(const nlohmann::ordered_json&)>;
    static std::shared_ptr<void> Parse(const std::string& name, const Reader& read);
};

}  // namespace engine
