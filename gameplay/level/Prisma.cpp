/*
 * Builds a grid of prisms and slides each between a front and a back depth as the ball passes.
 * Start clones the template and hands each copy the ball; Update then calls Visit, which runs
 * Follow and lists the prisms that have just turned to the front. Later frames recheck that list
 * first, then scan only the grid cells around the ball.
 */
#include "gameplay/level/Prisma.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "core/logger/A.h"
#include "platform/random/Random.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/tween/TransformTweens.h"

using Platform::Random;

void Prisma::Follow() {
    const Platform::Transform* ball = _ball.Get();
    if (ball == nullptr) {
        return;
    }
    const glm::vec3 at = Transform().Position();
    const glm::vec3 ballAt = ball->Position();
    // With a radius of 3, an offset of (1, 1.5) sums to 2.5 and brings the prism forward; (2, 1.5)
    // sums to 3.5 and sends it back, as does a sum of exactly 3.
    if (_radius > std::abs(at.x - ballAt.x) + std::abs(at.y - ballAt.y)) {
        // The flag stays set after the tween ends, so a prism at rest in front does not start its
        // move again.
        if (_isMoveTo) {
            return;
        }
        _isMoveTo = true;
        _isMoveBack = false;
        _tween.Kill();
        _tween = Platform::DoPosition(Transform(), glm::vec3(at.x, at.y, FRONT_DEPTH), _moveTime);
    } else {
        if (_isMoveBack) {
            return;
        }
        _isMoveBack = true;
        _isMoveTo = false;
        _tween.Kill();
        const float depth = Random::Range(BACK_MIN_DEPTH, BACK_MAX_DEPTH);
        _tween = Platform::DoPosition(Transform(), glm::vec3(at.x, at.y, depth), _moveTime);
    }
}

void Prisma::Describe(Platform::TypeBuilder<Prisma>& aType) {
    aType.Name("Prisma").Field("_radius", &Prisma::_radius).Field("_moveTime", &Prisma::_moveTime);
}

void PrismaBack::Start() {
    const Platform::SceneObject* original = prism.Get();
    if (original == nullptr || !original->Has<Prisma>()) {
        Korvel::Core::A::Error("The prism field `" + Object().Name() + "` has no prism carrying Prisma.",
                               "[PrismaBack]");
        return;
    }
    const glm::quat turn = Platform::EulerToQuat(glm::vec3(22.0f, 90.0f, 90.0f));
    _prisms.reserve(static_cast<std::size_t>(COLUMNS * ROWS));
    for (int i = 0; i < COLUMNS; ++i) {
        for (int j = 0; j < ROWS; ++j) {
            const glm::vec3 at(SPACING * static_cast<float>(i),
                               SPACING * static_cast<float>(j) + FIRST_ROW_Y +
                                   (i % 2 == 1 ? ODD_COLUMN_LIFT : 0.0f),
                               Random::Range(Prisma::BACK_MIN_DEPTH, Prisma::BACK_MAX_DEPTH));
            Platform::SceneObject& copy =
                Platform::World::Instantiate(*original, at, turn, &Transform());
            copy.SetActive(true);
            // The copy has a Prisma because the template was checked for one above.
            Prisma& one = *copy.Get<Prisma>();
            one.Ball(ball.Get());
            // The largest radius bounds the search in Update; a smaller value would miss prisms
            // that the ball can reach.
            _reach = std::max(_reach, one._radius);
            _prisms.emplace_back(&one);
        }
    }
}

void PrismaBack::Visit(Prisma& aPrism) {
    const bool wasInFront = aPrism.IsMovingToFront();
    aPrism.Follow();
    // Only the change to the front adds an entry, so a prism is not listed twice.
    if (!wasInFront && aPrism.IsMovingToFront()) {
        _front.emplace_back(&aPrism);
    }
}

void PrismaBack::Update() {
    // Start either adds all 2500 prisms or none, so past this test the grid indices below are in
    // range.
    if (_prisms.empty()) {
        return;
    }
    // Neither direction flag is set yet, so even prisms out of reach start a tween, to a second
    // random depth.
    if (_isFirstFrame) {
        // Every prism starts its first move.
        _isFirstFrame = false;
        for (Platform::Ref<Prisma>& one : _prisms) {
            if (Prisma* p = one.Get()) {
                Visit(*p);
            }
        }
        return;
    }
    // Those in front go back once the ball has left them.
    std::erase_if(_front, [](Platform::Ref<Prisma>& aOne) {
        Prisma* p = aOne.Get();
        if (p == nullptr) {
            return true;
        }
        p->Follow();
        return !p->IsMovingToFront();
    });
    const Platform::Transform* followed = ball.Get();
    if (followed == nullptr) {
        return;
    }
    // Only the columns and rows within reach of the ball can hold a prism it reaches.
    const glm::vec3 at = followed->Position();
    // Floor, unlike a plain cast, also rounds negative values down, so a ball left of the field
    // gives a negative last column and an empty loop.
    auto cell = [](float aValue) { return static_cast<int>(std::floor(aValue / SPACING)); };
    // The bounds invert the layout used in Start, so the two must change together. For a ball at x
    // = 10 and a reach of 3, the columns run from 5 to 11.
    const int firstColumn = std::max(cell(at.x - _reach), 0);
    const int lastColumn = std::min(cell(at.x + _reach) + 1, COLUMNS - 1);
    // Odd columns sit higher, so the ball can reach a lower row index there; the lift is left out
    // of the last row because even columns need the higher index.
    const int firstRow = std::max(cell(at.y - _reach - FIRST_ROW_Y - ODD_COLUMN_LIFT), 0);
    const int lastRow = std::min(cell(at.y + _reach - FIRST_ROW_Y) + 1, ROWS - 1);
    for (int i = firstColumn; i <= lastColumn; ++i) {
        for (int j = firstRow; j <= lastRow; ++j) {
            // Start fills column by column: column 2, row 3 is entry 103.
            if (Prisma* p = _prisms[static_cast<std::size_t>(i * ROWS + j)].Get()) {
                Visit(*p);
            }
        }
    }
}

void PrismaBack::Describe(Platform::TypeBuilder<PrismaBack>& aType) {
    aType.Name("PrismaBack").Field("prism", &PrismaBack::prism).Field("ball", &PrismaBack::ball);
}
