#pragma once

namespace Platform {

/// Process-wide state of the widget toolkit: the live roots, the pointer queue and the
/// screen size. The sprite atlas and the font are kept across resets (they never change).
class UiRuntime {
public:
    static void Reset();
};

}  // namespace Platform
