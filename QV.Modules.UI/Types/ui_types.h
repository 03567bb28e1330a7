#pragma once
// The UI module's enumerations, with the values stored in its asset.

namespace QV::Modules::UI {

// How menu cameras are sized (see QVCameraBridge).
enum class Constraint { None = 0, Landscape = 1, Portrait = 2 };
// How the editor lays menu objects out; no effect at run time.
enum class UIPositioningTypes { Horizontal = 0, Vertical = 1, Grid = 2 };
// The answer a pop-up button reports.
enum class PopUpEventTypes { None = 0, Ok = 1, Yes = 2, No = 3, Rate = 4, Later = 5, Never = 6, Close = 7 };

}  // namespace QV::Modules::UI
