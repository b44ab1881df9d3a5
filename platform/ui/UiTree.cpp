/*
 * Turns a root's object tree into a flat list of widgets in draw order. A recursive walk hands
 * matrix, alpha and clip down from parent to child and records each live widget with its sort
 * keys. Sorting by those keys then gives the order, and the keys are dropped.
 */
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"

namespace Platform {

namespace {

// The keys compare from panelDepth down to order. In two panels of equal depth, a widget of depth
// 100 in the first still lies beneath one of depth -5 in the second.
struct Keyed {
    UiTree::Visit visit;
    int panelDepth;
    int panelOrder;
    int depth;
    int order;
};

struct Walker {
    std::vector<Keyed> out;
    int order = 0;
    int panels = 0;

    void Walk(const SceneObject& aObject, const UiDrawState& aParent, int aPanelDepth,
              int aPanelOrder) {
        for (const auto& child : aObject.Children()) {
            if (!child->ActiveInHierarchy()) {
                continue;
            }
            UiDrawState state = aParent;
            // The walk starts at the root's children, so the root's own transform stays out of the
            // matrix.
            state.toRoot = aParent.toRoot * child->Transform().LocalMatrix();
            int panelDepth = aPanelDepth;
            int panelOrder = aPanelOrder;
            if (auto* widget = Widget::LiveOn(*child)) {
                int depth = widget->Depth();
                state.alpha *= widget->Alpha();
                if (const auto* panel = dynamic_cast<const Panel*>(widget)) {
                    panelDepth = panel->Depth();
                    // Counting from 1 leaves 0 to widgets outside any panel. A nested panel starts
                    // a group of its own, placed by its own depth.
                    panelOrder = ++panels;
                    depth = std::numeric_limits<int>::min();  // beneath its own widgets
                    if (panel->clipping) {
                        state.clip = panel->ClipIn(state.toRoot, aParent.clip);
                    }
                }
                out.push_back({{widget, state}, panelDepth, panelOrder, depth, order++});
            }
            Walk(*child, state, panelDepth, panelOrder);
        }
    }
};

}  // namespace

std::vector<UiTree::Visit> UiTree::Collect(const UiRoot& aRoot) {
    Walker walker;
    walker.Walk(aRoot.Object(), UiDrawState{}, 0, 0);
    // The order key is unique, so no two entries tie and an unstable sort is enough.
    std::sort(walker.out.begin(), walker.out.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.panelDepth, a.panelOrder, a.depth, a.order) <
               std::tie(b.panelDepth, b.panelOrder, b.depth, b.order);
    });
    std::vector<Visit> visits;
    visits.reserve(walker.out.size());
    for (const Keyed& keyed : walker.out) {
        visits.push_back(keyed.visit);
    }
    return visits;
}

}  // namespace Platform
