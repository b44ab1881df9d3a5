/*
 * Collects the gem on a trigger entry, with no check of what entered: first the label, then the
 * sound, then deactivation.
 */
#include "gameplay/level/GemTrigger.h"

#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "template/ui/MenuLookup.h"
#include "template/ui/hud/FlyingLabel.h"
#include "template/ui/hud/FlyingLabelsController.h"

namespace Tovrik {

void GemTrigger::OnTriggerEnter(Platform::Collider& aOther) {
    // Without the labels controller no label is spawned, yet the sound plays and the gem is still
    // switched off.
    if (auto* labels = MenuController<FlyingLabelsController>()) {
        labels->SpawnLabel(VALUE, aOther.Transform().Position(), LabelKind::Coin,
                           FlyingLabelsController::ValueMode::Add);
    }
    Platform::Audio::Play(Platform::Sound::Coin);
    Object().SetActive(false);
}

void GemTrigger::Describe(Platform::TypeBuilder<GemTrigger>& aType) {
    aType.Name("GemTrigger");
}

}  // namespace Tovrik
