#pragma once
// The game's scenes, built by code: "Main" holds the ROOT object with the context root and
// its designer-set values, the playfield (playfield.h) and the screens (screens.h).

namespace engine {
class SceneManager;
}

namespace MX::Scene {

struct SceneOptions {
    bool debug = false;  // the context root's IsDebug (framework logging, debug objects)
};

inline constexpr const char* kMainScene = "Main";

void RegisterScenes(engine::SceneManager& scenes, const SceneOptions& options);

}  // namespace MX::Scene
