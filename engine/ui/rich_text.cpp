/*
 * Turns marked-up text into styled runs in one pass from left to right. ParseRichText cuts the
 * input at '<' and '>', hands plain stretches to Parser::Append and tag bodies to Parser::Apply,
 * and puts back as text whatever Apply refuses. Apply changes only the nesting state, a bold
 * counter and two stacks; Append reads that state when text arrives, so a tag affects just the
 * text after it.
 */
#include "engine/ui/rich_text.h"

#include <array>
#include <charconv>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, Color>, 11> kNamedColors{{
    {"black", {0, 0, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"green", {0, 1, 0, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"orange", {1, 0.65f, 0, 1}},
    {"red", {1, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"yellow", {1, 0.92f, 0.016f, 1}},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseColor(std::string_view value) {
    // Quotes come off only as a pair; the size check keeps a lone quote from counting as both
    // ends. Names then have to match exactly, in lower case.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    for (const auto& [name, color] : kNamedColors) {
        if (value == name) return color;
    }
    if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    // Alpha starts at 1, so the six-digit form is opaque. The loop takes digit pairs after the
    // '#': in #FF8000 the pair 80 gives 8 * 16 + 0 = 128, stored as 128 / 255, about 0.502.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, channel = 0; i + 1 < value.size(); i += 2, ++channel) {
        const int high = HexDigit(value[i]);
        const int low = HexDigit(value[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[channel] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<int> ParseSize(std::string_view value) {
    int size = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The end check refuses trailing characters, as in "24px"; a number too big for int is
    // reported through ec.
    if (ec != std::errc() || end != value.data() + value.size() || size <= 0 || size > 1000) return std::nullopt;
    return size;
}

class Parser {
public:
    explicit Parser(const TextStyle& base) : base_(base) {}

    // Applies the tag's effect; false when the tag is not one of ours.
    bool Apply(std::string_view tag) {
        if (tag == "b") return ++bold_, true;
        // The count stops at 0, so a stray closing tag cannot cancel a later <b>.
        if (tag == "/b") return bold_ = bold_ > 0 ? bold_ - 1 : 0, true;
        if (tag == "/color") return Pop(colors_), true;
        if (tag == "/size") return Pop(sizes_), true;
        if (tag.starts_with("color=")) {
            auto color = ParseColor(tag.substr(6));
            if (color) colors_.push_back(*color);
            return color.has_value();
        }
        if (tag.starts_with("size=")) {
            auto size = ParseSize(tag.substr(5));
            if (size) sizes_.push_back(*size);
            return size.has_value();
        }
        return false;
    }

    void Append(std::string_view text) {
        if (text.empty()) return;
        TextStyle style = base_;
        if (!colors_.empty()) style.color = colors_.back();
        // Tags can add bold but not remove the base style's; for colour and size the innermost
        // open tag wins.
        style.bold = base_.bold || bold_ > 0;
        if (!sizes_.empty()) style.size = sizes_.back();
        // Joining equal neighbours keeps the promise that adjacent runs differ: "a</b>b" with no
        // open <b> gives the single run "ab".
        if (!runs_.empty() && runs_.back().style == style) runs_.back().text.append(text);
        else runs_.push_back({std::string(text), style});
    }

    // Moves the runs out, so it has to be the last call on a parser.
    std::vector<TextRun> Take() { return std::move(runs_); }

private:
    template <typename T>
    static void Pop(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
    }

    TextStyle base_;
    int bold_ = 0;
    std::vector<Color> colors_;
    std::vector<int> sizes_;
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base) {
    Parser parser(base);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('<', at);
        if (open == std::string_view::npos) {
            parser.Append(text.substr(at));
            break;
        }
        const std::size_t close = text.find('>', open);
        parser.Append(text.substr(at, open - at));
        // With no '>' left the rest is plain text, '<' included.
        if (close == std::string_view::npos) {
            parser.Append(text.substr(open));
            break;
        }
        const std::string_view tag = text.substr(open + 1, close - open - 1);
        if (!parser.Apply(tag)) parser.Append(text.substr(open, close - open + 1));
        at = close + 1;
    }
    return parser.Take();
}

}  // namespace engine
