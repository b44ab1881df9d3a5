#pragma once

#include "platform/base/Result.h"

namespace Tovrik {
class MenuScreens;
}

namespace App {

/// Opens the main scene "Main" for playing level number `aLevelNumber` (from 1) with
/// its screens: its bootstrapper starts as it always does, with the saved level number
/// taken as N − 1 for this run (`levels[(N − 1) mod count]`), so the cover goes up, the
/// level loads behind it, the cover fades and the lobby shows 0.25 s later. The screens'
/// side of the level pieces (never null), or why the main scene cannot be opened.
Platform::Result<Tovrik::MenuScreens*> OpenLevelWithScreens(int aLevelNumber);

}  // namespace App
