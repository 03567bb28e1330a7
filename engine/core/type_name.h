#pragma once
// Readable C++ type names for messages.

#include <string>
#include <typeinfo>

namespace engine {

// The demangled name with namespaces, e.g. "QV::Core::QVContextRoot".
std::string QualifiedTypeName(const std::type_info& type);
// The demangled name without namespaces or template arguments' namespaces, e.g. "QVContextRoot".
std::string ShortTypeName(const std::type_info& type);

template <typename T>
std::string TypeNameOf() {
    return QualifiedTypeName(typeid(T));
}

}  // namespace engine
