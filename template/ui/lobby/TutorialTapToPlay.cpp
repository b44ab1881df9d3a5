/*
 * Plays a looping tap gesture from two timed steps and a pause, run by a task list. Start queues
 * the steps and OnDestroy kills the list. Tap and ReleaseAndWave each advance the clock through
 * Advance, pose the hand through TurnHand and return whether they are over. They can share the
 * single _time because they run one after the other and Advance clears it at each end.
 */
#include "template/ui/lobby/TutorialTapToPlay.h"

#include <glm/gtc/quaternion.hpp>

#include "framework/tasks/KorTaskManager.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/CurveCodec.h"
#include "platform/ui/Sprite.h"

namespace Tovrik {

void TutorialTapToPlay::Start() {
    _tasks = Korvel::Tasks::KorTaskManager::Do(true);
    _tasks->Task([this] { return Tap(); }).Task([this] { return ReleaseAndWave(); }).Delay(PAUSE);
}

// The queued steps hold a raw pointer to this object, so the list must not outlive it.
void TutorialTapToPlay::OnDestroy() {
    if (_tasks) {
        _tasks->Kill();
        _tasks.reset();
    }
}

float TutorialTapToPlay::Advance(bool& aDone) {
    _time += Platform::Time::DeltaTime();
    // A duration of zero or less evaluates the curve at 1 instead of dividing, and a zero duration
    // ends the step on its first frame.
    const float value =
        rotationCurve.Evaluate(rotationDuration > 0.0f ? _time / rotationDuration : 1.0f);
    aDone = _time >= rotationDuration;
    // Time beyond the end is dropped, not carried over: with a duration of 0.4, a clock at 0.3 and
    // a frame of 0.2 end the step at 0.5 and the next starts from 0.
    if (aDone) {
        _time = 0.0f;
    }
    return value;
}

void TutorialTapToPlay::TurnHand(const glm::vec3& aFrom, const glm::vec3& aTo, float aValue) {
    Platform::Transform* hand = handPivot.Get();
    if (hand == nullptr) {
        return;
    }
    // Unclamped: a curve that overshoots 1 turns the hand past the end and back.
    glm::quat from = Platform::EulerToQuat(aFrom);
    const glm::quat to = Platform::EulerToQuat(aTo);
    // A quaternion and its negative are the same rotation; flipping one when the dot product is
    // negative makes the blend take the shorter way round.
    if (glm::dot(from, to) < 0.0f) {
        from = -from;
    }
    hand->LocalRotation(from * (1.0f - aValue) + to * aValue);
}

bool TutorialTapToPlay::Tap() {
    bool done = false;
    const float value = Advance(done);
    TurnHand(fromRotation, toRotation, value);
    return done;
}

bool TutorialTapToPlay::ReleaseAndWave() {
    bool done = false;
    const float value = Advance(done);
    TurnHand(toRotation, fromRotation, value);
    if (Platform::Sprite* wave = handWave.Get()) {
        // At a curve value of 0.5, scales of 1 and 2 give 1.5 and the ring is half transparent.
        wave->Transform().LocalScale(fromScale + (toScale - fromScale) * value);
        wave->Alpha(1.0f - value);
    }
    return done;
}

void TutorialTapToPlay::Describe(Platform::TypeBuilder<TutorialTapToPlay>& aType) {
    aType.Name("TutorialTapToPlay")
        .Inherit<UIElement>()
        .Field("handPivot", &TutorialTapToPlay::handPivot)
        .Field("rotationDuration", &TutorialTapToPlay::rotationDuration)
        .Field("fromRotation", &TutorialTapToPlay::fromRotation)
        .Field("toRotation", &TutorialTapToPlay::toRotation)
        .Field("rotationCurve", &TutorialTapToPlay::rotationCurve)
        .Field("handWave", &TutorialTapToPlay::handWave)
        .Field("fromScale", &TutorialTapToPlay::fromScale)
        .Field("toScale", &TutorialTapToPlay::toScale);
}

}  // namespace Tovrik
