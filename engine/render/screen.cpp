#include "engine/render/screen.h"

namespace engine {
namespace {

struct ScreenSize {
    int width = 1080;
    int height = 1920;
};

ScreenSize& Size() {
    static ScreenSize size;
    return size;
}

}  // namespace

int Screen::Width() { return Size().width; }
int Screen::Height() { return Size().height; }

void Screen::SetSize(int width, int height) {
    if (width > 0 && height > 0) Size() = {width, height};
}

}  // namespace engine
