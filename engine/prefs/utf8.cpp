#include "engine/prefs/utf8.h"

#include <cstddef>

namespace engine {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the sequence led by `lead` and the allowed range of its second byte, which is
// where overlong forms, surrogates and code points past U+10FFFF are excluded.
struct SequenceRule {
    std::size_t length;
    unsigned char secondLow;
    unsigned char secondHigh;
};

bool RuleFor(unsigned char lead, SequenceRule& rule) {
    if (lead >= 0xC2 && lead <= 0xDF) rule = {2, 0x80, 0xBF};
    else if (lead == 0xE0) rule = {3, 0xA0, 0xBF};
    else if (lead == 0xED) rule = {3, 0x80, 0x9F};
    else if (lead >= 0xE1 && lead <= 0xEF) rule = {3, 0x80, 0xBF};
    else if (lead == 0xF0) rule = {4, 0x90, 0xBF};
    else if (lead >= 0xF1 && lead <= 0xF3) rule = {4, 0x80, 0xBF};
    else if (lead == 0xF4) rule = {4, 0x80, 0x8F};
    else return false;
    return true;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        SequenceRule rule{};
        if (!RuleFor(lead, rule) || text.size() - i < rule.length) return false;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < rule.secondLow || second > rule.secondHigh) return false;
        for (std::size_t k = 2; k < rule.length; ++k) {
            if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return false;
        }
        i += rule.length;
    }
    return true;
}

}  // namespace engine
