#include "template/game/SoundSetting.h"

#include "template/game/SaveBox.h"

namespace Tovrik {

bool IsSoundOn() {
    SaveBox stored;
    Korvel::Prefs::KorPrefs::Deserialize(stored);
    return stored.enableSounds;
}

}  // namespace Tovrik
