#include "QV.Core/Annotations/qv_editor_attributes.h"

#include "QV.Core/Utils/qv_extensions_colors.h"

namespace QV::Core {

QVProgressBarAttribute::QVProgressBarAttribute(std::string name, std::string maximumValue, QVColors color)
    : Name(std::move(name)), MaximumValue(std::move(maximumValue)), Color(QVExtensions::ToColor(color)) {}

}  // namespace QV::Core
