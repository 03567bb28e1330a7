#pragma once
// Turns the full type names stored in designer data into registered types.
// A name may name its module ("Type.Full.Name, Module.Name").

#include <string_view>

#include "engine/types/type_registry.h"

namespace QV::Core {

// The core framework module's name in the type registry.
inline constexpr std::string_view kCoreModule = "QV.Core";

class QVTypeUtils {
public:
    // The core module first (for a name without a module of its own), then the name as given,
    // then every registered module in turn; nullptr when nothing matches. Never raises.
    static const engine::TypeInfo* GetType(std::string_view typeName);
    // Only the first two steps: the name must identify its type on its own.
    static const engine::TypeInfo* GetTypeDirect(std::string_view typeName);
};

}  // namespace QV::Core
