#pragma once

#include <vector>

#include "platform/ui/DrawList.h"

namespace Platform {

class UiRoot;
class Widget;

/// The active widgets of a root in draw order. Widgets are grouped by their nearest
/// panel (panels by depth, then hierarchy order); inside a panel they go by depth, then
/// by hierarchy order. The last widget is the topmost.
class UiTree {
public:
    struct Visit {
        Widget* widget;
        UiDrawState state;
    };
    [[nodiscard]] static std::vector<Visit> Collect(const UiRoot& aRoot);
};

}  // namespace Platform
