#pragma once
// A reusable file browser panel: the drives, or the sub-folders and accepted files of one folder, one
// button per entry made from listItemPrefab (one per frame; its first label shows the entry as plain
// text), and the up button. A chosen file is announced through FileSelected with its full path, or,
// without a listener, as the message "OnFileSelected" with the path (a std::string) to `receiver`
// when one is set; its folder is then remembered under the preference "currentDirectory", where the
// next browser starts (at first: the drive list). Going up to "/" shows "/" as it is. The panel has
// no back key and does not close itself.
//
// Without a pointer, as the game's file browser: the arrow keys or a controller's stick move the
// selection through the entries and on to the up button, the list (scrollRect) following it, a
// highlight marks it, and Enter (a controller's A) opens or picks it (see ListNavigation).
//
// Made from the template "BrowserPrefab" (Create), whose root carries the Browser.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/object_templates.h"
#include "engine/scene/routine.h"
#include "game/rhythm/import/file_browser_core.h"
#include "game/rhythm/import/list_navigation.h"

namespace engine {
class SceneObject;
class ScrollView;
}  // namespace engine

namespace MX::Rhythm {

class Browser : public engine::Component {
public:
    static constexpr const char* kFullTypeName = "MX.Rhythm.Browser";
    static constexpr const char* kTemplateName = "BrowserPrefab";
    static constexpr const char* kCurrentDirectoryKey = "currentDirectory";

    // A browser made from the template, or nullptr (logged) when it is not registered or has no Browser.
    static Browser* Create();
    static Browser* Create(engine::SceneObject& receiver);

    engine::Signal<const std::string&> FileSelected;

    std::vector<std::string> extensions = FileBrowserCore::AudioExtensions();
    engine::ObjectTemplate listItemPrefab;         // a button for files and folders alike
    engine::Ref<engine::SceneObject> upButton;     // selected when the folder shows no entries
    engine::Ref<engine::SceneObject> folderPanel;  // may be filePanel too: folders are then put first
    engine::Ref<engine::SceneObject> filePanel;
    engine::Ref<engine::SceneObject> receiver;   // told of the choice when no one listens
    engine::Ref<engine::SceneObject> nothing;    // selected when nothing else is
    engine::Ref<engine::ScrollView> scrollRect;  // the list the entries scroll in (optional)
    // Drawn on the selected entry or up button, sized to it, its first child (optional).
    engine::Ref<engine::SceneObject> selectionHighlight;

    // Goes to the parent folder (the up button); at a root, to the drive list.
    void Up();

    // The lists shown; only after the browser started.
    const FileBrowserCore& Core() const { return *core_; }
    // The list followed the keys' selection in the last frame.
    bool scrolling() const { return navigation_.Scrolling(); }

protected:
    void Start() override;
    void Update() override;

private:
    void BuildContent();
    void ClearButtons();
    engine::Routine MakeButtons(std::vector<std::string> entries, bool files);
    void OpenEntry(const std::string& entry);
    void ChooseFile(const std::string& file);
    ListNavigation::Panels Panels() const;

    std::unique_ptr<FileBrowserCore> core_;
    int folderButtons_ = 0;
    ListNavigation navigation_;
};

}  // namespace MX::Rhythm
