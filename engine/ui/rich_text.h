#pragma once
// Rich-text markup of labels: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=red> ... </color>,
// <b> ... </b> and <size=N> ... </size>, nested freely. A tag that is not one of these, or is
// malformed, stays in the text as written; closing tags without an opening one are dropped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct TextStyle {
    std::optional<Color> color;  // a tag's colour; none means the label's own
    bool bold = false;
    int size = 36;

    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;
    TextStyle style;

    bool operator==(const TextRun&) const = default;
};

// Runs of text with one style each, in order; adjacent runs differ in style.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base);

}  // namespace engine
