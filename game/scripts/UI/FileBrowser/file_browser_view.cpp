#include "game/scripts/UI/FileBrowser/file_browser_view.h"

#include <cstdlib>

#include "QV.Components.UI/Buttons/qv_button.h"
#include "engine/localization/localization.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"

namespace MX::Scripts::UI {
namespace {

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

void DestroyChildren(engine::SceneObject* panel) {
    if (!panel) return;
    for (engine::Transform* child : panel->GetTransform().Children()) engine::World::Current().Destroy(child->Owner());
}

void Select(engine::SceneObject* object) { engine::World::Current().Service<engine::EventSystem>().SetSelected(object); }

}  // namespace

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
    browser_ = std::make_unique<Rhythm::FileBrowserCore>(extensions, Rhythm::FileBrowserCore::Drives(home));
    browser_->Start(engine::PreferenceStore::Current().GetString(kCurrentDirectoryKey, home));
    BuildContent();
}

void FileBrowserView::OnEnable() {
    // Button routines stop while hidden: each opening lists the folder afresh.
    if (!IsInitialized() || !browser_) return;
    browser_->Refresh();
    ClearButtons();
    BuildContent();
}

void FileBrowserView::BuildContent() {
    StopAllRoutines();
    if (auto* label = currentPathLabel ? currentPathLabel->GetComponent<engine::Label>() : nullptr) {
        label->richText = false;
        label->SetText(browser_->selectDrive() ? engine::Localization::Instance().Get("FileBrowser/Drives") : browser_->currentDirectory());
    }
    StartRoutine(MakeButtons(browser_->files(), true));
    StartRoutine(MakeButtons(browser_->directories(), false));
    if (browser_->directories().empty() && browser_->files().empty()) Select(upButton.Get());
}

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
    clicks_.clear();
    folderButtons_ = 0;
    DestroyChildren(folderPanel.Get());
    DestroyChildren(filePanel.Get());
}

void FileBrowserView::OpenEntry(const std::string& entry) {
    browser_->Open(entry);
    ClearButtons();
    BuildContent();
}

void FileBrowserView::ChooseFile(const std::string& file) {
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
    IsShown = false;
    OnFileSelected().Emit(std::string());
    GetSceneObject().SetActive(false);
}

void FileBrowserView::OnBack() {
    if (!IsShown || !browser_) return;
    if (browser_->AtRoot()) {
        CloseFileBrowser();
    } else {
        Up();
    }
}

}  // namespace MX::Scripts::UI
