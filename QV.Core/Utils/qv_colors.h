#pragma once
// The colours that editor annotations name (converted by QVExtensions::ToColor).

namespace QV::Core {

enum class QVColors { Black = 0, Blue = 1, Clear = 2, Cyan = 3, Gray = 4, Green = 5, Grey = 6, Magenta = 7, Red = 8, White = 9, Yellow = 10 };

}  // namespace QV::Core
