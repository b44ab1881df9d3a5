#include "template/game/SoundSetting.h"

#include "template/game/SaveBox.h"

namespace Tovrik {

bool IsSoundOn() {
    // Asked every frame and for every effect: one key, not the whole record.
    return SaveBoxLoader::Read(&SaveBox::enableSounds);
}

}  // namespace Tovrik
