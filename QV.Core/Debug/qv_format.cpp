/*
 * Expands numbered placeholders in a single left-to-right scan. FormatText copies plain
 * characters, folds doubled braces and hands each remaining opening brace to ParsePlaceholder,
 * which appends the padded argument and returns how many characters it consumed. A return of 0
 * leaves the output untouched, so the brace is then copied as plain text. Inserted arguments are
 * not scanned again, so braces inside them stay as they are.
 */
#include "QV.Core/Debug/qv_format.h"

#include <cctype>
#include <cstdlib>

namespace QV::Core {
namespace {

// Parses "{index[,alignment][:spec]}" starting at the opening brace. Returns the length of
// the placeholder, or 0 when the text there is not a usable one.
size_t ParsePlaceholder(std::string_view text, size_t open, const std::vector<std::string>& args, std::string& out) {
    size_t i = open + 1;
    size_t index = 0;
    size_t digits = 0;
    // Nine digits at most keep the index from overflowing; a tenth stays unread and fails the
    // closing-brace test below.
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && digits < 9) {
        index = index * 10 + static_cast<size_t>(text[i] - '0');
        ++i;
        ++digits;
    }
    if (digits == 0 || index >= args.size()) return 0;
    long alignment = 0;
    if (i < text.size() && text[i] == ',') {
        size_t j = i + 1;
        const bool negative = j < text.size() && text[j] == '-';
        if (negative) ++j;
        size_t alignDigits = 0;
        long value = 0;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])) && alignDigits < 4) {
            value = value * 10 + (text[j] - '0');
            ++j;
            ++alignDigits;
        }
        if (alignDigits == 0) return 0;
        alignment = negative ? -value : value;
        i = j;
    }
    if (i < text.size() && text[i] == ':') {
        while (i < text.size() && text[i] != '}' && text[i] != '{') ++i;
    }
    if (i >= text.size() || text[i] != '}') return 0;
    const std::string& arg = args[index];
    const size_t width = static_cast<size_t>(std::labs(alignment));
    const std::string pad = arg.size() < width ? std::string(width - arg.size(), ' ') : std::string();
    // Negative alignment pads on the right: "abc" with -8 gets five spaces after it, with 8 five
    // before it. Longer text is not cut.
    out += alignment < 0 ? arg + pad : pad + arg;
    return i - open + 1;
}

}  // namespace

std::string FormatText(std::string_view format, const std::vector<std::string>& args) {
    if (args.empty()) return std::string(format);
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" prints "{0}" instead of the
        // first argument.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            if (const size_t used = ParsePlaceholder(format, i, args, out)) {
                i += used;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace QV::Core
