/*
 * Keeps the size and dpi in one static built on first use, so they can be read even during static
 * initialisation.
 */
#include "engine/render/screen.h"

#include "engine/core/process_state.h"

namespace engine {
namespace {

struct ScreenSize {
    int width = 1080;
    int height = 1920;
    float dpi = 0.0f;
};

ScreenSize& Size() {
    static ScreenSize size;
    return size;
}

const ProcessState kScreenState{[] { Size() = ScreenSize{}; }};

}  // namespace

int Screen::Width() { return Size().width; }
int Screen::Height() { return Size().height; }

void Screen::SetSize(int width, int height) {
    // Unless both sides are positive the last size stays, so 0x0 changes nothing.
    if (width > 0 && height > 0) {
        Size().width = width;
        Size().height = height;
    }
}

float Screen::Dpi() { return Size().dpi; }
void Screen::SetDpi(float dpi) { Size().dpi = dpi; }

}  // namespace engine
