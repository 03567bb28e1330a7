/*
 * Implements an object's active state, component attachment and message delivery. An object is
 * active only if it and all its ancestors are, and changes to that combined state go to the
 * current World, which makes the life calls. Attaching likewise hands the component to the World,
 * so a World must exist.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/component.h"
#include "engine/scene/guard.h"
#include "engine/scene/world.h"

namespace engine {

SceneObject::SceneObject(std::string name, Scene* scene)
    : name_(std::move(name)), scene_(scene), transform_(*this) {}

SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->Parent()) {
        if (!t->Owner().activeSelf_) return false;
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (active == activeSelf_ || IsDestroyed()) return;
    // Only a change of the combined state is reported. Under an inactive parent both readings are
    // false, so the flag is stored quietly and counts once the parent is activated.
    const bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    if (wasActive != ActiveInHierarchy()) World::Current().OnActiveChanged(*this, wasActive);
}

Component* SceneObject::AddComponent(std::shared_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
    // The owner is set before the World is told, because the World may wake the component at once
    // and reads its object to do so.
    component->owner_ = this;
    components_.push_back(component);
    World::Current().OnComponentAttached(*component);
}

namespace {

// Calls `tell` on every live, enabled component of the list that is a Receiver, guarded.
template <typename Receiver, typename Tell>
void TellReceivers(SceneObject* object, std::vector<std::shared_ptr<Component>> components, Tell tell) {
    for (const auto& component : components) {  // a copy: a receiver may add or remove components
        auto* receiver = dynamic_cast<Receiver*>(component.get());
        // Tested just before each call, since an earlier receiver may have destroyed or disabled
        // this component.
        if (!receiver || component->IsDestroyed() || !component->Enabled()) continue;
        CallGuarded(object, [&] { tell(*receiver); });
    }
}

}  // namespace

void SceneObject::SendMessage(std::string_view name) {
    TellReceivers<MessageReceiver>(this, components_, [&](MessageReceiver& receiver) { receiver.OnMessage(name); });
}

void SceneObject::SendMessage(std::string_view name, const std::any& value) {
    TellReceivers<ValueMessageReceiver>(this, components_,
                                        [&](ValueMessageReceiver& receiver) { receiver.OnMessage(name, value); });
}

void SceneObject::CollectSubtree(std::vector<SceneObject*>& out) {
    out.push_back(this);
    for (Transform* child : transform_.Children()) child->Owner().CollectSubtree(out);
}

// Lives here because the header's templates see Component only as a forward declaration.
bool SceneObject::IsLive(const Component& component) { return !component.IsDestroyed(); }

}  // namespace engine
