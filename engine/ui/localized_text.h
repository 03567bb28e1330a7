#pragma once
// Shows a localization term in the Label or world TextMesh on the same object, and follows
// language changes.

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {

class LocalizedText : public Component {
public:
    // Sets the term and shows its text at once.
    void SetTerm(std::string term);
    const std::string& Term() const { return term_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    std::string term_;
    Connection languageChanged_;
};

}  // namespace engine
