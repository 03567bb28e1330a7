#include "engine/files/json_salvage.h"

#include <optional>

namespace engine {
namespace {

using nlohmann::ordered_json;
constexpr std::size_t kCut = std::string_view::npos;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A key as a JSON pointer token: "~" and "/" escaped.
std::string PointerToken(const std::string& key) {
    std::string token;
    for (const char c : key) token += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    return token;
}

// Splits a text into its values without judging them: the parser does that on each piece.
class Salvager {
public:
    explicit Salvager(std::string_view text) : text_(text) {}

    SalvagedJson Run() {
        SalvagedJson result;
        damage_ = &result.damage;
        const std::size_t begin = SkipSpace(0);
        const std::size_t end = ValueEnd(begin);
        result.value = Salvage(begin, end == kCut ? text_.size() : end, "");
        if (end != kCut && SkipSpace(end) < text_.size()) Damage("", "bytes after the end of the document");
        return result;
    }

private:
    std::size_t SkipSpace(std::size_t at) const {
        while (at < text_.size() && IsSpace(text_[at])) ++at;
        return at;
    }

    // Just past the string that opens at `at`, or kCut.
    std::size_t StringEnd(std::size_t at) const {
        for (std::size_t i = at + 1; i < text_.size(); ++i) {
            if (text_[i] == '\\')
                ++i;
            else if (text_[i] == '"')
                return i + 1;
        }
        return kCut;
    }

    // Just past the value that begins at `at`, or kCut when the text ends inside it.
    std::size_t ValueEnd(std::size_t at) const {
        if (at >= text_.size()) return kCut;
        if (text_[at] == '"') return StringEnd(at);
        if (text_[at] == '{' || text_[at] == '[') {
            int depth = 0;
            for (std::size_t i = at; i < text_.size(); ++i) {
                const char c = text_[i];
                if (c == '"') {
                    i = StringEnd(i);
                    if (i == kCut) return kCut;
                    --i;
                } else if (c == '{' || c == '[') {
                    ++depth;
                } else if ((c == '}' || c == ']') && --depth == 0) {
                    return i + 1;
                }
            }
            return kCut;
        }
        std::size_t i = at;
        while (i < text_.size() && !IsSpace(text_[i]) && text_[i] != ',' && text_[i] != ']' && text_[i] != '}') ++i;
        return i;
    }

    void Damage(const std::string& pointer, const std::string& reason) { damage_->push_back(pointer + ": " + reason); }

    // The value in [begin, end): whole when it parses, else piece by piece.
    ordered_json Salvage(std::size_t begin, std::size_t end, const std::string& pointer) {
        if (begin >= text_.size()) {
            Damage(pointer, "cut short");
            return ordered_json(ordered_json::value_t::discarded);
        }
        std::string reason;
        try {
            return ordered_json::parse(text_.substr(begin, end - begin));
        } catch (const ordered_json::exception& error) {
            reason = error.what();
        }
        if (text_[begin] == '{') return SalvageObject(begin, end, pointer);
        if (text_[begin] == '[') return SalvageArray(begin, end, pointer);
        Damage(pointer, end == text_.size() && ValueEnd(begin) == kCut ? "cut short" : reason);
        return ordered_json(ordered_json::value_t::discarded);
    }

    // Reads "KEY :" at `at`; the position after the colon, or nullopt.
    std::optional<std::size_t> Key(std::size_t at, std::size_t end, std::string& key) const {
        if (at >= end || text_[at] != '"') return std::nullopt;
        const std::size_t keyEnd = StringEnd(at);
        if (keyEnd == kCut || keyEnd > end) return std::nullopt;
        try {
            key = ordered_json::parse(text_.substr(at, keyEnd - at)).get<std::string>();
        } catch (const ordered_json::exception&) {
            return std::nullopt;
        }
        const std::size_t colon = SkipSpace(keyEnd);
        if (colon >= end || text_[colon] != ':') return std::nullopt;
        return SkipSpace(colon + 1);
    }

    // The member or element at `at`, with `next` just past it; `next` is kCut when the container
    // is cut short there. A number running into the cut may have lost digits: it is left out.
    ordered_json Piece(std::size_t at, std::size_t end, const std::string& pointer, std::size_t& next) {
        next = ValueEnd(at);
        if (next != kCut && next < end) return Salvage(at, next, pointer);
        next = kCut;
        if (at < end && (text_[at] == '{' || text_[at] == '[')) return Salvage(at, end, pointer);
        Damage(pointer, "cut short");
        return ordered_json(ordered_json::value_t::discarded);
    }

    ordered_json SalvageObject(std::size_t begin, std::size_t end, const std::string& pointer) {
        ordered_json object = ordered_json::object();
        std::size_t at = SkipSpace(begin + 1);
        while (at < end && text_[at] != '}') {
            std::string key;
            const auto value = Key(at, end, key);
            if (!value) return Stop(object, pointer, at, end);
            std::size_t next = 0;
            ordered_json read = Piece(*value, end, pointer + "/" + PointerToken(key), next);
            if (!read.is_discarded()) object[key] = std::move(read);
            if (next == kCut) return object;
            at = Separator(next, end, '}');
            if (at == kCut) return Stop(object, pointer, SkipSpace(next), end);
        }
        if (at >= end) Damage(pointer, "cut short");
        return object;
    }

    ordered_json SalvageArray(std::size_t begin, std::size_t end, const std::string& pointer) {
        ordered_json array = ordered_json::array();
        std::size_t at = SkipSpace(begin + 1);
        while (at < end && text_[at] != ']') {
            std::size_t next = 0;
            array.push_back(Piece(at, end, pointer + "/" + std::to_string(array.size()), next));
            if (next == kCut) return array;
            at = Separator(next, end, ']');
            if (at == kCut) return Stop(array, pointer, SkipSpace(next), end);
        }
        if (at >= end) Damage(pointer, "cut short");
        return array;
    }

    // After a member or element: the start of the next one, the closing byte, or kCut.
    std::size_t Separator(std::size_t at, std::size_t end, char close) const {
        at = SkipSpace(at);
        if (at < end && text_[at] == ',') return SkipSpace(at + 1);
        if (at < end && text_[at] == close) return at;
        return kCut;
    }

    ordered_json Stop(ordered_json container, const std::string& pointer, std::size_t at, std::size_t end) {
        const bool cut = at >= end || ValueEnd(at) == kCut;
        Damage(pointer, cut ? "cut short" : "unreadable from byte " + std::to_string(at));
        return container;
    }

    std::string_view text_;
    std::vector<std::string>* damage_ = nullptr;
};

}  // namespace

SalvagedJson ParseSalvaging(std::string_view text) { return Salvager(text).Run(); }

}  // namespace engine
