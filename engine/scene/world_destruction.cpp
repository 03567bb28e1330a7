// World: end-of-frame destruction. Every disable and destroy call of a batch (and of the
// destroys those calls ask for) runs before anything is freed, so they may still use each other.

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "engine/scene/guard.h"
#include "engine/scene/world.h"

namespace engine {

// Marks the whole subtree pending at once, but queues only its root, because the batch walks the
// subtree again. A second request for an object still pending is queued too; TakeIntoDestruction
// sorts that out later.
void World::Destroy(SceneObject& object) {
    if (object.IsDestroyed()) return;
    std::vector<SceneObject*> subtree;
    object.CollectSubtree(subtree);
    for (SceneObject* member : subtree) member->destroyPending_ = true;
    destroyObjects_.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (component.IsDestroyed()) return;
    component.destroyPending_ = true;
    destroyComponents_.emplace_back(&component);
}

// Turns the queued references into owning pointers, so the batch keeps its members alive while
// their callbacks run. Both queues end up empty, leaving them free to collect what those callbacks
// ask for.
void World::TakeQueuedDestroys(std::vector<std::shared_ptr<SceneObject>>& objects,
                               std::vector<std::shared_ptr<Component>>& components) {
    for (auto& ref : destroyObjects_) {
        if (SceneObject* object = ref.Get()) objects.push_back(std::static_pointer_cast<SceneObject>(object->shared_from_this()));
    }
    for (auto& ref : destroyComponents_) {
        if (Component* component = ref.Get()) {
            components.push_back(std::static_pointer_cast<Component>(component->shared_from_this()));
        }
    }
    destroyObjects_.clear();
    destroyComponents_.clear();
}

void World::FlushDestroyed() {
    std::vector<std::shared_ptr<SceneObject>> objects;
    std::vector<std::shared_ptr<Component>> components;
    TakeQueuedDestroys(objects, components);
    if (!objects.empty() || !components.empty()) DestroyBatch(std::move(objects), std::move(components));
}

void World::DestroyBatch(std::vector<std::shared_ptr<SceneObject>> roots, std::vector<std::shared_ptr<Component>> loose) {
    std::vector<std::shared_ptr<SceneObject>> objects;
    std::vector<std::shared_ptr<Component>> components;
    // Each turn is one round. If A's OnDestroy destroys B, round one handles A and the take at its
    // end puts B in roots; round two handles B, finds nothing more queued and the loop ends.
    while (!roots.empty() || !loose.empty()) {
        std::vector<std::shared_ptr<Component>> round;
        for (auto& root : roots) {
            std::vector<SceneObject*> subtree;
            root->CollectSubtree(subtree);
            for (SceneObject* member : subtree) {
                // Keeps an object from entering the batch twice, as when a parent and its child
                // were both queued.
                if (!member->TakeIntoDestruction()) continue;
                // Needed even after Destroy: a child may have been attached since then, and
                // DestroyEverything never goes through Destroy.
                member->destroyPending_ = true;
                objects.push_back(std::static_pointer_cast<SceneObject>(member->shared_from_this()));
                for (const auto& component : member->Components()) {
                    if (component->TakeIntoDestruction()) round.push_back(component);
                }
            }
        }
        for (auto& component : loose) {
            if (component->TakeIntoDestruction()) round.push_back(component);
        }
        roots.clear();
        loose.clear();
        // Callbacks start only once the round is fully gathered, so they can change component
        // lists without disturbing the loops above.
        for (auto& component : round) {
            component->destroyPending_ = true;
            Disable(*component);
            // A component that never woke gets no OnDestroy.
            if (component->awoken_) CallGuarded(&component->GetSceneObject(), [&] { component->OnDestroy(); });
            component->StopAllRoutines();
        }
        components.insert(components.end(), round.begin(), round.end());
        TakeQueuedDestroys(roots, loose);  // destroys asked for by the calls above join this batch
    }

    // Everything is marked before any list is pruned, since the erasures below test IsDestroyed.
    // ordered_ holds raw pointers, so it must drop them while this batch still owns the
    // components.
    for (auto& component : components) component->MarkDestroyed();
    for (auto& object : objects) object->MarkDestroyed();
    std::erase_if(ordered_, [](const Component* component) { return component->IsDestroyed(); });
    for (auto& component : components) {
        auto& list = component->GetSceneObject().components_;
        std::erase_if(list, [&](const auto& held) { return held == component; });
    }
    // One pass over each parent's children and each scene's objects, not one per object: a batch
    // may hold thousands of rows of one list.
    std::unordered_set<Transform*> parents;
    std::unordered_set<Scene*> scenes;
    for (auto& object : objects) {
        // Only surviving parents need pruning. When a panel with rows is destroyed, the rows'
        // parent is skipped and just the panel's own parent loses a child.
        if (Transform* parent = object->GetTransform().Parent(); parent && !parent->Owner().IsDestroyed()) {
            parents.insert(parent);
        }
        if (Scene* scene = object->GetScene()) scenes.insert(scene);
    }
    for (Transform* parent : parents) {
        std::erase_if(parent->children_, [](const Transform* child) { return child->Owner().IsDestroyed(); });
    }
    // The local vectors still hold the objects here, so they are released only as the function
    // returns, after every list has let go of them.
    for (Scene* scene : scenes) std::erase_if(scene->objects_, [](const auto& held) { return held->IsDestroyed(); });
}

void World::DestroyEverything() {
    std::vector<std::shared_ptr<SceneObject>> all;
    // The roots alone: a batch takes each root's subtree, and every object hangs under a root.
    for (Scene* scene : scenes_.ScenesWithObjects()) {
        std::ranges::copy_if(scene->objects_, std::back_inserter(all),
                             [](const auto& object) { return !object->GetTransform().Parent(); });
    }
    // Requests already queued, and those made by callbacks during the teardown, are picked up by
    // the batch's later rounds.
    DestroyBatch(std::move(all), {});
}

}  // namespace engine
