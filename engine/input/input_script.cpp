#include "engine/input/input_script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/files/file_io.h"

namespace engine {
namespace {

constexpr std::uintmax_t kMaxScriptBytes = 16u * 1024u * 1024u;

constexpr std::array<std::pair<std::string_view, KeyCode>, 5> kKeyNames{{
    {"escape", KeyCode::Escape},
    {"space", KeyCode::Space},
    {"up", KeyCode::Up},
    {"down", KeyCode::Down},
    {"enter", KeyCode::Enter},
}};

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

template <typename T>
bool Number(std::string_view word, T& value) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc() && end == word.data() + word.size();
}

// One event from the words of a line; an empty text or the reason it is not an event.
std::string ParseEvent(const std::vector<std::string_view>& words, ScriptedEvent& event) {
    if (!Number(words[0], event.frame) || event.frame == 0) return "the frame must be a whole number from 1";
    if (words.size() < 2) return "an event kind is missing";
    const std::string_view kind = words[1];
    if (kind == "down" || kind == "move" || kind == "up") {
        if (words.size() != 4) return std::string(kind) + " needs X and Y";
        float x = 0.0f;
        float y = 0.0f;
        if (!Number(words[2], x) || !Number(words[3], y) || !std::isfinite(x) || !std::isfinite(y)) {
            return "X and Y must be numbers";
        }
        event.kind = kind == "down" ? ScriptedEvent::Kind::Down
                     : kind == "move" ? ScriptedEvent::Kind::Move
                                      : ScriptedEvent::Kind::Up;
        event.position = {x, y};
        return {};
    }
    if (kind == "key") {
        if (words.size() != 4) return "key needs a name and down or up";
        const auto key = std::find_if(kKeyNames.begin(), kKeyNames.end(), [&](const auto& named) { return named.first == words[2]; });
        if (key == kKeyNames.end()) return "unknown key '" + std::string(words[2]) + "' (escape, space, up, down or enter)";
        event.key = key->second;
        if (words[3] == "down") event.kind = ScriptedEvent::Kind::KeyDown;
        else if (words[3] == "up") event.kind = ScriptedEvent::Kind::KeyUp;
        else return "a key goes down or up, not '" + std::string(words[3]) + "'";
        return {};
    }
    if (kind == "wheel") {
        if (words.size() != 3) return "wheel needs DY";
        if (!Number(words[2], event.notches) || !std::isfinite(event.notches)) return "DY must be a number";
        event.kind = ScriptedEvent::Kind::Wheel;
        return {};
    }
    return "unknown event '" + std::string(kind) + "' (down, move, up, key or wheel)";
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    InputScript script;
    std::size_t lineNumber = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        const auto words = Words(line);
        if (words.empty() || words[0].front() == '#') continue;
        ScriptedEvent event;
        if (std::string reason = ParseEvent(words, event); !reason.empty()) {
            error = "line " + std::to_string(lineNumber) + ": " + reason;
            return std::nullopt;
        }
        script.events_.push_back(event);
    }
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    std::string bytes;
    if (const std::error_code failure = ReadWholeFile(path, bytes, kMaxScriptBytes)) {
        error = "the input script " + path + " could not be read: " + failure.message();
        return std::nullopt;
    }
    std::string reason;
    auto script = Parse(bytes, reason);
    if (!script) error = path + ", " + reason;
    return script;
}

void InputScript::Feed(std::uint64_t frame, float screenHeight) {
    for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
        const ScriptedEvent& event = events_[next_];
        const Vector2 position(event.position.x, screenHeight - event.position.y);
        switch (event.kind) {
            case ScriptedEvent::Kind::Down:
                Input::ReportMousePosition(position);
                Input::ReportTouch(kMouseTouchId, TouchPhase::Began, position);
                break;
            case ScriptedEvent::Kind::Move:
                Input::ReportMousePosition(position);
                Input::ReportTouch(kMouseTouchId, TouchPhase::Moved, position);
                break;
            case ScriptedEvent::Kind::Up:
                Input::ReportMousePosition(position);
                Input::ReportTouch(kMouseTouchId, TouchPhase::Ended, position);
                break;
            case ScriptedEvent::Kind::KeyDown: Input::ReportKey(event.key, true); break;
            case ScriptedEvent::Kind::KeyUp: Input::ReportKey(event.key, false); break;
            case ScriptedEvent::Kind::Wheel: Input::ReportMouseWheel(event.notches); break;
        }
    }
}

}  // namespace engine
