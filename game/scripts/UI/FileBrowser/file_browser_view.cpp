/*
 * Shows the folder that browser_ stands in as buttons, made by two routines, one for files and one
 * for folders. Init, OnEnable, OpenEntry and Up all end in BuildContent; those that may leave an
 * old list behind call ClearButtons first. A click comes back through OpenEntry or ChooseFile, and
 * the latter announces the path on a signal shared by all instances. Update keeps the selection
 * and its highlight in step with the entries.
 */
#include "game/scripts/UI/FileBrowser/file_browser_view.h"

#include <cstdlib>
#include <filesystem>

#include "QV.Components.UI/Buttons/qv_button.h"
#include "engine/core/application.h"
#include "engine/localization/localization.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace MX::Scripts::UI {
namespace {

using Rhythm::ListNavigation;

// Empty when HOME is unset, since a std::string must not be built from a null pointer.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

void DestroyChildren(engine::SceneObject* panel) {
    if (!panel) return;
    for (engine::Transform* child : panel->GetTransform().Children()) engine::World::Current().Destroy(child->Owner());
}

engine::EventSystem& Events() { return engine::World::Current().Service<engine::EventSystem>(); }

void Select(engine::SceneObject* object) { Events().SetSelected(object); }

}  // namespace

// A function-local static is created at the first call, so listeners can connect before any
// browser exists.
engine::Signal<const std::string&>& FileBrowserView::OnFileSelected() {
    static engine::Signal<const std::string&> signal;
    return signal;
}

void FileBrowserView::Inject(engine::Injector& in) {
    in.Member(inputListener);
    QVView::Inject(in);
}

void FileBrowserView::Init() {
    Listen(inputListener->OnBack(), [this] { OnBack(); });
    const std::string home = HomeFolder();
    // With an error code, is_directory returns false for a path it cannot examine instead of
    // throwing.
    std::error_code error;
    const bool phoneStorage = engine::Application::Platform() == engine::RuntimePlatform::Android &&
                              std::filesystem::is_directory(androidStorage, error);
    browser_ = std::make_unique<Rhythm::FileBrowserCore>(extensions, Rhythm::FileBrowserCore::Drives(home),
                                                         phoneStorage ? androidStorage : std::string());
    browser_->Start(engine::PreferenceStore::Current().GetString(kCurrentDirectoryKey, phoneStorage ? androidStorage : home));
    BuildContent();
}

void FileBrowserView::OnEnable() {
    // Button routines stop while hidden: each opening lists the folder afresh.
    if (!IsInitialized() || !browser_) return;
    // Comes before BuildContent, which takes its lists from browser_ and would otherwise show the
    // folder as it was last read.
    browser_->Refresh();
    ClearButtons();
    BuildContent();
}

void FileBrowserView::Update() {
    if (!browser_) return;
    ListNavigation::ShowSelection(selectionHighlight.Get(),
                                  navigation_.Pick(Panels(), GetSceneObject(), nothing.Get(), scrollRect.Get()), Panels(),
                                  GetSceneObject());
}

Rhythm::ListNavigation::Panels FileBrowserView::Panels() const {
    return {folderPanel.Get(), filePanel.Get(), upButton.Get()};
}

void FileBrowserView::BuildContent() {
    // A routine still adding buttons for the previous folder would mix its entries into the new
    // list.
    StopAllRoutines();
    if (auto* label = currentPathLabel ? currentPathLabel->GetComponent<engine::Label>() : nullptr) {
        label->richText = false;
        label->SetText(browser_->selectDrive() ? engine::Localization::Instance().Get("FileBrowser/Drives") : browser_->currentDirectory());
    }
    // The two routines take turns, a frame per entry. In a shared panel, files a and b and folders
    // X and Y still end as X, Y, a, b, because X is moved to index 0 and Y to index 1.
    StartRoutine(MakeButtons(browser_->files(), true));
    StartRoutine(MakeButtons(browser_->directories(), false));
    if (browser_->directories().empty() && browser_->files().empty()) Select(upButton.Get());
}

// The entries are taken by value: the routine lives on across frames, while the lists in browser_
// can change under it.
engine::Routine FileBrowserView::MakeButtons(std::vector<std::string> entries, bool files) {
    for (const std::string& entry : entries) {
        engine::SceneObject* panel = files ? filePanel.Get() : folderPanel.Get();
        engine::SceneObject* item =
            panel ? engine::World::Current().Instantiate(files ? fileItemPrefab : folderItemPrefab, &panel->GetTransform())
                  : nullptr;
        if (item) {
            // Sharing one panel with the files, folders still come first.
            if (!files && folderPanel == filePanel) item->GetTransform().SetSiblingIndex(folderButtons_++);
            if (auto* label = item->GetComponentInChildren<engine::Label>(true)) {
                label->richText = false;
                label->SetText(browser_->Label(entry));
            }
            if (auto* button = item->GetComponent<QV::Components::UI::QVButton>()) {
                // Captures a copy of the entry, because the routine and its list may be gone by
                // the time of the click.
                clicks_.push_back(button->OnPointerClickCallback.Connect([this, entry, files](engine::PointerEventData&) {
                    if (files) {
                        ChooseFile(entry);
                    } else {
                        OpenEntry(entry);
                    }
                }));
            }
        }
        co_await engine::NextFrame{};
    }
}

void FileBrowserView::ClearButtons() {
    // The highlight and the selection must not go with the entries.
    ListNavigation::PutAwayHighlight(selectionHighlight.Get(), GetSceneObject());
    // Moves the selection only if it is on an entry or another object ListNavigation counts as
    // one, and does so before those objects are destroyed.
    if (ListNavigation::IsEntry(Events().CurrentSelected(), Panels())) Select(nothing.Get());
    clicks_.clear();
    folderButtons_ = 0;
    DestroyChildren(folderPanel.Get());
    DestroyChildren(filePanel.Get());
}

void FileBrowserView::OpenEntry(const std::string& entry) {
    // The entry refers to the string held in the clicked button's callback, so it is used before
    // ClearButtons drops the connections and destroys the buttons.
    browser_->Open(entry);
    ClearButtons();
    BuildContent();
}

void FileBrowserView::ChooseFile(const std::string& file) {
    // Copied before the signal, so the stored folder is the one the file was picked in even if a
    // listener moves the browser.
    const std::string folder = browser_->currentDirectory();
    OnFileSelected().Emit(file);
    engine::PreferenceStore::Current().SetString(kCurrentDirectoryKey, folder);
}

void FileBrowserView::Up() {
    browser_->Up();
    ClearButtons();
    BuildContent();
}

void FileBrowserView::CloseFileBrowser() {
    // Cleared before the signal, so listeners already see the browser as closed and a back press
    // during it is ignored.
    IsShown = false;
    OnFileSelected().Emit(std::string());
    GetSceneObject().SetActive(false);
}

void FileBrowserView::OnBack() {
    // The back listener is connected once in Init and does not depend on the panel being open, so
    // the flag decides whether the key is meant for it.
    if (!IsShown || !browser_) return;
    if (browser_->AtRoot()) {
        CloseFileBrowser();
    } else {
        Up();
    }
}

}  // namespace MX::Scripts::UI
