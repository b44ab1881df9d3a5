/*
 * Shows a long list through a small pool of rows and can slide it from one index to another. The
 * scroll offset is the shared state: touch, the slide and the easing at the ends change it in turn
 * during a frame, and the last step lays out the rows for the result. Rows leaving the window go
 * back to the pool and are filled from the data callbacks for indices coming in. During a move a
 * separate floating row stands for the moving entry while the pooled rows at both ends are
 * transparent. UpdateContent has to run before ToPlace, since it clears the move.
 */
#include "template/ui/leaderboard/LeadboardList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/logger/A.h"
#include "framework/utils/KorMath.h"
#include "framework/utils/KorRandom.h"
#include "platform/input/Input.h"
#include "platform/resources/TypeBuilder.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/tween/CurveCodec.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "template/ui/UIButtonTrigger.h"
#include "template/ui/leaderboard/LeadboardRow.h"

namespace Tovrik {

namespace {

using Korvel::Utils::KorMath;

/// Pointer samples closer together than this do not shift the drag's history.
constexpr double SAMPLE_INTERVAL = 0.01;
/// A flick's speed below these counts as none.
constexpr float VELOCITY_EPSILON = 0.00001f;
constexpr float VELOCITY_STOP = 0.1f;
/// How fast the list eases back past an end: lerp factor per second.
constexpr float BOUNCE_SPEED = 4.0f;

std::string PlaceText(int aRank) {
    return "#" + std::to_string(aRank);
}

void SetText(Platform::Label* aLabel, std::string aText) {
    if (aLabel != nullptr) {
        aLabel->Text(std::move(aText));
    }
}

void SetSprite(Platform::Sprite* aSprite, const std::string& aName) {
    if (aSprite != nullptr && aSprite->SpriteName() != aName) {
        aSprite->SpriteName(aName);
    }
}

// UpdateScroll calls this for the used rows on each pass, so an unchanged alpha is not written
// again.
void SetAlpha(LeadboardRow& aRow, float aAlpha) {
    if (aRow.Alpha() != aAlpha) {
        aRow.Alpha(aAlpha);
    }
}

}  // namespace

// Data source and pool -----------------------------------------------------------------

int LeadboardList::Quantity() const {
    // A missing callback or a negative count both mean an empty list.
    return OnQuantity ? std::max(0, OnQuantity()) : 0;
}

bool LeadboardList::IsMoveIndex(int aIndex) const {
    // −1 marks "no move", so an index of −1 must not match the cleared ends.
    return aIndex != -1 && (aIndex == _moveFromIndex || aIndex == _moveToIndex);
}

// Takes the first unused row and creates one if none is free, so the pool grows to the number of
// rows needed at once. Returns null if no row can be made.
LeadboardRow* LeadboardList::GetRow() {
    for (const Platform::Ref<LeadboardRow>& row : _rows) {
        if (LeadboardRow* pooled = row.Get(); pooled != nullptr && !pooled->IsUsed()) {
            return pooled;
        }
    }
    return CreateRow();
}

LeadboardRow* LeadboardList::CreateRow() {
    const Platform::SceneObject* original = itemTemplate.Get();
    LeadboardRow* row = nullptr;
    if (original != nullptr) {
        Platform::Widget* parent = container.Get();
        Platform::SceneObject& made = Platform::World::Instantiate(
            *original, parent != nullptr ? &parent->Transform() : &Transform());
        row = made.Get<LeadboardRow>();
    }
    if (row == nullptr) {
        // UpdateScroll asks again on later frames while rows are lacking, so the flag keeps the
        // warning to one per list.
        if (!_reportedNoTemplate) {
            _reportedNoTemplate = true;
            Korvel::Core::A::Warning("The list `" + Object().Name() +
                                         "` has no row template with a LeadboardRow.",
                                     "[LeadboardList]");
        }
        return nullptr;
    }
    // This can reallocate the pool, so CreateRow must not be called from inside a loop over _rows.
    // GetRow and UpdateScroll reach it after their search loops have ended.
    _rows.emplace_back(row);
    return row;
}

void LeadboardList::Fill(LeadboardRow& aRow, int aIndex, int aQuantity) {
    const Row data = OnRequestData ? OnRequestData(aIndex) : Row{};
    aRow.IsUsed(true);
    aRow.Index(aIndex);
    aRow.Time(static_cast<float>(Platform::Time::TimeSinceStart()));
    // Offsets start one row before zero: at a height of 100, index 0 lies at −100, index 1 at 0
    // and index 11 at 1000. SetPlace relies on the same formula.
    aRow.Position(rowHeight * static_cast<float>(aIndex - 1));
    SetText(aRow.lblName.Get(), data.name);
    SetSprite(aRow.sprFlag.Get(), data.flag);
    // Rank runs against the index: of 1000 entries, place 999 is shown as #1 and place 0 as #1000.
    SetText(aRow.lblPlace.Get(), PlaceText(aQuantity - data.place));
    SetAlpha(aRow, IsMoveIndex(aIndex) ? 0.0f : 1.0f);
}

void LeadboardList::Release(LeadboardRow& aRow) {
    aRow.IsUsed(false);
    if (OnReleaseData) {
        // The row keeps its index after being marked unused, so the callback still learns which
        // entry has gone.
        OnReleaseData(aRow.Index());
    }
}

// Layout -------------------------------------------------------------------------------

LeadboardList& LeadboardList::UpdateContent() {
    _moveFromIndex = -1;
    _moveToIndex = -1;
    const int n = Quantity();
    const Platform::Widget* view = container.Get();
    const float c = view != nullptr ? view->Height() : 0.0f;
    // With rows 100 high, a container of 800 and 1000 entries, the top bound is −50 and the bottom
    // bound is 800 − 100100 = −99300. The list starts at the bottom bound, the end with the
    // highest indices.
    _scrollTopBound = -rowHeight / 2.0f;
    _scrollBottomBound = c - rowHeight * static_cast<float>(n + 1);
    _scrollY = _scrollBottomBound;
    _visibleHeight = c;
    _listHeight = rowHeight * static_cast<float>(n);
    // A list that fits gets a fixed offset instead: 4 rows of 100 in a container of 800 give −50 +
    // 400 − 200 = 150.
    if (c >= _listHeight) {
        _scrollY = -rowHeight / 2.0f + c / 2.0f - _listHeight / 2.0f;
    }
    // The source changed: rows showing old entries are made again from it.
    for (const Platform::Ref<LeadboardRow>& row : _rows) {
        // Released before UpdateScroll runs, because a row still in use at a visible index would
        // just get a new time there and keep its old texts.
        if (LeadboardRow* pooled = row.Get(); pooled != nullptr && pooled->IsUsed()) {
            Release(*pooled);
        }
    }
    UpdateScroll();
    return *this;
}

LeadboardList& LeadboardList::SetPlace(int aIndex) {
    // The negative of the offset Fill gives that row, so the two cancel: index 11 at a height of
    // 100 gives −1000.
    _scrollY = -rowHeight * static_cast<float>(aIndex - 1);
    return *this;
}

void LeadboardList::UpdateScroll() {
    const int n = Quantity();
    const float now = static_cast<float>(Platform::Time::TimeSinceStart());
    // The window of row tops, from the list's top end down (the scroll is negative once
    // the list is taller than its container).
    const float a = -_scrollY + _scrollTopBound;
    // With a scroll of −1000, rows of 100, a visible height of 800 and a padding of 50, a is 950
    // and the window runs from 900 to 1800. Both limits are exclusive, so indices 9 to 16 are
    // visible.
    const float low = a - padding;
    const float high = a + _visibleHeight + padding;
    const auto visible = [&](int aIndex) {
        const float s = rowHeight * static_cast<float>(aIndex + 1);
        return aIndex >= 0 && aIndex < n && low < s && s < high;
    };
    // Rows that left the window are released first, so the filling below can reuse them instead of
    // creating more.
    for (const Platform::Ref<LeadboardRow>& row : _rows) {
        if (LeadboardRow* pooled = row.Get();
            pooled != nullptr && pooled->IsUsed() && !visible(pooled->Index())) {
            Release(*pooled);
        }
    }
    // An empty list would give the clamps below an upper limit under the lower one, and a zero
    // height would divide by zero.
    if (n > 0 && rowHeight > 0.0f) {
        // A slightly generous range that the visible test then narrows: in the example above it is
        // 8 to 18. The values are clamped as doubles before the cast, since converting a number
        // outside the range of int is undefined. The lower limit of −1 for the last index leaves
        // the loop empty when the window lies before the list.
        const double first = std::floor(static_cast<double>(low) / rowHeight) - 1.0;
        const double last = std::ceil(static_cast<double>(high) / rowHeight);
        const int from = static_cast<int>(std::clamp(first, 0.0, static_cast<double>(n - 1)));
        const int to = static_cast<int>(std::clamp(last, -1.0, static_cast<double>(n - 1)));
        for (int i = from; i <= to; ++i) {
            if (!visible(i)) {
                continue;
            }
            LeadboardRow* shown = nullptr;
            for (const Platform::Ref<LeadboardRow>& row : _rows) {
                if (LeadboardRow* pooled = row.Get();
                    pooled != nullptr && pooled->IsUsed() && pooled->Index() == i) {
                    shown = pooled;
                    break;
                }
            }
            if (shown != nullptr) {
                // An entry already on screen keeps its row and its data; OnRequestData is not
                // asked again.
                shown->Time(now);
            } else if (LeadboardRow* row = GetRow()) {
                Fill(*row, i, n);
            }
        }
    }
    for (const Platform::Ref<LeadboardRow>& row : _rows) {
        if (LeadboardRow* pooled = row.Get(); pooled != nullptr && pooled->IsUsed()) {
            // Set again on each pass because a move may begin or end while its rows are already on
            // screen, long after Fill chose their alpha.
            SetAlpha(*pooled, IsMoveIndex(pooled->Index()) ? 0.0f : 1.0f);
            pooled->SetScroll(_scrollY);
        }
    }
}

// Scroll-to-place ------------------------------------------------------------------------

LeadboardList& LeadboardList::ToPlace(int aFromIndex, int aToIndex) {
    // A scale tween left from an earlier move is stopped first, as its completion would interfere
    // with the new one.
    _tweenCurrentScale.Kill();
    _isScrollTo = false;
    _moveFromIndex = aFromIndex;
    _moveToIndex = aToIndex;
    SetPlace(aFromIndex);
    LeadboardRow* row = currentRow.Get();
    // Without a floating row there is nothing to enlarge, so the slide starts at once.
    if (row == nullptr) {
        StartScrolling();
        return *this;
    }
    row->IsUsed(true);
    row->HideIndicators();
    row->Transform().LocalScale(glm::vec3(1.0f));
    _tweenCurrentScale =
        Platform::DoLocalScale(row->Transform(), glm::vec3(CURRENT_SCALE), SCALE_DURATION)
            .SetDelay(START_DELAY)
            .SetEase(Platform::Ease::OutBack)
            .OnComplete([this] { StartScrolling(); });
    return *this;
}

LeadboardList& LeadboardList::OnCompleteAnimation(std::function<void()> aCallback) {
    _completeCallback = std::move(aCallback);
    return *this;
}

void LeadboardList::StartScrolling() {
    if (LeadboardRow* row = currentRow.Get()) {
        // A higher index is a better rank, so a growing index counts as moving up.
        const bool up = _moveFromIndex < _moveToIndex;
        row->ShowUpIndicator(up);
        row->ShowDownIndicator(!up);
    }
    _isScrollTo = true;
    _scrollTime = 0.0f;
    // Taken from the current scroll, not from the starting index, so a drag made during the
    // enlarging phase does not cause a jump.
    _startScrollY = _scrollY;
    _endScrollY = -rowHeight * static_cast<float>(_moveToIndex - 1);
}

void LeadboardList::UpdateScrollTo(float aDeltaTime) {
    if (!_isScrollTo) {
        return;
    }
    _scrollTime += aDeltaTime;
    // One curve value drives both the scroll and the rank on the floating row. From 845 to 850 at
    // v = 0.5 the place is 847.5, which rounds to the even 848 and shows #152 of 1000.
    const float v = curve.Evaluate(_scrollTime / scrollDuration);
    _scrollY = KorMath::Lerp(_startScrollY, _endScrollY, v);
    if (LeadboardRow* row = currentRow.Get()) {
        const float place = KorMath::Lerp(static_cast<float>(_moveFromIndex),
                                          static_cast<float>(_moveToIndex), v);
        const int shown = static_cast<int>(Korvel::Utils::KorRandom::RoundHalfToEven(place));
        SetText(row->lblPlace.Get(), PlaceText(Quantity() - shown));
    }
    if (_scrollTime >= scrollDuration) {
        FinishScrolling();
    }
}

// Shrinks the floating row back to normal size and completes the move when that tween ends, or
// directly if there is no such row.
void LeadboardList::FinishScrolling() {
    _isScrollTo = false;
    LeadboardRow* row = currentRow.Get();
    if (row == nullptr) {
        MoveCompleted();
        return;
    }
    row->HideIndicators();
    _tweenCurrentScale.Kill();
    _tweenCurrentScale = Platform::DoLocalScale(row->Transform(), glm::vec3(1.0f), SCALE_DURATION)
                             .SetEase(Platform::Ease::OutBack)
                             .OnComplete([this] { MoveCompleted(); });
}

void LeadboardList::MoveCompleted() {
    if (LeadboardRow* floating = currentRow.Get()) {
        floating->IsUsed(false);
        for (const Platform::Ref<LeadboardRow>& row : _rows) {
            LeadboardRow* pooled = row.Get();
            // The pooled row at the target takes over the floating row's flag, name and rank and
            // becomes opaque, so the hand-over does not change what is seen. If the target is
            // outside the window, no row matches and nothing is copied.
            if (pooled == nullptr || !pooled->IsUsed() || pooled->Index() != _moveToIndex) {
                continue;
            }
            if (floating->sprFlag && pooled->sprFlag) {
                SetSprite(pooled->sprFlag.Get(), floating->sprFlag->SpriteName());
            }
            if (floating->lblName && pooled->lblName) {
                pooled->lblName->Text(floating->lblName->Text());
            }
            if (floating->lblPlace && pooled->lblPlace) {
                pooled->lblPlace->Text(floating->lblPlace->Text());
            }
            pooled->Alpha(1.0f);
        }
    }
    // Cleared before the call, so the callback may start another move.
    _moveFromIndex = -1;
    // With both ends cleared, the next UpdateScroll makes the row at the starting index opaque
    // again.
    _moveToIndex = -1;
    if (auto callback = std::exchange(_completeCallback, nullptr)) {
        callback();
    }
}

// Touch ----------------------------------------------------------------------------------

void LeadboardList::PressHandler() {
    // Handlers just record the press; UpdateTouch acts on it during the next Update and clears it
    // when the drag begins.
    _isPressed = true;
    _isReleased = false;
    _isDown = true;
}

void LeadboardList::ReleaseHandler() {
    _isReleased = true;
    _isDown = false;
}

float LeadboardList::PointerY() const {
    const Platform::Widget* space = container.Get();
    const Platform::Transform& transform = space != nullptr ? space->Transform() : Transform();
    const Platform::UiRoot* root =
        space != nullptr ? space->Root() : Object().GetInParent<Platform::UiRoot>();
    glm::vec2 point = Platform::Input::PointerPosition();
    if (root != nullptr) {
        point = root->ScreenToRoot(point);
    }
    // Brings the pointer from root space into the container's local space, so drag distances are
    // in the same units as the scroll offset.
    const glm::vec4 local =
        glm::inverse(Platform::ToRootMatrix(transform, root)) * glm::vec4(point, 0.0f, 1.0f);
    return local.y;
}

void LeadboardList::UpdateTouch(float aDeltaTime, double aNow) {
    if (_isPressed && !_isDrag) {
        _isPressed = false;
        _isDrag = true;
        _y1 = _y2 = _scrollY;
        _t1 = _t2 = aNow;
        // Remembering the distance keeps the list from jumping to the pointer. A press at 120 with
        // a scroll of −900 stores 1020, and moving to 150 then gives −870.
        _dragOffset = PointerY() - _scrollY;
        _touchPosition = Platform::Input::PointerPosition();
    }
    if (_isReleased && _isDrag) {
        _isDrag = false;
        // Samples of one instant give no speed (and no division by a zero interval).
        const double interval = (aNow - _t2) * ACCEL_FACTOR;
        // Speed is measured from the older of the two samples, so it covers more than the last
        // step of the finger.
        _velocity =
            interval > 0.0 ? static_cast<float>((_scrollY - _y2) / interval) : 0.0f;
    }
    if (_isDrag && IsTallerThanView()) {
        const float before = _scrollY;
        _scrollY = PointerY() - _dragOffset;
        // Once the older sample is more than 0.01 s old, the newer one replaces it and the scroll
        // from before this frame becomes the newer one.
        if (aNow - _t2 > SAMPLE_INTERVAL) {
            _t2 = _t1;
            _t1 = aNow;
            _y2 = _y1;
            _y1 = before;
        }
    } else if (std::abs(_velocity) > VELOCITY_EPSILON) {
        _scrollY += _velocity * aDeltaTime;
        _velocity *= DECAY_FACTOR;
        if (std::abs(_velocity) < VELOCITY_STOP) {
            _velocity = 0.0f;
        }
    }
}

void LeadboardList::UpdateBounds(float aDeltaTime) {
    // Easing back waits for a finished touch, because a place set by code may lie past a bound: in
    // the example of UpdateContent, index 999 gives −99800, below −99300. A running slide is left
    // alone for the same reason.
    if (!_isReleased || _isDrag || _isScrollTo || !IsTallerThanView()) {
        return;
    }
    // Capped at 1, so a frame longer than 0.25 s lands on the bound instead of beyond it.
    const float factor = std::min(1.0f, BOUNCE_SPEED * aDeltaTime);
    if (_scrollY > _scrollTopBound) {
        _scrollY = KorMath::Lerp(_scrollY, _scrollTopBound, factor);
    } else if (_scrollY < _scrollBottomBound) {
        _scrollY = KorMath::Lerp(_scrollY, _scrollBottomBound, factor);
    }
}

// Life cycle -----------------------------------------------------------------------------

void LeadboardList::Awake() {
    UIElement::Awake();
    if (UIButtonTrigger* area = trigger.Get()) {
        area->EventDown.Subscribe<&LeadboardList::PressHandler>(*this);
        area->EventUp.Subscribe<&LeadboardList::ReleaseHandler>(*this);
    }
}

void LeadboardList::OnDestroy() {
    // The tween's completion and the trigger's events refer to this list, so both are cut before
    // it goes away.
    _tweenCurrentScale.Kill();
    if (UIButtonTrigger* area = trigger.Get()) {
        area->EventDown.Unsubscribe<&LeadboardList::PressHandler>(*this);
        area->EventUp.Unsubscribe<&LeadboardList::ReleaseHandler>(*this);
    }
}

void LeadboardList::Update() {
    const float deltaTime = Platform::Time::DeltaTime();
    // The order decides who wins: a running slide overwrites what the touch did to the scroll, the
    // bounds correct the outcome, and the rows are laid out last from the final value.
    UpdateTouch(deltaTime, Platform::Time::TimeSinceStart());
    UpdateScrollTo(deltaTime);
    UpdateBounds(deltaTime);
    UpdateScroll();
}

void LeadboardList::Describe(Platform::TypeBuilder<LeadboardList>& aType) {
    aType.Name("LeadboardList")
        .Inherit<UIElement>()
        .Field("container", &LeadboardList::container)
        .Field("trigger", &LeadboardList::trigger)
        .Field("itemTemplate", &LeadboardList::itemTemplate)
        .Field("currentRow", &LeadboardList::currentRow)
        .Field("curve", &LeadboardList::curve)
        .Field("rowHeight", &LeadboardList::rowHeight, 1.0f, 10000.0f)
        .Field("padding", &LeadboardList::padding, 0.0f, 10000.0f)
        .Field("scrollDuration", &LeadboardList::scrollDuration, 0.01f, 60.0f);
}

}  // namespace Tovrik
