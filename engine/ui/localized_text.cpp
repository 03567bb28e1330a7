/*
 * Keeps the Label or TextMesh on the same object showing the current translation of a term. The
 * text is written when the term is set, on enabling, and on each language change until disabled.
 */
#include "engine/ui/localized_text.h"

#include "engine/localization/localization.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/text_mesh.h"

namespace engine {

void LocalizedText::SetTerm(std::string term) {
    term_ = std::move(term);
    Show();
}

void LocalizedText::OnEnable() {
    languageChanged_ = Localization::Instance().OnLanguageChanged.Connect([this] { Show(); });
    // The language may have changed while the component was disabled and not connected.
    Show();
}

void LocalizedText::OnDisable() { languageChanged_.Disconnect(); }

void LocalizedText::Show() {
    // Without a term, the text already there is left alone.
    if (term_.empty()) return;
    if (Label* label = GetSceneObject().GetComponent<Label>()) label->SetText(Localization::Instance().Get(term_));
    if (TextMesh* text = GetSceneObject().GetComponent<TextMesh>()) text->SetText(Localization::Instance().Get(term_));
}

}  // namespace engine
