/*
 * Converts colours between QVColors values, float channels and hex text. Both named conversions go
 * through ColorFromQVColor, so its switch is the one table to edit. Hex text carries 8 bits per
 * channel, so a colour written by ToHex loses finer float steps.
 */
#include "QV.Core/Utils/qv_extensions_colors.h"

#include "engine/core/log.h"

namespace QV::Core::QVExtensions {

engine::Color R(engine::Color color, float value) { return {value, color.g, color.b, color.a}; }
engine::Color G(engine::Color color, float value) { return {color.r, value, color.b, color.a}; }
engine::Color B(engine::Color color, float value) { return {color.r, color.g, value, color.a}; }
engine::Color A(engine::Color color, float value) { return {color.r, color.g, color.b, value}; }

engine::Color ColorFromQVColor(QVColors color) {
    switch (color) {
        case QVColors::Black: return {0, 0, 0, 1};
        case QVColors::Blue: return {0, 0, 1, 1};
        case QVColors::Clear: return {0, 0, 0, 0};
        case QVColors::Cyan: return {0, 1, 1, 1};
        case QVColors::Gray:
        case QVColors::Grey: return {0.5f, 0.5f, 0.5f, 1};
        case QVColors::Green: return {0, 1, 0, 1};
        case QVColors::Magenta: return {1, 0, 1, 1};
        case QVColors::Red: return {1, 0, 0, 1};
        case QVColors::White: return {1, 1, 1, 1};
        // About 0.922 green and 0.016 blue, not the pure {1, 1, 0}.
        case QVColors::Yellow: return {1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    }
    // Reached when an integer outside the enumerators was cast to QVColors.
    return engine::Color::White();
}

engine::Color ToColor(QVColors color) { return ColorFromQVColor(color); }

engine::Color32 ToColor32(QVColors color) { return engine::Color32::FromColor(ColorFromQVColor(color)); }

int HexToInt(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    // A bad digit is not reported: "G0" reads as 15 * 16 + 0 = 240.
    return 15;
}

std::string ToHex(engine::Color color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const engine::Color32 bytes = engine::Color32::FromColor(color);
    std::string hex;
    for (const std::uint8_t channel : {bytes.r, bytes.g, bytes.b, bytes.a}) {
        // High digit first: 171 gives 171 >> 4 = 10, "A", then 171 & 0xF = 11, "B".
        hex += kDigits[channel >> 4];
        hex += kDigits[channel & 0xF];
    }
    return hex;
}

engine::Color HexToColor(std::string_view text) {
    // Only a length of exactly 7 selects three channels; any other needs at least 9 characters,
    // and those past the ninth are ignored. ToHex output has 8, so it needs a leading character
    // before it can be read here.
    const std::size_t channels = text.size() == 7 ? 3 : 4;
    if (text.size() < 1 + channels * 2) {
        engine::Log::Warning("HexToColor: \"" + std::string(text) + "\" is too short for a colour");
        return {};
    }
    // Alpha starts at 1 because the three-channel form never writes it.
    float values[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < channels; ++i) {
        // In "#FF8000", i = 1 reads characters 3 and 4, "80": 8 * 16 + 0 = 128, stored as about
        // 0.502.
        const int byte = HexToInt(text[1 + i * 2]) * 16 + HexToInt(text[2 + i * 2]);
        values[i] = static_cast<float>(byte) / 255.0f;
    }
    return {values[0], values[1], values[2], values[3]};
}

}  // namespace QV::Core::QVExtensions
