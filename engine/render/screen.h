#pragma once
// The size of the screen the game draws on, in logical pixels (1080x1920 portrait unless the
// display says otherwise). Cameras and canvases measure themselves against it.

namespace engine {

class Screen {
public:
    static int Width();
    static int Height();
    // Set by the render system from its display; tests may set their own.
    static void SetSize(int width, int height);
    // Dots per inch as the display reports them; 0 when unknown (desktop windows, headless).
    static float Dpi();
    static void SetDpi(float dpi);
};

}  // namespace engine
