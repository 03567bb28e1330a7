/*
 * Gives designer data one vocabulary for platforms, held as plain numbers and paired with
 * printable names. The JSON readers of model entries and platform ids cast the stored number
 * straight to the enum, and QVPlatfromsUtils then decides whether the value applies to the running
 * platform. The four values that start with Any stand for groups and the others for single
 * platforms.
 */
#pragma once
// The platforms that model entries and per-platform id lists name, with the numbers stored in
// assets (names spelled as stored).

#include "engine/core/enum_names.h"

namespace QV::Core {

// The numbers are part of the asset format: renumbering or inserting in the middle would make
// stored entries point at another platform.
enum class QVFrameworkPlatforms {
    None = 0,
    Any = 1,
    AnyMobile = 2,
    AnyConsole = 3,
    AnyEditor = 4,
    Android = 5,
    iOS = 6,
    tvOS = 7,
    WindowsUniversal = 8,
    Windows = 9,
    OSX = 10,
    Linux = 11,
    PS4 = 12,
    XboxOne = 13,
    WebGL = 14,
    WindwosEditor = 15,
    OSXEditor = 16,
    PSVita = 17,
    WiiU = 18,
    Tizen = 19,
};

}  // namespace QV::Core

// ModelChoiceError messages print these names through engine::EnumName, so a new enumerator needs
// a pair here too.
ZARVO_ENUM_NAMES(QV::Core::QVFrameworkPlatforms, {QV::Core::QVFrameworkPlatforms::None, "None"},
                 {QV::Core::QVFrameworkPlatforms::Any, "Any"}, {QV::Core::QVFrameworkPlatforms::AnyMobile, "AnyMobile"},
                 {QV::Core::QVFrameworkPlatforms::AnyConsole, "AnyConsole"},
                 {QV::Core::QVFrameworkPlatforms::AnyEditor, "AnyEditor"}, {QV::Core::QVFrameworkPlatforms::Android, "Android"},
                 {QV::Core::QVFrameworkPlatforms::iOS, "iOS"}, {QV::Core::QVFrameworkPlatforms::tvOS, "tvOS"},
                 {QV::Core::QVFrameworkPlatforms::WindowsUniversal, "WindowsUniversal"},
                 {QV::Core::QVFrameworkPlatforms::Windows, "Windows"}, {QV::Core::QVFrameworkPlatforms::OSX, "OSX"},
                 {QV::Core::QVFrameworkPlatforms::Linux, "Linux"}, {QV::Core::QVFrameworkPlatforms::PS4, "PS4"},
                 {QV::Core::QVFrameworkPlatforms::XboxOne, "XboxOne"}, {QV::Core::QVFrameworkPlatforms::WebGL, "WebGL"},
                 {QV::Core::QVFrameworkPlatforms::WindwosEditor, "WindwosEditor"},
                 {QV::Core::QVFrameworkPlatforms::OSXEditor, "OSXEditor"}, {QV::Core::QVFrameworkPlatforms::PSVita, "PSVita"},
                 {QV::Core::QVFrameworkPlatforms::WiiU, "WiiU"}, {QV::Core::QVFrameworkPlatforms::Tizen, "Tizen"});
