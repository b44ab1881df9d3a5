#pragma once

#include <string>

#include "platform/base/Result.h"

namespace App {

/// The levels of the game in play order (the level list "Data/LevelSettings"), one line
/// each: its number from 1, its scene name, and whether a kept recording lies beside it
/// (assets/scenes/LEVEL.replay): "1  Level1  recorded". Fails naming the list when it
/// cannot be read or holds no level.
Platform::Result<std::string> LevelList();

}  // namespace App
