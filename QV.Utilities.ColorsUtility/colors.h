/*
 * Offers named colours as compile-time constants. Each member passes its red, green and blue bytes
 * through detail::Rgb, which scales them to floats, so the table can be read as plain byte
 * triples. Nothing here has run-time state or needs initialization.
 */
#pragma once
// The named colour values (the web's colour keywords, grey spellings left out), each opaque and
// built from its three bytes.

#include "engine/core/color.h"

namespace QV::Utilities::ColorsUtility {

namespace detail {
// Dividing by 255.0f rather than 255 keeps the fraction: 128 becomes about 0.502, where integer
// division would give 0. Arguments are not clamped, so they must lie in 0 to 255; 300 would give
// about 1.18. Alpha is fixed at 1.
constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
}  // namespace detail

// Used as a scope for constants, with no instance needed. Static constexpr members are implicitly
// inline, so the header can be included in many source files without a separate definition, and
// they can be used in other constant expressions.
struct Colors {
    static constexpr engine::Color AliceBlue = detail::Rgb(240, 248, 255);
    static constexpr engine::Color AntiqueWhite = detail::Rgb(250, 235, 215);
    // The same bytes as Cyan, so a comparison by value cannot tell the two names apart.
    static constexpr engine::Color Aqua = detail::Rgb(0, 255, 255);
    static constexpr engine::Color Aquamarine = detail::Rgb(127, 255, 212);
    static constexpr engine::Color Azure = detail::Rgb(240, 255, 255);
    static constexpr engine::Color Beige = detail::Rgb(245, 245, 220);
    static constexpr engine::Color Bisque = detail::Rgb(255, 228, 196);
    // Only the colour channels are 0. Alpha is still 1, so this is opaque black and not a
    // transparent or empty colour.
    static constexpr engine::Color Black = detail::Rgb(0, 0, 0);
    static constexpr engine::Color BlanchedAlmond = detail::Rgb(255, 235, 205);
    // The full blue channel alone. MediumBlue (205), DarkBlue (139) and Navy (128) are darker
    // steps of the same channel.
    static constexpr engine::Color Blue = detail::Rgb(0, 0, 255);
    static constexpr engine::Color BlueViolet = detail::Rgb(138, 43, 226);
    static constexpr engine::Color Brown = detail::Rgb(165, 42, 42);
    // One capital only, unlike BlanchedAlmond; callers must use the spelling given here.
    static constexpr engine::Color Burlywood = detail::Rgb(222, 184, 135);
    static constexpr engine::Color CadetBlue = detail::Rgb(95, 158, 160);
    static constexpr engine::Color Chartreuse = detail::Rgb(127, 255, 0);
    static constexpr engine::Color Chocolate = detail::Rgb(210, 105, 30);
    static constexpr engine::Color Coral = detail::Rgb(255, 127, 80);
    static constexpr engine::Color CornflowerBlue = detail::Rgb(100, 149, 237);
    static constexpr engine::Color Cornsilk = detail::Rgb(255, 248, 220);
    static constexpr engine::Color Crimson = detail::Rgb(220, 20, 60);
    static constexpr engine::Color Cyan = detail::Rgb(0, 255, 255);
    static constexpr engine::Color DarkBlue = detail::Rgb(0, 0, 139);
    // Close to Teal but slightly brighter: 139 against 128 in green and blue.
    static constexpr engine::Color DarkCyan = detail::Rgb(0, 139, 139);
    static constexpr engine::Color DarkGoldenrod = detail::Rgb(184, 134, 11);
    // Lighter than Gray in spite of its name: 169 against 128, or about 0.663 against 0.502. Do
    // not pick it as the darker shade of Gray; DimGray is that.
    static constexpr engine::Color DarkGray = detail::Rgb(169, 169, 169);
    static constexpr engine::Color DarkGreen = detail::Rgb(0, 100, 0);
    static constexpr engine::Color DarkKhaki = detail::Rgb(189, 183, 107);
    // Slightly brighter than Purple, 139 against 128 in red and blue.
    static constexpr engine::Color DarkMagenta = detail::Rgb(139, 0, 139);
    static constexpr engine::Color DarkOliveGreen = detail::Rgb(85, 107, 47);
    static constexpr engine::Color DarkOrange = detail::Rgb(255, 140, 0);
    static constexpr engine::Color DarkOrchid = detail::Rgb(153, 50, 204);
    static constexpr engine::Color DarkRed = detail::Rgb(139, 0, 0);
    static constexpr engine::Color DarkSalmon = detail::Rgb(233, 150, 122);
    // Higher than SeaGreen in each channel, (143, 188, 143) against (46, 139, 87), so it is the
    // paler of the two.
    static constexpr engine::Color DarkSeaGreen = detail::Rgb(143, 188, 143);
    static constexpr engine::Color DarkSlateBlue = detail::Rgb(72, 61, 139);
    static constexpr engine::Color DarkSlateGray = detail::Rgb(47, 79, 79);
    static constexpr engine::Color DarkTurquoise = detail::Rgb(0, 206, 209);
    static constexpr engine::Color DarkViolet = detail::Rgb(148, 0, 211);
    static constexpr engine::Color DeepPink = detail::Rgb(255, 20, 147);
    static constexpr engine::Color DeepSkyBlue = detail::Rgb(0, 191, 255);
    // The darkest of the neutral greys here, at 105, or about 0.412; only Black is a darker
    // neutral.
    static constexpr engine::Color DimGray = detail::Rgb(105, 105, 105);
    static constexpr engine::Color DodgerBlue = detail::Rgb(30, 144, 255);
    static constexpr engine::Color FireBrick = detail::Rgb(178, 34, 34);
    static constexpr engine::Color FloralWhite = detail::Rgb(255, 250, 240);
    static constexpr engine::Color ForestGreen = detail::Rgb(34, 139, 34);
    // The same bytes as Magenta, kept as a second name for one value. A change to one must be made
    // to the other to keep them equal.
    static constexpr engine::Color Fuchsia = detail::Rgb(255, 0, 255);
    static constexpr engine::Color Gainsboro = detail::Rgb(220, 220, 220);
    static constexpr engine::Color GhostWhite = detail::Rgb(248, 248, 255);
    static constexpr engine::Color Gold = detail::Rgb(255, 215, 0);
    static constexpr engine::Color Goldenrod = detail::Rgb(218, 165, 32);
    // Just above one half, 128 / 255 being about 0.502. No byte gives exactly 0.5, because 255 is
    // odd.
    static constexpr engine::Color Gray = detail::Rgb(128, 128, 128);
    // Not the full green channel: 128 gives about 0.502. Use Lime for (0, 1, 0).
    static constexpr engine::Color Green = detail::Rgb(0, 128, 0);
    // A different colour from YellowGreen, which is darker: green is 255 here and 205 there.
    static constexpr engine::Color GreenYellow = detail::Rgb(173, 255, 47);
    static constexpr engine::Color Honeydew = detail::Rgb(240, 255, 240);
    static constexpr engine::Color HotPink = detail::Rgb(255, 105, 180);
    static constexpr engine::Color IndianRed = detail::Rgb(205, 92, 92);
    static constexpr engine::Color Indigo = detail::Rgb(75, 0, 130);
    static constexpr engine::Color Ivory = detail::Rgb(255, 255, 240);
    static constexpr engine::Color Khaki = detail::Rgb(240, 230, 140);
    static constexpr engine::Color Lavender = detail::Rgb(230, 230, 250);
    // A pinkish white, strongest in red, whereas Lavender is strongest in blue.
    static constexpr engine::Color Lavenderblush = detail::Rgb(255, 240, 245);
    static constexpr engine::Color LawnGreen = detail::Rgb(124, 252, 0);
    static constexpr engine::Color LemonChiffon = detail::Rgb(255, 250, 205);
    static constexpr engine::Color LightBlue = detail::Rgb(173, 216, 230);
    static constexpr engine::Color LightCoral = detail::Rgb(240, 128, 128);
    static constexpr engine::Color LightCyan = detail::Rgb(224, 255, 255);
    static constexpr engine::Color LightGoldenodYellow = detail::Rgb(250, 250, 210);
    static constexpr engine::Color LightGray = detail::Rgb(211, 211, 211);
    static constexpr engine::Color LightGreen = detail::Rgb(144, 238, 144);
    static constexpr engine::Color LightPink = detail::Rgb(255, 182, 193);
    static constexpr engine::Color LightSalmon = detail::Rgb(255, 160, 122);
    static constexpr engine::Color LightSeaGreen = detail::Rgb(32, 178, 170);
    static constexpr engine::Color LightSkyBlue = detail::Rgb(135, 206, 250);
    // The bytes rise by 17, which gives the even steps 0.467, 0.533 and 0.6.
    static constexpr engine::Color LightSlateGray = detail::Rgb(119, 136, 153);
    static constexpr engine::Color LightSteelBlue = detail::Rgb(176, 196, 222);
    static constexpr engine::Color LightYellow = detail::Rgb(255, 255, 224);
    // The pure green primary; its green channel is about twice that of Green.
    static constexpr engine::Color Lime = detail::Rgb(0, 255, 0);
    static constexpr engine::Color LimeGreen = detail::Rgb(50, 205, 50);
    static constexpr engine::Color Linen = detail::Rgb(250, 240, 230);
    static constexpr engine::Color Magenta = detail::Rgb(255, 0, 255);
    // Red at 128, just below DarkRed at 139.
    static constexpr engine::Color Maroon = detail::Rgb(128, 0, 0);
    static constexpr engine::Color MediumAquamarine = detail::Rgb(102, 205, 170);
    static constexpr engine::Color MediumBlue = detail::Rgb(0, 0, 205);
    static constexpr engine::Color MediumOrchid = detail::Rgb(186, 85, 211);
    static constexpr engine::Color MediumPurple = detail::Rgb(147, 112, 219);
    static constexpr engine::Color MediumSeaGreen = detail::Rgb(60, 179, 113);
    static constexpr engine::Color MediumSlateBlue = detail::Rgb(123, 104, 238);
    static constexpr engine::Color MediumSpringGreen = detail::Rgb(0, 250, 154);
    static constexpr engine::Color MediumTurquoise = detail::Rgb(72, 209, 204);
    static constexpr engine::Color MediumVioletRed = detail::Rgb(199, 21, 133);
    static constexpr engine::Color MidnightBlue = detail::Rgb(25, 25, 112);
    static constexpr engine::Color Mintcream = detail::Rgb(245, 255, 250);
    static constexpr engine::Color MistyRose = detail::Rgb(255, 228, 225);
    static constexpr engine::Color Moccasin = detail::Rgb(255, 228, 181);
    static constexpr engine::Color NavajoWhite = detail::Rgb(255, 222, 173);
    static constexpr engine::Color Navy = detail::Rgb(0, 0, 128);
    static constexpr engine::Color OldLace = detail::Rgb(253, 245, 230);
    // Yellow at about half strength: red and green are both 128 and blue stays 0.
    static constexpr engine::Color Olive = detail::Rgb(128, 128, 0);
    static constexpr engine::Color Olivedrab = detail::Rgb(107, 142, 35);
    // Orange, DarkOrange and Orangered share full red and no blue. Only green moves them towards
    // red: 165, 140 and 69, or about 0.647, 0.549 and 0.271.
    static constexpr engine::Color Orange = detail::Rgb(255, 165, 0);
    static constexpr engine::Color Orangered = detail::Rgb(255, 69, 0);
    static constexpr engine::Color Orchid = detail::Rgb(218, 112, 214);
    static constexpr engine::Color PaleGoldenrod = detail::Rgb(238, 232, 170);
    static constexpr engine::Color PaleGreen = detail::Rgb(152, 251, 152);
    static constexpr engine::Color PaleTurquoise = detail::Rgb(175, 238, 238);
    static constexpr engine::Color PaleVioletred = detail::Rgb(219, 112, 147);
    static constexpr engine::Color PapayaWhip = detail::Rgb(255, 239, 213);
    static constexpr engine::Color PeachPuff = detail::Rgb(255, 218, 185);
    static constexpr engine::Color Peru = detail::Rgb(205, 133, 63);
    static constexpr engine::Color Pink = detail::Rgb(255, 192, 203);
    static constexpr engine::Color Plum = detail::Rgb(221, 160, 221);
    static constexpr engine::Color PowderBlue = detail::Rgb(176, 224, 230);
    // Red and blue at 128, so it is Magenta at about half strength. MediumPurple is not a step on
    // that scale, as it also has green.
    static constexpr engine::Color Purple = detail::Rgb(128, 0, 128);
    static constexpr engine::Color Red = detail::Rgb(255, 0, 0);
    static constexpr engine::Color RosyBrown = detail::Rgb(188, 143, 143);
    static constexpr engine::Color RoyalBlue = detail::Rgb(65, 105, 225);
    static constexpr engine::Color SaddleBrown = detail::Rgb(139, 69, 19);
    static constexpr engine::Color Salmon = detail::Rgb(250, 128, 114);
    static constexpr engine::Color SandyBrown = detail::Rgb(244, 164, 96);
    static constexpr engine::Color SeaGreen = detail::Rgb(46, 139, 87);
    static constexpr engine::Color Seashell = detail::Rgb(255, 245, 238);
    static constexpr engine::Color Sienna = detail::Rgb(160, 82, 45);
    // A neutral grey of 192, about 0.753, between DarkGray (169) and LightGray (211). Gainsboro
    // (220) and WhiteSmoke (245) continue towards White.
    static constexpr engine::Color Silver = detail::Rgb(192, 192, 192);
    static constexpr engine::Color SkyBlue = detail::Rgb(135, 206, 235);
    static constexpr engine::Color SlateBlue = detail::Rgb(106, 90, 205);
    static constexpr engine::Color SlateGray = detail::Rgb(112, 128, 144);
    static constexpr engine::Color Snow = detail::Rgb(255, 250, 250);
    static constexpr engine::Color SpringGreen = detail::Rgb(0, 255, 127);
    static constexpr engine::Color SteelBlue = detail::Rgb(70, 130, 180);
    static constexpr engine::Color Tan = detail::Rgb(210, 180, 140);
    // Cyan at about half strength, with green and blue both at 128.
    static constexpr engine::Color Teal = detail::Rgb(0, 128, 128);
    static constexpr engine::Color Thistle = detail::Rgb(216, 191, 216);
    static constexpr engine::Color Tomato = detail::Rgb(255, 99, 71);
    static constexpr engine::Color Turquoise = detail::Rgb(64, 224, 208);
    static constexpr engine::Color Violet = detail::Rgb(238, 130, 238);
    static constexpr engine::Color Wheat = detail::Rgb(245, 222, 179);
    // Every component is exactly 1, since 255 / 255.0f has no rounding.
    static constexpr engine::Color White = detail::Rgb(255, 255, 255);
    static constexpr engine::Color WhiteSmoke = detail::Rgb(245, 245, 245);
    static constexpr engine::Color Yellow = detail::Rgb(255, 255, 0);
    // Scales to about (0.604, 0.804, 0.196).
    static constexpr engine::Color YellowGreen = detail::Rgb(154, 205, 50);
};

}  // namespace QV::Utilities::ColorsUtility
