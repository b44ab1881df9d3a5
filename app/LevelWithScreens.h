#pragma once

#include "platform/base/Result.h"

namespace Tovrik {
class MenuScreens;
}

namespace App {

/// Opens the main scene for playing level number `aLevelNumber` (from 1) with its screens,
/// built as the bootstrap builds it: the widget root and its camera, the game data and
/// settings, the screen-size tracker, the analytics wrapper, the level manager with the
/// level scenes "Level1", "Level2", … found in order, and the screens' side of the level
/// pieces. Before the first frame the `Menu` and `Gameplay` scenarios join the engine, the
/// screens built so far are made in the game's order, the transition cover goes up at once, the
/// touch stick is put away, and the level for the number is loaded (`levels[(N − 1) mod count]`, as
/// the saved number N − 1 would); once it has loaded the cover fades and the lobby shows 0.25 s
/// later. The screens' side of the level pieces (never null), or why it cannot be opened.
Platform::Result<Tovrik::MenuScreens*> OpenLevelWithScreens(int aLevelNumber);

}  // namespace App
