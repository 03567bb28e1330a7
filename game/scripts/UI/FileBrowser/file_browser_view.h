#pragma once
// The in-game panel in which the player picks a song file: the drives, or the sub-folders and the
// audio files of one folder, one button per entry (made one per frame), the back key going up (or
// closing the browser at a root), and the folder of the last choice remembered under the preference
// "currentDirectory" (the home folder at first). The choice is announced through the static
// OnFileSelected: the file's full path, or the empty text when the browser closes.
//
// Without a pointer: the arrow keys or a controller's stick move the selection through the entries
// and on to the up button, the list following it (see ListNavigation), selectionHighlight marks the
// selected one and Enter (a controller's A) opens or picks it. On Android the shared storage
// (androidStorage) is the first folder where it exists, and going up to a "/" that cannot be
// written lands there instead.
//
// Hidden (its object inactive) until the music-mode view opens it and sets IsShown. Entry labels
// are plain text: a file named "<b>.mp3" shows as such.

#include <memory>
#include <string>
#include <vector>

#include "QV.Core/Views/qv_view.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "engine/scene/object_templates.h"
#include "engine/scene/routine.h"
#include "game/rhythm/import/file_browser_core.h"
#include "game/rhythm/import/list_navigation.h"
#include "game/scripts/Input/input_interfaces.h"

namespace engine {
class ScrollView;
}

namespace MX::Scripts::UI {

class FileBrowserView : public QV::Core::QVView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.UI.FileBrowserView";
    static constexpr const char* kCurrentDirectoryKey = "currentDirectory";

    static engine::Signal<const std::string&>& OnFileSelected();

    std::vector<std::string> extensions = Rhythm::FileBrowserCore::AudioExtensions();
    engine::ObjectTemplate fileItemPrefab;    // a button; its first label shows the entry
    engine::ObjectTemplate folderItemPrefab;  // a button; its first label shows the entry
    engine::Ref<engine::SceneObject> nothing;   // selected when nothing else is
    engine::Ref<engine::SceneObject> upButton;  // selected when the folder shows no entries
    engine::Ref<engine::SceneObject> folderPanel;  // may be filePanel too: folders are then put first
    engine::Ref<engine::SceneObject> filePanel;
    engine::Ref<engine::SceneObject> currentPathLabel;  // shows the folder (optional)
    engine::Ref<engine::ScrollView> scrollRect;         // the list the entries scroll in (optional)
    // Drawn on the selected entry or up button, sized to it, its first child (optional).
    engine::Ref<engine::SceneObject> selectionHighlight;
    std::string androidStorage = "/sdcard/";
    bool IsShown = false;

    void Inject(engine::Injector& in) override;

    // Goes to the parent folder (the up button).
    void Up();
    // IsShown = false, announces the empty choice and hides the browser.
    void CloseFileBrowser();

    const Rhythm::FileBrowserCore& Browser() const { return *browser_; }

protected:
    void Init() override;
    void OnEnable() override;
    void Update() override;

private:
    void BuildContent();
    void ClearButtons();
    engine::Routine MakeButtons(std::vector<std::string> entries, bool files);
    void OpenEntry(const std::string& entry);
    void ChooseFile(const std::string& file);
    void OnBack();
    Rhythm::ListNavigation::Panels Panels() const;

    std::shared_ptr<Input::IInputListener> inputListener;
    std::unique_ptr<Rhythm::FileBrowserCore> browser_;
    std::vector<engine::Connection> clicks_;
    int folderButtons_ = 0;
    Rhythm::ListNavigation navigation_;
};

}  // namespace MX::Scripts::UI
