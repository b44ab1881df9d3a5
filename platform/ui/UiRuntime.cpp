#include "platform/ui/UiRuntime.h"

#include "platform/ui/UiInput.h"
#include "platform/ui/UiRoot.h"

namespace Platform {

void UiRuntime::Reset() {
    UiInput::Reset();
    UiRoot::ResetRegistry();
}

}  // namespace Platform
