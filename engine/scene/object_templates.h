#pragma once
// Object templates: builder functions registered by name that fill a fresh root object with
// components and children. World::Instantiate makes copies of them.

#include <functional>
#include <map>
#include <string>

namespace engine {

class SceneObject;

// A reference to a registered template, as stored in designer data. Empty means none.
struct ObjectTemplate {
    std::string name;
    bool IsNone() const { return name.empty(); }
    bool operator==(const ObjectTemplate&) const = default;
};

using TemplateBuilder = std::function<void(SceneObject& root)>;

class ObjectTemplates {
public:
    // Registering a name again replaces its builder.
    void Register(const std::string& name, TemplateBuilder builder);
    bool Contains(const std::string& name) const { return builders_.count(name) > 0; }
    // nullptr for an unknown name.
    const TemplateBuilder* Find(const std::string& name) const;

private:
    std::map<std::string, TemplateBuilder> builders_;
};

}  // namespace engine
