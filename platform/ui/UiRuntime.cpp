/*
 * Resets the toolkit's pointer input, then its root registry, then its widget registry.
 */
#include "platform/ui/UiRuntime.h"

#include "platform/ui/UiInput.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"

namespace Platform {

void UiRuntime::Reset() {
    UiInput::Reset();
    UiRoot::ResetRegistry();
    Widget::ResetRegistry();
}

}  // namespace Platform
