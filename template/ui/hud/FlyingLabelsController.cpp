/*
 * Serves label requests from a fixed pool and moves the labels in use. Both SpawnLabel overloads
 * pick a label with Find, set its text and pass it to Spawn, which places it, adds its entity to
 * the engine and restarts its life. Execute then lifts it every frame and hides it when its time
 * is up. The label's visible flag ties these together: until the fade clears it, the label stays
 * in the engine and can still be merged into.
 */
#include "template/ui/hud/FlyingLabelsController.h"

#include <algorithm>

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "core/logger/A.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "template/ui/hud/OverlayCoordinates.h"

namespace Tovrik {

void FlyingLabelsController::ViewCreated() {
    _worldCamera = Platform::Camera::Main();
    _labelNodes = Korvel::Core::KorEngine::GetNodes<FlyingLabelNode>();
    FlyingLabelsView* view = View();
    if (view == nullptr) {
        return;
    }
    for (const FlyingLabelsView::LabelItem& item : view->labels) {
        const Platform::SceneObject* original = item.template_.Get();
        for (int i = 0; original != nullptr && i < item.quantity; ++i) {
            Platform::SceneObject& copy = Platform::World::Instantiate(*original, &view->Transform());
            auto* label = copy.Get<FlyingLabel>();
            if (label == nullptr) {
                Platform::World::Destroy(copy);
                // Further copies of the same template would lack the component too, so the rest of
                // the row is skipped.
                break;
            }
            label->Active(false);
            label->kind = item.kind;
            _labelsPool.emplace_back(label);
        }
    }
    // Room for one warned kind per table row; a requested kind that is not in the table is added
    // as well and can make the list grow.
    _exhaustedKinds.reserve(view->labels.size());
}

void FlyingLabelsController::ViewRemoving() {
    for (const Platform::Ref<FlyingLabel>& label : _labelsPool) {
        if (FlyingLabel* live = label.Get()) {
            // A fading label is already free but still in the engine, so the entity is asked
            // rather than the label's free flag.
            if (auto* entity = live->Object().Get<Korvel::Core::KorEntity>();
                entity != nullptr && entity->IsAddedToEngine()) {
                Korvel::Core::KorEngine::RemoveEntity(*entity);
            }
            Platform::World::Destroy(live->Object());
        }
    }
    _labelsPool.clear();
    _labelNodes.reset();
}

FlyingLabel* FlyingLabelsController::Find(const glm::vec3& aWorldPosition, std::string_view aKind,
                                          bool& aIsNear) {
    aIsNear = false;
    // Visible labels are tried first, even when free ones exist. The distance is measured from the
    // position of the label's last request, not from where it has risen to, and z is ignored.
    // Offsets of 0.5 in both x and y give about 0.71 and merge; 0.6 and 0.5 give about 0.78 and do
    // not.
    for (const Platform::Ref<FlyingLabel>& ref : _labelsPool) {
        FlyingLabel* label = ref.Get();
        if (label != nullptr && label->IsVisible() && label->kind == aKind &&
            glm::distance(glm::vec2(label->WorldPosition()), glm::vec2(aWorldPosition)) <=
                MERGE_DISTANCE) {
            aIsNear = true;
            return label;
        }
    }
    for (const Platform::Ref<FlyingLabel>& ref : _labelsPool) {
        FlyingLabel* label = ref.Get();
        // A label that is still fading is free but visible, so it is passed over here and can only
        // be re-used by the merge above.
        if (label != nullptr && label->IsFree() && !label->IsVisible() && label->kind == aKind) {
            // Lets the next shortage of this kind warn again. Merging into a visible label returns
            // earlier and does not do this.
            std::erase(_exhaustedKinds, aKind);
            return label;
        }
    }
    // One warning for a run of dropped requests, not one per label.
    if (std::find(_exhaustedKinds.begin(), _exhaustedKinds.end(), aKind) == _exhaustedKinds.end()) {
        _exhaustedKinds.emplace_back(aKind);
        Korvel::Core::A::Warning("Can't spawn label `" + std::string(aKind) + "`");
    }
    return nullptr;
}

void FlyingLabelsController::SpawnLabel(const std::string& aValue,
                                        const glm::vec3& aWorldPosition, std::string_view aKind) {
    bool isNear = false;
    if (FlyingLabel* label = Find(aWorldPosition, aKind, isNear)) {
        label->Caption(aValue);
        Spawn(*label, aWorldPosition);
    }
}

void FlyingLabelsController::SpawnLabel(int aValue, const glm::vec3& aWorldPosition,
                                        std::string_view aKind, ValueMode aValueMode) {
    bool isNear = false;
    if (FlyingLabel* label = Find(aWorldPosition, aKind, isNear)) {
        // Adding 3 to a nearby label that holds 5 shows 8. A label fresh from the pool still holds
        // the number of its last use, so it takes the new value even with Add.
        label->Value(isNear && aValueMode == ValueMode::Add ? label->Value() + aValue : aValue);
        Spawn(*label, aWorldPosition);
    }
}

void FlyingLabelsController::Spawn(FlyingLabel& aLabel, const glm::vec3& aWorldPosition) {
    aLabel.WorldPosition(aWorldPosition);
    aLabel.Transform().LocalPosition(ConvertToUICoordinates(aWorldPosition));
    // Read before Show, which sets the flag.
    const bool wasVisible = aLabel.IsVisible();
    aLabel.Active(true);
    // A visible label is already in the engine. One whose fade has just ended may be there too,
    // until its next LabelStep, hence the second check.
    if (auto* entity = aLabel.Object().Get<Korvel::Core::KorEntity>();
        !wasVisible && entity != nullptr && !entity->IsAddedToEngine()) {
        Korvel::Core::KorEngine::AddEntity(*entity);
    }
    aLabel.Show();
}

glm::vec3 FlyingLabelsController::ConvertToUICoordinates(const glm::vec3& aWorldPosition) const {
    const Platform::Camera* camera =
        _worldCamera ? _worldCamera.Get() : Platform::Camera::Main();
    return Tovrik::ConvertToUICoordinates(camera, UiRoot(), aWorldPosition);
}

void FlyingLabelsController::Execute() {
    if (_labelNodes) {
        _labelNodes->WalkBackward([this](FlyingLabelNode& aNode) { LabelStep(aNode); });
    }
}

void FlyingLabelsController::LabelStep(FlyingLabelNode& aNode) {
    FlyingLabel& label = *aNode.Component<0>();
    const float dt = Platform::Time::DeltaTime();
    glm::vec3 position = label.Transform().LocalPosition();
    // The rise goes on during the fade. At a speed of 10 and a frame of 0.02 s the label moves up
    // 0.2 units.
    position.y += dt * label.flyingSpeed;
    label.Transform().LocalPosition(position);
    label.LifeTime(label.LifeTime() - dt);
    // The free test lets Hide run once; calling it again each frame would restart the fade and the
    // label would never turn invisible.
    if (label.LifeTime() <= 0.0f && !label.IsFree()) {
        label.Hide();
    }
    // Usually true some frames after Hide, when the fade has ended, but in the same frame for a
    // label without a text component.
    if (label.IsFree() && !label.IsVisible()) {
        Korvel::Core::KorEngine::RemoveEntity(*aNode.Entity());
    }
}

}  // namespace Tovrik
