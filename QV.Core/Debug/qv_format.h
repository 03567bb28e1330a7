#pragma once
// Composite formatting with numbered placeholders: "{0}", "{1,-8}" (alignment), "{0:F1}"
// (a format spec, kept for the reader; arguments arrive already as text). It never throws:
// with no arguments the text stands as it is; with arguments "{{" and "}}" are braces, and a
// stray brace or a placeholder with no argument prints literally. Logged texts carry file
// names and song titles, so nothing in them may break a log line.

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace QV::Core {

std::string FormatText(std::string_view format, const std::vector<std::string>& args);

// The text form of a log argument: strings as they are, numbers as the standard streams
// write them, anything with ToString() through it.
template <typename T>
std::string ToLogText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatText(format, std::vector<std::string>{ToLogText(args)...});
}

}  // namespace QV::Core
