/*
 * Keeps a widget's size, alpha and anchors, and places it in the space of its root. Live widgets
 * are registered by object in the shared UiState, where LiveOn finds them. Anchoring works in root
 * space: the current rectangle is measured there, anchored edges move to their targets, and the
 * result is converted back into a local size and position. Setting anchors applies them at once,
 * and the root's layout applies them again later.
 */
#include "platform/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/scene/Transform.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiState.h"

namespace Platform {

namespace {

UiState& U() {
    return Current<UiState>::Get();
}

// Takes all four corners, since a rotation or negative scale can make any of them the lowest or
// highest.
UiRect Bounds(const glm::mat4& aMatrix, const UiRect& aRect) {
    const glm::vec2 corners[] = {{aRect.left, aRect.bottom},
                                 {aRect.right, aRect.bottom},
                                 {aRect.right, aRect.top},
                                 {aRect.left, aRect.top}};
    UiRect result{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const glm::vec2& corner : corners) {
        const glm::vec4 p = aMatrix * glm::vec4(corner, 0.0f, 1.0f);
        result.left = std::min(result.left, p.x);
        result.bottom = std::min(result.bottom, p.y);
        result.right = std::max(result.right, p.x);
        result.top = std::max(result.top, p.y);
    }
    return result;
}

/// The rectangle an anchor follows, in `aRoot`'s space.
UiRect TargetRect(const Transform& aTarget, const UiRoot* aRoot) {
    if (const auto* widget = aTarget.Object().Get<Widget>()) {
        return widget->RectInRoot();
    }
    if (const auto* root = aTarget.Object().Get<UiRoot>()) {
        return root->Rect();
    }
    const glm::vec4 p = ToRootMatrix(aTarget, aRoot) * glm::vec4(0, 0, 0, 1);
    // A plain object is a point, so both edges coincide and an anchor's relative part has no
    // effect; only its offset counts.
    return {p.x, p.y, p.x, p.y};
}

float Edge(const Widget::AnchorPoint& aAnchor, float aLow, float aHigh) {
    // Relative is a fraction of the target's span and absolute an offset in root units: on a
    // target from 100 to 300, 0.5 and 10 give 100 + 0.5 × 200 + 10 = 210.
    return aLow + aAnchor.relative * (aHigh - aLow) + aAnchor.absolute;
}

}  // namespace

glm::mat4 ToRootMatrix(const Transform& aTransform, const UiRoot* aRoot) {
    const glm::mat4 world = aTransform.LocalToWorldMatrix();
    // Without a root, world space stands in for root space.
    return aRoot != nullptr ? aRoot->Transform().WorldToLocalMatrix() * world : world;
}

Widget* Widget::LiveOn(const SceneObject& aObject) {
    const auto found = U().widgets.find(&aObject);
    return found != U().widgets.end() ? found->second : nullptr;
}

void Widget::OnEnable() {
    U().widgets.try_emplace(&Object(), this);  // the first live widget of the object counts
}

void Widget::OnDisable() {
    const auto found = U().widgets.find(&Object());
    // A second widget on the object was never registered, so disabling it must leave the first
    // one's entry alone.
    if (found != U().widgets.end() && found->second == this) {
        U().widgets.erase(found);
    }
}

void Widget::Alpha(float aAlpha) {
    _alpha = std::clamp(aAlpha, 0.0f, 1.0f);
}
void Widget::Width(float aWidth) {
    _width = std::max(aWidth, 0.0f);
}
void Widget::Height(float aHeight) {
    _height = std::max(aHeight, 0.0f);
}

// Multiplies the widget's own alpha with those of its ancestors: 0.5 under 0.5 gives 0.25.
// Ancestors without a widget change nothing.
float Widget::FinalAlpha() const {
    float alpha = 1.0f;
    for (const Platform::Transform* at = &Transform(); at != nullptr; at = at->Parent()) {
        if (const auto* widget = at->Object().Get<Widget>()) {
            alpha *= widget->Alpha();
        }
    }
    return alpha;
}

UiRect Widget::LocalRect() const {
    // The pivot is the local origin: a 200 by 100 widget with pivot (0.5, 0.5) spans -100 to 100
    // and -50 to 50.
    const float left = -_pivot.x * _width;
    const float bottom = -_pivot.y * _height;
    return {left, bottom, left + _width, bottom + _height};
}

UiRect Widget::RectInRoot() const {
    return Bounds(ToRootMatrix(Transform(), Root()), LocalRect());
}

UiRoot* Widget::Root() const {
    return Object().GetInParent<UiRoot>();
}

void Widget::SetAnchor(Platform::Transform& aTarget, float aLeft, int aLeftOffset, float aBottom,
                       int aBottomOffset, float aRight, int aRightOffset, float aTop,
                       int aTopOffset) {
    leftAnchor = {&aTarget, aLeft, static_cast<float>(aLeftOffset)};
    bottomAnchor = {&aTarget, aBottom, static_cast<float>(aBottomOffset)};
    rightAnchor = {&aTarget, aRight, static_cast<float>(aRightOffset)};
    topAnchor = {&aTarget, aTop, static_cast<float>(aTopOffset)};
    UpdateAnchors();
}

void Widget::SetAnchor(Platform::Transform& aTarget, int aLeftOffset, int aBottomOffset,
                       int aRightOffset, int aTopOffset) {
    // Ties each edge to the same edge of the target, so offsets of 10, 10, -10, -10 leave a margin
    // of 10 all round.
    SetAnchor(aTarget, 0.0f, aLeftOffset, 0.0f, aBottomOffset, 1.0f, aRightOffset, 1.0f,
              aTopOffset);
}

// Size and position stay as the anchors last left them.
void Widget::ClearAnchors() {
    leftAnchor = bottomAnchor = rightAnchor = topAnchor = {};
}

bool Widget::IsAnchored() const {
    return leftAnchor.IsSet() || bottomAnchor.IsSet() || rightAnchor.IsSet() || topAnchor.IsSet();
}

void Widget::UpdateAnchors() {
    // Tested first to spare unanchored widgets the search for their root.
    if (IsAnchored()) {
        UpdateAnchors(Root());
    }
}

void Widget::UpdateAnchors(const UiRoot* aRoot) {
    if (!IsAnchored()) {
        return;
    }
    // Anchored layout assumes an unrotated hierarchy below the root (as UI layouts are);
    // scale is honoured.
    const UiRoot* root = aRoot;
    const glm::mat4 toRoot = ToRootMatrix(Transform(), root);
    // The lengths of the matrix's x and y columns are the scales from local to root units.
    const float scaleX = glm::length(glm::vec3(toRoot[0]));
    const float scaleY = glm::length(glm::vec3(toRoot[1]));
    // The scales are divisors below; a widget scaled to zero keeps its size and position.
    if (scaleX <= 0.0f || scaleY <= 0.0f) {
        return;
    }
    // Starting from the current rectangle leaves unanchored edges in place, so a widget with only
    // its left edge anchored stretches instead of moving.
    UiRect rect = Bounds(toRoot, LocalRect());
    auto follow = [&](const AnchorPoint& aAnchor, bool aHorizontal, float& aEdge) {
        if (aAnchor.IsSet()) {
            const UiRect target = TargetRect(*aAnchor.target, root);
            aEdge = aHorizontal ? Edge(aAnchor, target.left, target.right)
                                : Edge(aAnchor, target.bottom, target.top);
        }
    };
    follow(leftAnchor, true, rect.left);
    follow(rightAnchor, true, rect.right);
    follow(bottomAnchor, false, rect.bottom);
    follow(topAnchor, false, rect.top);
    // Crossed edges collapse to a zero size at their middle rather than a negative one.
    if (rect.right < rect.left) {
        // A left edge at 300 and a right edge at 200 both end at 250.
        rect.left = rect.right = (rect.left + rect.right) / 2;
    }
    if (rect.top < rect.bottom) {
        rect.bottom = rect.top = (rect.bottom + rect.top) / 2;
    }
    // Back to local units: 400 root units at scale 2 make a width of 200. The collapse above has
    // ruled out negative sizes.
    _width = rect.Width() / scaleX;
    _height = rect.Height() / scaleY;
    // The transform's position is the pivot, not the centre: edges at 100 and 300 with pivot 0.25
    // put it at 150.
    const glm::vec2 pivotInRoot{rect.left + _pivot.x * rect.Width(),
                                rect.bottom + _pivot.y * rect.Height()};
    glm::mat4 parentToRoot = glm::mat4(1.0f);
    if (const Platform::Transform* parent = Transform().Parent()) {
        parentToRoot = ToRootMatrix(*parent, root);
    }
    // A local position is relative to the parent, so the pivot goes through the inverse of the
    // parent's matrix. The old z is kept, since anchors only work in the plane.
    const glm::vec4 local = glm::inverse(parentToRoot) * glm::vec4(pivotInRoot, 0.0f, 1.0f);
    Transform().LocalPosition({local.x, local.y, Transform().LocalPosition().z});
}

}  // namespace Platform
