#include "engine/ui/localized_text.h"

#include "engine/localization/localization.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace engine {

void LocalizedText::SetTerm(std::string term) {
    term_ = std::move(term);
    Show();
}

void LocalizedText::OnEnable() {
    languageChanged_ = Localization::Instance().OnLanguageChanged.Connect([this] { Show(); });
    Show();
}

void LocalizedText::OnDisable() { languageChanged_.Disconnect(); }

void LocalizedText::Show() {
    Label* label = GetSceneObject().GetComponent<Label>();
    if (label && !term_.empty()) label->SetText(Localization::Instance().Get(term_));
}

}  // namespace engine
