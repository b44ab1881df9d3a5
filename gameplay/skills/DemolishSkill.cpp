/*
 * Carries a press from the near-glass check to retracted spikes. Update refreshes the answer
 * behind IsCanUse, and StartSkill shows the spikes and schedules the moment _isSkill turns true.
 * From then on SkillUpdate demolishes the glass in touch until its timer runs out or the skill is
 * stopped. Awake has to build the spikes first, or there is nothing to show.
 */
#include "gameplay/skills/DemolishSkill.h"

#include <algorithm>

#include "core/delayed/KorDelayed.h"
#include "gameplay/level/DestructableObstacle.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace {
constexpr float NEAR_GLASS_RADIUS = 2.5f;
constexpr float TOUCH_RADIUS = 1.0f;
constexpr float NOT_TOUCHED = 999.0f;

std::uint32_t GlassMask() {
    return Platform::Layers::MaskOf(Platform::Layers::GLASS);
}

/// Four rings of eight: children 2-8 turn 0 about y, 9-16 45, 17-24 90, 25-32 135.
glm::vec3 ShellRotation(int aChildCount) {
    // Integer division keeps eight counts on one ring: 9 gives ring 1 with 45 about y and 360
    // about z, 10 gives 45 and 405.
    const int ring = (aChildCount - 1) / 8;
    return {0.0f, static_cast<float>(ring * 45), static_cast<float>(aChildCount * 45 - 45)};
}
}  // namespace

DemolishSkill::~DemolishSkill() {
    // The scheduled lambda captures this, so it must not outlive the object.
    CancelActivation();
}

void DemolishSkill::Awake() {
    if (Platform::Transform* shell = root.Get()) {
        _poleAnimators.Build(*shell, SPIKE_COUNT, ShellRotation);
    }
}

void DemolishSkill::Update() {
    _isNearObstacle =
        Platform::Physics::CheckSphere(Transform().Position(), NEAR_GLASS_RADIUS, GlassMask());
}

void DemolishSkill::StartSkill() {
    if (IsNeedRefresh() || _isSkill) {
        return;
    }
    _timer = NOT_TOUCHED;
    // StartSkill is called on every held frame; this flag turns the repeats away during the delay,
    // while _isSkill is still false.
    IsNeedRefresh(true);
    CancelActivation();
    _delayedCall = Korvel::Core::KorDelayed::Call(delay, [this] { _isSkill = true; });
    _poleAnimators.Show(0.35f, 1.0f, glm::vec3(0.0f, 1.0f, 0.0f));
}

void DemolishSkill::SkillUpdate() {
    _timer -= Platform::Time::DeltaTime();
    Platform::Physics::OverlapSphere(Transform().Position(), TOUCH_RADIUS, GlassMask(), _touching);
    for (Platform::Collider* glass : _touching) {
        auto* obstacle = glass->Object().Get<DestructableObstacle>();
        if (obstacle == nullptr) {
            continue;
        }
        if (!obstacle->isReadyToDemolish) {
            Platform::Audio::Play(Platform::Sound::GlassBreak);
        }
        obstacle->Demolish();
        // The first touch cuts 999 down to _cooldown. Later touches keep the smaller value, so
        // with a cooldown of 1 and 0.4 left, 0.4 stays.
        _timer = std::min(_timer, _cooldown);
    }
    if (_timer < 0.0f) {
        IsNeedRefresh(true);
        StopSkill();
    }
}

void DemolishSkill::StopSkill() {
    // Without this, a release within the delay would still activate the skill afterwards.
    CancelActivation();
    _poleAnimators.Hide(1.0f);
    _isSkill = false;
}

void DemolishSkill::FastStopSkill() {
    if (_isSkill) {
        _poleAnimators.Hide(0.1f);
        _isSkill = false;
    }
}

void DemolishSkill::CancelActivation() {
    if (_delayedCall) {
        _delayedCall->Kill();
        _delayedCall.reset();
    }
}

void DemolishSkill::Describe(Platform::TypeBuilder<DemolishSkill>& aType) {
    aType.Name("DemolishSkill")
        .Field("root", &DemolishSkill::root)
        .Field("delay", &DemolishSkill::delay)
        .Field("_cooldown", &DemolishSkill::_cooldown);
}
