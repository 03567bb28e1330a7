/*
 * Builds the demo's main, game and settings menus over a background drawn by the scene's camera,
 * and registers a UIModule that lists them unless the assets supply one. Each menu is a scene
 * object with a content element and a view; the builder creates the buttons and hands them to the
 * view, which attaches the actions later. The module refers to views by type name and to menus by
 * the constants the views also use when they open one another. The Controls and pop-up menus are
 * added from demo_controls.cpp.
 */
#include "game/scene/demo_menu.h"

#include <memory>

#include "QV.Modules.UI/Module/ui_module.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "game/scene/demo_controls.h"
#include "game/scene/demo_menu_views.h"
#include "game/scene/demo_ui_builder.h"

namespace MX::Scene {
namespace {

using QV::Modules::UI::MenuContainer;
using QV::Modules::UI::QVMenu;
using QV::Modules::UI::UIModule;

constexpr engine::Color kPlayColor{0.98f, 0.45f, 0.25f, 1.0f};
constexpr engine::Color kSettingsColor{0.22f, 0.5f, 0.9f, 1.0f};
constexpr engine::Color kPanelColor{0.1f, 0.12f, 0.22f, 0.94f};

// Ties a menu's name to the type name of its view. Show and hide times are separate here, though
// the three entries below pass equal values.
MenuContainer Entry(const char* name, const char* viewClass, float showTime, float hideTime) {
    MenuContainer entry;
    entry.Name = name;
    entry.MenuView = QV::Core::QVScriptAsset(viewClass);
    entry.ShowTime = showTime;
    entry.HideTime = hideTime;
    return entry;
}

void RegisterDemoModule() {
    // Only the module is skipped in that case; BuildDemoMenus still goes on to create the
    // background and the menu objects.
    if (engine::Resources::LoadJson("UIModule")) return;  // the assets' own module wins
    auto module = std::make_shared<UIModule>();
    // The menu to open first, which must be one of the names in Menus.
    module->InitializationMenu = QVMenu(kDemoMainMenu);
    module->Constraint = QV::Modules::UI::Constraint::Portrait;
    module->Menus = {Entry(kDemoMainMenu, DemoMainMenuView::kFullTypeName, 0.3f, 0.3f),
                     Entry(kDemoGameMenu, DemoGameMenuView::kFullTypeName, 0.3f, 0.3f),
                     Entry(kDemoSettingsMenu, DemoSettingsMenuView::kFullTypeName, 0.25f, 0.25f)};
    // Must follow the assignment to Menus, because it appends its two entries to that list.
    AddDemoControlsEntries(*module);
    // Registered under the same name that was tried above, so later loads of "UIModule" find this
    // one.
    engine::Resources::Register<UIModule>("UIModule", module);
}

// The sprite's name also serves as the object's name, so both circles are called "Circle" and
// can't be told apart by a name lookup. The size scales x and y alone.
void AddShape(const char* sprite, engine::Color color, engine::Vector3 position, float size, int order) {
    engine::SceneObject& object = engine::World::Current().CreateObject(sprite);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalScale({size, size, 1.0f});
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->color = color;
    renderer->sortingOrder = order;
}

void BuildBackground() {
    engine::SceneObject& cameraObject = engine::World::Current().CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject.AddComponent<engine::Camera>();
    // Half the height of the view in world units, so 19.2 units are visible from top to bottom.
    // Against the menus' 1920 layout units that makes 100 to one world unit, and the circle at y
    // -7.4 lies above the lower edge at -9.6.
    camera->orthographicSize = 9.6f;
    camera->depth = -1.0f;
    camera->backgroundColor = {0.06f, 0.07f, 0.13f, 1.0f};
    // The ring has order 0 and the circles order 1, so the circles are drawn in front wherever
    // they meet.
    AddShape("Ring", {0.3f, 0.36f, 0.6f, 0.35f}, {0.0f, 1.5f, 0.0f}, 9.0f, 0);
    AddShape("Circle", {0.95f, 0.3f, 0.35f, 1.0f}, {-2.6f, -6.2f, 0.0f}, 1.6f, 1);
    AddShape("Circle", {1.0f, 1.0f, 1.0f, 1.0f}, {2.4f, -7.4f, 0.0f}, 0.9f, 1);
}

// The numbers passed to MakeMenuObject rise through the demo: 1 main, 2 game, 3 settings, 4
// Controls, 5 pop-ups.
void BuildMainMenu() {
    engine::SceneObject& menu = MakeMenuObject("Main Menu", 1.0f);
    engine::Transform& content = MenuContent(menu);
    // The title has an empty term and a literal text, so it isn't looked up per language; the
    // colour tag needs rich text to stay on for this label.
    AddLabel(content, "Title", "", 190, {0.0f, 520.0f}, {1000.0f, 260.0f}, "Z<color=#FF5A5A>A</color>RVO").bold = true;
    AddLabel(content, "Subtitle", "Menu/Subtitle", 50, {0.0f, 330.0f}, {1000.0f, 100.0f}).color = {0.75f, 0.8f, 0.95f, 1.0f};
    auto* view = menu.AddComponent<DemoMainMenuView>();
    view->play = &AddButton(content, "Play", "Menu/Play", kPlayColor, {0.0f, -120.0f});
    view->settings = &AddButton(content, "Settings", "Menu/Settings", kSettingsColor, {0.0f, -320.0f});
}

void BuildGameMenu() {
    engine::SceneObject& menu = MakeMenuObject("Game Menu", 2.0f);
    engine::Transform& content = MenuContent(menu);
    AddPanel(content, "Panel", "RoundedBox", kPanelColor, {0.0f, 0.0f}, {900.0f, 700.0f});
    AddLabel(content, "Text", "Game/ComingSoon", 64, {0.0f, 140.0f}, {820.0f, 220.0f});
    // The view goes on the menu object and not on its content; the button reference is filled in
    // straight away, since InitializeMenu attaches its action only to a button that is set.
    auto* view = menu.AddComponent<DemoGameMenuView>();
    view->back = &AddButton(content, "Back", "Common/Back", kPlayColor, {0.0f, -160.0f});
}

void BuildSettingsMenu() {
    engine::SceneObject& menu = MakeMenuObject("Settings Menu", 3.0f);
    engine::Transform& content = MenuContent(menu);
    // Half-transparent black over the whole layout, added first so that it dims what lies behind
    // while the panel and buttons stay bright.
    AddPanel(content, "Shade", "", {0.0f, 0.0f, 0.0f, 0.5f}, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    AddPanel(content, "Panel", "RoundedBox", kPanelColor, {0.0f, -100.0f}, {900.0f, 800.0f});
    AddLabel(content, "Title", "Settings/Title", 72, {0.0f, 190.0f}, {820.0f, 120.0f}).bold = true;
    auto* view = menu.AddComponent<DemoSettingsMenuView>();
    view->language = &AddButton(content, "Language", "Settings/Language", kSettingsColor, {0.0f, -20.0f});
    view->close = &AddButton(content, "Close", "Common/Close", kPlayColor, {0.0f, -260.0f});
    // The panel spans y -500 to 300, which leaves room for this button below Close. It isn't
    // stored in the view because it brings its own click event.
    AddControlsButton(content);
}

}  // namespace

void BuildDemoMenus() {
    RegisterDemoModule();
    BuildBackground();
    BuildMainMenu();
    BuildGameMenu();
    BuildSettingsMenu();
    BuildDemoControls();
}

}  // namespace MX::Scene
