/*
 * Counts a plain call down, fires it once due, and hands cancelling over to `KorDelayed`.
 */
#include "core/delayed/DelayedCall.h"

#include "core/delayed/KorDelayed.h"

namespace Korvel::Core {

bool DelayedCall::Update(float aDeltaTime) {
    if (!CountDown(aDeltaTime)) {
        return false;
    }
    Fire(_process);
    return true;
}

void DelayedCall::Kill() {
    KorDelayed::Cancel(*this);
}

}  // namespace Korvel::Core
