#pragma once
// A "Main" scene whose context root ran the pools set-up against a PoolsModule built by the
// test, templates with probe views, and an "Arena" scene to load beside Main.

#include <string>
#include <vector>

#include "QV.Modules.Pools/pools_controller.h"
#include "QV.Modules.Pools/register_pools_types.h"
#include "engine/resources/resources.h"
#include "../QV.Core/root_fixture.h"

namespace QV::Modules::Pools::testing {

using QV::Core::testing::Journal;

// Notes OnSpawned / OnDespawned as "<object>.<hook>", and whether it had been injected by then.
class SpawnProbe : public QV::Core::QVView {
public:
    std::shared_ptr<IPoolsCommand> pools;
    std::function<void()> onSpawned;

    void Inject(engine::Injector& in) override {
        in.Member(pools);
        QVView::Inject(in);
    }
    void OnSpawned() override {
        Journal().push_back(GetSceneObject().Name() + ".OnSpawned" + (pools ? "" : " (not injected)"));
        if (onSpawned) onSpawned();
    }
    void OnDespawned() override { Journal().push_back(GetSceneObject().Name() + ".OnDespawned"); }
};

inline PrefabContainer Entry(std::string name, std::string prefab, int preload = 0, int max = 0) {
    PrefabContainer entry;
    entry.Name = std::move(name);
    entry.Prefab = engine::ObjectTemplate{std::move(prefab)};
    entry.PreloadCount = preload;
    entry.MaxCount = max;
    return entry;
}

inline PrefabContainer Variations(std::string name, VariativePrefabsTypes kind, std::vector<std::string> variations) {
    PrefabContainer entry = Entry(std::move(name), "", 0);
    entry.PrefabsType = PrefabsTypes::Variative;
    entry.VariativeGeneration = kind;
    for (auto& variation : variations) entry.Variations.push_back(engine::ObjectTemplate{std::move(variation)});
    return entry;
}

inline PoolContainer PoolOf(std::string name, std::vector<PrefabContainer> entries, QV::Core::QVSceneAsset scene = {}) {
    PoolContainer pool;
    pool.Name = std::move(name);
    pool.Prefabs = std::move(entries);
    pool.PoolScene = std::move(scene);
    return pool;
}

struct PoolsFixture : QV::Core::testing::RootFixture {
    std::shared_ptr<PoolsModule> module = std::make_shared<PoolsModule>();
    std::shared_ptr<PoolsController> controller;

    void SetUp() override {
        RootFixture::SetUp();
        RegisterPoolsTypes(engine::TypeRegistry::Instance());
        // Spark: a root with a probe view and a child "Glow" with another.
        world.Templates().Register("Spark", [this](engine::SceneObject& root) {
            root.AddComponent<SpawnProbe>();
            engine::SceneObject& glow = world.CreateObject("Glow");
            glow.GetTransform().SetParent(&root.GetTransform(), false);
            glow.AddComponent<SpawnProbe>();
        });
        for (const char* name : {"Rocket", "X", "Y", "Z"}) world.Templates().Register(name, [](engine::SceneObject&) {});
        world.Scenes().Register("Arena", "Scenes/Arena", [](engine::Scene&) {});
    }

    // Loads Main with the configured module and makes the controller (which preloads Main).
    void Start() {
        engine::Resources::Register<PoolsModule>("PoolsModule", module);
        LoadRoot([](QV::Core::QVContextRoot& r) {
            r.BindingsSetup = {QV::Core::QVBindingSetupContainer("QV.Modules.Pools.QVPoolsModuleBindingsSetup")};
        });
        controller = std::dynamic_pointer_cast<PoolsController>(root->Container().Resolve<IPoolsCommand>());
    }

    void LoadArena() { world.Scenes().LoadScene("Arena", engine::LoadSceneMode::Additive); }

    // Names of the children of a transform, in order.
    static std::vector<std::string> ChildNames(const engine::Transform& parent) {
        std::vector<std::string> names;
        for (const engine::Transform* child : parent.Children()) names.push_back(child->Owner().Name());
        return names;
    }
    // The root object of that name in a loaded scene, or nullptr.
    engine::SceneObject* RootNamed(const std::string& scene, const std::string& name) {
        for (engine::SceneObject* object : world.Scenes().GetSceneByName(scene)->RootObjects()) {
            if (object->Name() == name && !object->IsDestroyed()) return object;
        }
        return nullptr;
    }
};

}  // namespace QV::Modules::Pools::testing
