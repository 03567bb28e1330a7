#pragma once
// A named node of a scene: tag, layer, active flag, transform, ordered components.
// Objects are created through the World (or Scene) and live until destroyed at the end of a
// frame; refer to them through Ref<SceneObject>.

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine {

class Component;
class Scene;

class SceneObject final : public Object {
public:
    // Prefer World::CreateObject; this is public only for make_shared.
    SceneObject(std::string name, Scene* scene);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene* GetScene() const { return scene_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    // Activation wakes components that never woke, enables and queues starts; deactivation
    // disables them and stops their routines. Applies to the whole subtree.
    void SetActive(bool active);

    // Creates and attaches a component. On an active object outside a scene build it wakes at
    // once, then enables (when enabled); it starts before its first update.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // Attaches a component made elsewhere (e.g. by the type registry).
    Component* AddComponent(std::shared_ptr<Component> component);

    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && IsLive(*component)) return typed;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && IsLive(*component)) found.push_back(typed);
        }
        return found;
    }
    // Depth-first: this object, then its children in order. Inactive objects only with includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        std::vector<T*> found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->Parent()) {
            if (auto* found = t->Owner().GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }
    // Appends this object and every descendant, depth-first, parents before children.
    void CollectSubtree(std::vector<SceneObject*>& out);

    // Tells every live, enabled component of this object that is a MessageReceiver; no receiver
    // is required. Each call is guarded like any engine call into components.
    void SendMessage(std::string_view name);
    // The same for ValueMessageReceivers, with a value.
    void SendMessage(std::string_view name, const std::any& value);

    // Whether Destroy was asked for this object (it still exists until the frame ends).
    bool IsDestroyPending() const { return destroyPending_; }

private:
    friend class World;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;

    void Attach(std::shared_ptr<Component> component);
    static bool IsLive(const Component& component);
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* component : GetComponents<T>()) found.push_back(component);
        for (const Transform* child : transform_.Children()) {
            child->Owner().CollectInChildren<T>(found, includeInactive);
        }
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    Scene* scene_;
    Transform transform_;
    std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace engine
