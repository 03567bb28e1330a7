/*
 * Shows a folder as buttons and reports the file picked. Start creates the core, which knows the
 * current folder and its entries, and BuildContent starts two routines that add one button per
 * frame each. A click on a folder, or Up, changes the core's folder first, then clears the old
 * buttons and builds new ones. A click on a file goes to the FileSelected listeners or else to the
 * receiver, and the folder is stored for the next Start.
 */
#include "game/rhythm/import/browser.h"

#include <any>
#include <cstdlib>
#include <functional>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_view.h"

namespace MX::Rhythm {
namespace {

// What a click on an entry button, or Enter on the selected one, does.
class EntryClick final : public engine::Component, public engine::IPointerClickHandler, public engine::ISubmitHandler {
public:
    explicit EntryClick(std::function<void()> onClick) : onClick_(std::move(onClick)) {}
    void OnPointerClick(engine::PointerEventData&) override { onClick_(); }
    void OnSubmit() override { onClick_(); }

private:
    std::function<void()> onClick_;
};

std::string HomeFolder() {
    // getenv gives a null pointer when HOME is unset, and a std::string must not be built from
    // one.
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

}  // namespace

// Returns nullptr, with an error logged, when the template is not registered or the object made
// from it has no Browser, so callers must check the result.
Browser* Browser::Create() {
    engine::World& world = engine::World::Current();
    if (!world.Templates().Contains(kTemplateName)) {
        engine::Log::Error(std::string("The browser template ") + kTemplateName + " is not registered");
        return nullptr;
    }
    engine::SceneObject* made = world.Instantiate(engine::ObjectTemplate{kTemplateName});
    Browser* browser = made ? made->GetComponent<Browser>() : nullptr;
    if (!browser) engine::Log::Error(std::string("The template ") + kTemplateName + " has no Browser");
    return browser;
}

Browser* Browser::Create(engine::SceneObject& receiver) {
    Browser* browser = Create();
    // The receiver is used only while FileSelected has no listener.
    if (browser) browser->receiver = &receiver;
    return browser;
}

void Browser::Start() {
    // Pointer events come from the world's event system; a scene without other UI may lack it.
    engine::World& world = engine::World::Current();
    if (!world.FindService<engine::EventSystem>()) world.Service<engine::EventSystem>();
    core_ = std::make_unique<FileBrowserCore>(extensions, FileBrowserCore::Drives(HomeFolder()));
    core_->Start(engine::PreferenceStore::Current().GetString(kCurrentDirectoryKey, ""));
    BuildContent();
}

void Browser::Update() {
    // The core exists only once Start has run.
    if (!core_) return;
    engine::SceneObject* selected = navigation_.Pick(Panels(), GetSceneObject(), nothing.Get(), scrollRect.Get());
    ListNavigation::ShowSelection(selectionHighlight.Get(), selected, Panels(), GetSceneObject());
}

ListNavigation::Panels Browser::Panels() const { return {folderPanel.Get(), filePanel.Get(), upButton.Get()}; }

void Browser::BuildContent() {
    // Routines still adding entries of the previous folder must stop first, or their buttons would
    // turn up among the new ones.
    StopAllRoutines();
    StartRoutine(MakeButtons(core_->files(), true));
    StartRoutine(MakeButtons(core_->directories(), false));
    if (core_->directories().empty() && core_->files().empty()) {
        // An empty folder has no entry to select, so the selection goes to the up button, which
        // leads out of it.
        engine::World::Current().Service<engine::EventSystem>().SetSelected(upButton.Get());
    }
}

// Takes the entries by value because the routine runs on over many frames, during which the
// caller's list may change or go.
engine::Routine Browser::MakeButtons(std::vector<std::string> entries, bool files) {
    for (const std::string& entry : entries) {
        // The panel is looked up again for each entry, since it may disappear while the routine
        // waits between frames.
        engine::SceneObject* panel = files ? filePanel.Get() : folderPanel.Get();
        engine::SceneObject* item =
            panel ? engine::World::Current().Instantiate(listItemPrefab, &panel->GetTransform()) : nullptr;
        if (item) {
            // When both lists share one panel, folders are placed at 0, 1, 2 and so on, which
            // keeps them ahead of the files that the other routine is adding at the same time.
            if (!files && folderPanel == filePanel) item->GetTransform().SetSiblingIndex(folderButtons_++);
            if (auto* label = item->GetComponentInChildren<engine::Label>(true)) {
                // File names may contain characters that look like markup; with rich text off they
                // are shown as they are.
                label->richText = false;
                label->SetText(core_->Label(entry));
            }
            // The entry is captured by copy, because the button outlives this loop. The callback
            // also holds this browser's pointer, so it must not run after the browser is gone.
            item->AddComponent<EntryClick>([this, entry, files] { files ? ChooseFile(entry) : OpenEntry(entry); });
        }
        co_await engine::NextFrame{};
    }
}

void Browser::ClearButtons() {
    // The highlight and the selection must not go with the entries.
    ListNavigation::PutAwayHighlight(selectionHighlight.Get(), GetSceneObject());
    auto& events = engine::World::Current().Service<engine::EventSystem>();
    // Only a selection on an entry is moved; one on the up button, say, stays where it is.
    if (ListNavigation::IsEntry(events.CurrentSelected(), Panels())) events.SetSelected(nothing.Get());
    folderButtons_ = 0;
    engine::World& world = engine::World::Current();
    for (engine::SceneObject* panel : {folderPanel.Get(), filePanel.Get()}) {
        if (!panel) continue;
        for (engine::Transform* child : panel->GetTransform().Children()) world.Destroy(child->Owner());
    }
}

void Browser::OpenEntry(const std::string& entry) {
    // The entry refers to the string held by the clicked button, so it is used before ClearButtons
    // destroys that button.
    core_->Open(entry);
    ClearButtons();
    BuildContent();
}

void Browser::ChooseFile(const std::string& file) {
    // Copied before the handlers run, so a handler that moves the browser to another folder does
    // not change which one is stored. Start reads this value back.
    const std::string folder = core_->currentDirectory();
    if (FileSelected.ListenerCount() > 0) {
        FileSelected.Emit(file);
    } else if (engine::SceneObject* to = receiver.Get()) {
        to->SendMessage("OnFileSelected", std::any(file));
    }
    engine::PreferenceStore::Current().SetString(kCurrentDirectoryKey, folder);
}

void Browser::Up() {
    if (!core_) return;
    core_->Up();
    ClearButtons();
    BuildContent();
}

}  // namespace MX::Rhythm
