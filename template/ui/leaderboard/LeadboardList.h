#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Tween.h"
#include "template/ui/UIElement.h"

namespace Tovrik {

class LeadboardRow;
class UIButtonTrigger;

/// The leaderboard's scroll list: rows of a data source laid out `rowHeight` apart, only
/// the visible ones (plus `padding` above and below) made, from a pool of row objects that
/// grows on demand and never shrinks. Row i sits at `rowHeight` × (i − 1) + the scroll;
/// higher indices are higher up. Each frame, in this order:
///  1. a press on `trigger` starts a drag, a release ends it with the speed of the last
///     pointer samples (0 when they were taken at the same instant);
///  2. while dragging (and the list is taller than its container) the list follows the
///     pointer, else a flick's speed carries it on, falling by `DECAY_FACTOR` a frame;
///  3. a running scroll-to-place (`ToPlace`) overrides the scroll;
///  4. released past either end, the list eases back to it;
///  5. rows are fetched for the indices that became visible and released for the others.
/// `ToPlace(from, to)` shows the floating `currentRow` over row `from`, grows it, scrolls
/// to row `to` over `scrollDuration` along `curve` while its place counts, shrinks it and
/// hands over to the row at `to`; the pooled rows of both indices stay transparent
/// meanwhile.
class LeadboardList : public UIElement {
public:
    /// One entry of the data source.
    struct Row {
        std::string name;
        /// The flag's sprite name.
        std::string flag;
        /// The entry's index in the list.
        int place = 0;
    };

    static constexpr float ACCEL_FACTOR = 1.0f;
    static constexpr float DECAY_FACTOR = 0.9f;
    /// The floating row's grow and shrink, and the wait before it grows.
    static constexpr float SCALE_DURATION = 0.25f;
    static constexpr float START_DELAY = 0.25f;
    static constexpr float CURRENT_SCALE = 1.25f;

    // The data source.
    std::function<int()> OnQuantity;
    std::function<Row(int aIndex)> OnRequestData;
    std::function<void(int aIndex)> OnReleaseData;

    /// The clipping widget the rows are made under.
    Platform::Ref<Platform::Widget> container;
    /// The touch area over the list.
    Platform::Ref<UIButtonTrigger> trigger;
    /// What a row is made from.
    Platform::Ref<Platform::SceneObject> itemTemplate;
    /// The player's floating row, outside the pool.
    Platform::Ref<LeadboardRow> currentRow;
    /// The scroll-to-place's progress (0 to 1) over its time (0 to 1).
    Platform::AnimationCurve curve;
    float rowHeight = 140.0f;
    float padding = 130.0f;
    float scrollDuration = 3.0f;

    /// Lays the list out for the source's current rows, scrolled to its top end (centred
    /// when it fits), and rebuilds the visible rows from the source.
    LeadboardList& UpdateContent();
    /// Scrolls so that row `aIndex` sits at y = 0.
    LeadboardList& SetPlace(int aIndex);
    /// The player's move from row `aFromIndex` to row `aToIndex` (see above).
    LeadboardList& ToPlace(int aFromIndex, int aToIndex);
    /// One-shot callback of the next completed move.
    LeadboardList& OnCompleteAnimation(std::function<void()> aCallback);
    /// An unused row of the pool, or a new one; null without a row template.
    LeadboardRow* GetRow();
    /// A new row made from `itemTemplate` under `container`, added to the pool.
    LeadboardRow* CreateRow();

    [[nodiscard]] float ScrollY() const { return _scrollY; }
    [[nodiscard]] float Velocity() const { return _velocity; }
    [[nodiscard]] bool IsDragging() const { return _isDrag; }
    [[nodiscard]] bool IsScrollingToPlace() const { return _isScrollTo; }
    /// The pool, used rows and unused.
    [[nodiscard]] std::span<const Platform::Ref<LeadboardRow>> Rows() const { return _rows; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    static void Describe(Platform::TypeBuilder<LeadboardList>& aType);

private:
    void PressHandler();
    void ReleaseHandler();
    [[nodiscard]] int Quantity() const;
    /// The pointer's y in the rows' space (the container's).
    [[nodiscard]] float PointerY() const;
    [[nodiscard]] bool IsTallerThanView() const { return _listHeight > _visibleHeight; }
    [[nodiscard]] bool IsMoveIndex(int aIndex) const;
    void UpdateTouch(float aDeltaTime, double aNow);
    void UpdateScrollTo(float aDeltaTime);
    void UpdateBounds(float aDeltaTime);
    void StartScrolling();
    void FinishScrolling();
    void MoveCompleted();
    /// Fetches and releases rows for the current scroll, then places them.
    void UpdateScroll();
    void Fill(LeadboardRow& aRow, int aIndex, int aQuantity);
    void Release(LeadboardRow& aRow);

    std::vector<Platform::Ref<LeadboardRow>> _rows;

    // Touch.
    glm::vec2 _touchPosition{0.0f};
    bool _isPressed = false;
    bool _isReleased = true;
    bool _isDrag = false;
    bool _isDown = false;
    float _dragOffset = 0.0f;
    float _y1 = 0.0f;
    float _y2 = 0.0f;
    double _t1 = 0.0;
    double _t2 = 0.0;
    float _velocity = 0.0f;

    // Scroll.
    float _scrollY = 0.0f;
    float _scrollTopBound = 0.0f;
    float _scrollBottomBound = 0.0f;
    float _visibleHeight = 0.0f;
    float _listHeight = 0.0f;

    // Scroll-to-place.
    bool _isScrollTo = false;
    float _startScrollY = 0.0f;
    float _endScrollY = 0.0f;
    float _scrollTime = 0.0f;
    int _moveFromIndex = -1;
    int _moveToIndex = -1;
    Platform::Tween _tweenCurrentScale;
    std::function<void()> _completeCallback;
    bool _reportedNoTemplate = false;
};

}  // namespace Tovrik
