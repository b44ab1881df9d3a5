#pragma once

#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "template/ui/UIView.h"

namespace Platform {
class SceneObject;
class Transform;
}  // namespace Platform

namespace Tovrik {

/// The flying-labels overlay: what its controller pools, per kind. Stays active.
class FlyingLabelsView : public UIView {
public:
    struct LabelItem {
        /// A label object carrying a `FlyingLabel` and an entity.
        Platform::Ref<Platform::SceneObject> template_;
        /// The kind its copies answer to.
        std::string kind;
        /// Copies made at creation; the pool never grows.
        int quantity = 0;
        static void Describe(Platform::TypeBuilder<LabelItem>& aType);
    };

    std::vector<LabelItem> labels;
    Platform::Ref<Platform::Transform> labelsContainerRef;

    static void Describe(Platform::TypeBuilder<FlyingLabelsView>& aType);
};

}  // namespace Tovrik
