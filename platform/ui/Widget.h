#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiRect.h"

namespace Platform {

template <class T>
class TypeBuilder;

class Transform;
class UiRoot;
class UiDrawList;
struct UiDrawState;

/// A rectangle of the UI: size, pivot, colour, alpha and depth, placed by its object's
/// transform below a `UiRoot`. Alpha multiplies down the hierarchy: a widget is drawn
/// with its own alpha times every ancestor widget's. Depth orders widgets of one panel
/// (higher draws later, on top). Each edge can be anchored to another rectangle.
class Widget : public Component {
public:
    /// One edge's anchor: the edge sits at `relative` across the target's rectangle
    /// (0 its left or bottom edge, 1 its right or top edge) plus `absolute` units.
    struct AnchorPoint {
        Ref<Platform::Transform> target;
        float relative = 0.0f;
        float absolute = 0.0f;
        [[nodiscard]] bool IsSet() const { return static_cast<bool>(target); }
        static void Describe(TypeBuilder<AnchorPoint>& aType);
    };

    [[nodiscard]] float Alpha() const { return _alpha; }
    /// Clamped to [0, 1].
    void Alpha(float aAlpha);
    [[nodiscard]] float Width() const { return _width; }
    void Width(float aWidth);
    [[nodiscard]] float Height() const { return _height; }
    void Height(float aHeight);
    [[nodiscard]] glm::vec2 Size() const { return {_width, _height}; }
    [[nodiscard]] glm::vec4 Color() const { return _color; }
    void Color(const glm::vec4& aColor) { _color = aColor; }
    [[nodiscard]] int Depth() const { return _depth; }
    void Depth(int aDepth) { _depth = aDepth; }
    /// The point of the rectangle that sits on the transform's position, (0, 0) bottom-left
    /// to (1, 1) top-right.
    [[nodiscard]] glm::vec2 Pivot() const { return _pivot; }
    void Pivot(const glm::vec2& aPivot) { _pivot = aPivot; }

    /// Catches the pointer even without a pointer handler on its object (a modal fade).
    bool raycastTarget = false;

    /// Own alpha times every ancestor widget's.
    [[nodiscard]] float FinalAlpha() const;
    /// The rectangle in the widget's own space.
    [[nodiscard]] UiRect LocalRect() const;
    /// Bounds of the rectangle in its root's space (world space without a root).
    [[nodiscard]] UiRect RectInRoot() const;
    /// The root above the widget, or null.
    [[nodiscard]] UiRoot* Root() const;

    // Anchors --------------------------------------------------------------------------
    AnchorPoint leftAnchor;
    AnchorPoint bottomAnchor;
    AnchorPoint rightAnchor;
    AnchorPoint topAnchor;

    /// Anchors every edge to `aTarget`'s rectangle (a widget's, a root's, or the point of
    /// a plain object) and lays the widget out at once.
    void SetAnchor(Platform::Transform& aTarget, float aLeft, int aLeftOffset, float aBottom,
                   int aBottomOffset, float aRight, int aRightOffset, float aTop, int aTopOffset);
    /// Edges at the target's own edges, moved by the offsets (negative left/bottom and
    /// positive right/top offsets reach outside the target).
    void SetAnchor(Platform::Transform& aTarget, int aLeftOffset, int aBottomOffset,
                   int aRightOffset, int aTopOffset);
    void ClearAnchors();
    [[nodiscard]] bool IsAnchored() const;
    /// Moves and resizes the widget so its anchored edges follow their targets; the root
    /// runs it for every widget each frame, so a moved target or a resized screen is
    /// followed. Unanchored edges keep their place.
    void UpdateAnchors();
    /// The same, with the root already known (the root's layout pass).
    void UpdateAnchors(const UiRoot* aRoot);

    /// Adds what the widget draws; a plain widget draws nothing.
    virtual void Fill(UiDrawList& /*aList*/, const UiDrawState& /*aState*/) const {}

    /// The live (enabled, active) widget on an object, or null; a cheap lookup for the
    /// per-frame walks. Widgets that are not live are neither drawn nor hit.
    [[nodiscard]] static Widget* LiveOn(const SceneObject& aObject);
    static void ResetRegistry();

    // Subclasses that override these call them: they keep the live registry.
    void OnEnable() override;
    void OnDisable() override;

    /// The fields scene and template files set (see UiTypes.cpp).
    static void Describe(TypeBuilder<Widget>& aType);

private:
    float _alpha = 1.0f;
    float _width = 100.0f;
    float _height = 100.0f;
    glm::vec4 _color{1.0f};
    int _depth = 0;
    glm::vec2 _pivot{0.5f};
};

/// Matrix from `aTransform`'s space to the space of `aRoot` (world space when null).
[[nodiscard]] glm::mat4 ToRootMatrix(const Transform& aTransform, const UiRoot* aRoot);

}  // namespace Platform
