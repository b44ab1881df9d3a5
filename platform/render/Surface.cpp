/*
 * Keeps one drawing size for the whole process, starting from the defaults.
 */
#include "platform/render/Surface.h"

#include <algorithm>

namespace Platform {

namespace {
int g_width = Surface::DEFAULT_WIDTH;
int g_height = Surface::DEFAULT_HEIGHT;
}  // namespace

int Surface::Width() {
    return g_width;
}

int Surface::Height() {
    return g_height;
}

void Surface::Resize(int aWidth, int aHeight) {
    // Resize(0, 600) stores 1 by 600, so dividing by a size never divides by zero.
    g_width = std::max(aWidth, 1);
    g_height = std::max(aHeight, 1);
}

void Surface::Reset() {
    g_width = DEFAULT_WIDTH;
    g_height = DEFAULT_HEIGHT;
}

}  // namespace Platform
