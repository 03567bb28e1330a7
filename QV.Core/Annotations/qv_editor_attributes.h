#pragma once
// Field annotations for the editor: how to draw and restrict designer fields. They carry data
// only; nothing at run time reads them.

#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "QV.Core/Utils/qv_colors.h"
#include "engine/core/color.h"
#include "engine/core/rect.h"

namespace QV::Core {

// A curve field drawn in the rectangle at (start x, start y) sized (end x, end y).
struct QVAnimationCurveAttribute {
    engine::Rect Rect;
    QVColors Color;
    QVAnimationCurveAttribute(float startX, float startY, float endX, float endY, QVColors color)
        : Rect(startX, startY, endX, endY), Color(color) {}
};

enum class QVBarrierTypes { Min = 0, Max = 1 };

// The field may not go below (Min) or above (Max) the barrier.
struct QVBarrierAttribute {
    float Barrier;
    QVBarrierTypes BarrierType;
    QVBarrierAttribute(float barrier, QVBarrierTypes type) : Barrier(barrier), BarrierType(type) {}
    QVBarrierAttribute(int barrier, QVBarrierTypes type) : Barrier(static_cast<float>(barrier)), BarrierType(type) {}
};

struct QVButtonAttribute {};

struct QVEnumAttribute {
    bool UseButtons;
    explicit QVEnumAttribute(bool useButtons) : UseButtons(useButtons) {}
};

// A section header; with ColorizeChilds the grouped fields take its colour too.
struct QVGroupAttribute {
    const std::string Name;
    const QVColors Color;
    const bool ColorizeChilds;
    QVGroupAttribute(std::string name, QVColors color, bool colorizeChilds)
        : Name(std::move(name)), Color(color), ColorizeChilds(colorizeChilds) {}
};

// Slider limits of a QVMinMaxFloat field.
struct QVMinMaxFloatAttribute {
    float MinLimit;
    float MaxLimit;
    QVMinMaxFloatAttribute(float minLimit, float maxLimit) : MinLimit(minLimit), MaxLimit(maxLimit) {}
};

// Slider limits of a QVMinMaxInt field, with optional names of its two handles.
struct QVMinMaxIntAttribute {
    int MinLimit;
    int MaxLimit;
    std::string MinName;
    std::string MaxName;
    QVMinMaxIntAttribute(int minLimit, int maxLimit, std::string minName = {}, std::string maxName = {})
        : MinLimit(minLimit), MaxLimit(maxLimit), MinName(std::move(minName)), MaxName(std::move(maxName)) {}
};

struct QVNoLabelAttribute {};

struct QVProgressBarAttribute {
    std::string Name;
    std::string MaximumValue;
    engine::Color Color;
    QVProgressBarAttribute(std::string name, std::string maximumValue, QVColors color);
};

struct QVReadOnlyAttribute {
    QVColors Color;
    explicit QVReadOnlyAttribute(QVColors color = QVColors::Grey) : Color(color) {}
};

// A type picker for a script reference: the picked type must derive from or implement ScriptType.
struct QVScriptAssetAttribute {
    std::type_index ScriptType;
    bool PopUp;
    QVScriptAssetAttribute(const std::type_info& scriptType, bool popUp) : ScriptType(scriptType), PopUp(popUp) {}
};

struct QVTagsAttribute {};

}  // namespace QV::Core
