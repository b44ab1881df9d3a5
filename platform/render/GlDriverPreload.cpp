#include "platform/render/GlDriverPreload.h"

#include <dlfcn.h>
#include <linux/limits.h>

#include <string>

namespace Platform {

void PreloadGlDriver(Window::Mode aMode) {
    // SDL's choices: GLX for a window on X11, EGL for the offscreen driver.
    const bool visible = aMode == Window::Mode::Visible;
    void* dispatch = dlopen(visible ? "libGL.so.1" : "libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (dispatch == nullptr) {
        return;
    }
    dlopen(visible ? "libGLX_mesa.so.0" : "libEGL_mesa.so.0", RTLD_NOW | RTLD_LOCAL);
    // Mesa keeps its drivers in dri/ beside its libraries; in current Mesa every driver
    // there is the one shared object (llvmpipe's name for it is the one always present).
    char folder[PATH_MAX] = {};
    if (dlinfo(dispatch, RTLD_DI_ORIGIN, folder) == 0) {
        dlopen((std::string(folder) + "/dri/swrast_dri.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    }
}

}  // namespace Platform
