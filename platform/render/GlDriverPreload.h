#pragma once

#include "platform/render/Window.h"

namespace Platform {

/// Loads the GL libraries SDL is about to open for a window of `aMode` (the GLX or EGL
/// dispatch library, Mesa's vendor library and its DRI driver with LLVM), so that SDL's
/// video start and the loading overlap: called on a thread of its own while SDL starts
/// on another, SDL then finds them loaded. Loading and relocating the driver is most of
/// a start's dynamic loading. What cannot be found is left to SDL, which reports it; what
/// is loaded stays loaded for the process, as SDL's own hold keeps it.
void PreloadGlDriver(Window::Mode aMode);

}  // namespace Platform
