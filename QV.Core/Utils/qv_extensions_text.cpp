/*
 * Cuts, cleans and rewrites short texts, leaving the caller's view untouched. Character tests are
 * plain ASCII ranges, so the locale has no say and the bytes of accented UTF-8 letters count as
 * special. The steps build on one another: filtering hands its result to the capitalizing step,
 * and path fixing chains two replacements.
 */
#include "QV.Core/Utils/qv_extensions_text.h"

#include <array>

#include "QV.Core/Utils/qv_extensions_random.h"

namespace QV::Core::QVExtensions {
namespace {

bool IsUpper(char ch) { return ch >= 'A' && ch <= 'Z'; }
bool IsLower(char ch) { return ch >= 'a' && ch <= 'z'; }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Every non-overlapping `from`, left to right, becomes `to`.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // `from` must not be empty, or the search would match at the same place without end.
    std::string result;
    std::size_t start = 0;
    for (std::size_t found = text.find(from); found != std::string_view::npos; found = text.find(from, start)) {
        result.append(text.substr(start, found - start)).append(to);
        start = found + from.size();
    }
    return result.append(text.substr(start));
}

}  // namespace

std::string AddSpacesToSentence(std::string_view text) {
    std::string spaced;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Looks at the input's previous character, so "ABC" becomes "A B C".
        if (i > 0 && IsUpper(text[i]) && text[i - 1] != ' ') spaced += ' ';
        spaced += text[i];
    }
    return spaced;
}

std::string Between(std::string_view value, std::string_view a, std::string_view b) {
    const std::size_t first = value.find(a);
    const std::size_t last = value.rfind(b);
    if (first == std::string_view::npos || last == std::string_view::npos) return {};
    const std::size_t start = first + a.size();
    // For "]x[y" between "[" and "]", start is 3 and last is 0; without the test the unsigned
    // difference would wrap and "y" would come back.
    return start < last ? std::string(value.substr(start, last - start)) : std::string();
}

std::string Before(std::string_view value, std::string_view a) {
    const std::size_t found = value.find(a);
    return found == std::string_view::npos ? std::string() : std::string(value.substr(0, found));
}

std::string After(std::string_view value, std::string_view a) {
    const std::size_t found = value.rfind(a);
    return found == std::string_view::npos ? std::string() : std::string(value.substr(found + a.size()));
}

std::string RemoveSpecialCharacters(std::string_view text) {
    std::string kept;
    for (const char ch : text) {
        if (ch == '_' || IsUpper(ch) || IsLower(ch) || IsDigit(ch)) kept += ch;
    }
    // "_a-b" is filtered to "_ab" and returned as "__ab", because a leading underscore is not a
    // letter either.
    return FirstCharToUpper(kept);
}

std::string FirstCharToUpper(std::string_view text) {
    if (text.empty()) return {};
    // Built by appending: GCC 12 at -O3 reports a false -Wrestrict on "x" + std::string.
    std::string result;
    result.reserve(text.size() + 1);
    if (IsLower(text[0])) {
        result += static_cast<char>(text[0] - 'a' + 'A');
        result += text.substr(1);
    } else {
        if (!IsUpper(text[0])) result += '_';
        result += text;
    }
    return result;
}

bool IsNone(std::string_view text) {
    static constexpr std::array<std::string_view, 5> kNoneTexts = {"", "None", "none", "<default>", "None/None"};
    for (const std::string_view none : kNoneTexts) {
        if (text == none) return true;
    }
    return false;
}

char GetRandomLetter() { return static_cast<char>('A' + SharedRng().Next(0, 26)); }

// Backslashes go first so that a mixed pair such as "\/" collapses too. Replaced text is not
// scanned again: "a///b" becomes "a//b".
std::string FixAssetsPath(std::string_view path) { return ReplaceAll(ReplaceAll(path, "\\", "/"), "//", "/"); }

}  // namespace QV::Core::QVExtensions
