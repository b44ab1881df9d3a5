/*
 * Registers the label table and its container with the type builder under string names, on top of
 * the fields inherited from the base view.
 */
#include "template/ui/hud/FlyingLabelsView.h"

#include "platform/resources/TypeBuilder.h"

namespace Tovrik {

void FlyingLabelsView::LabelItem::Describe(Platform::TypeBuilder<LabelItem>& aType) {
    // As with the coins, the template member is registered without its trailing underscore.
    aType.Name("LabelItem")
        .Field("template", &LabelItem::template_)
        .Field("kind", &LabelItem::kind)
        .Field("quantity", &LabelItem::quantity);
}

void FlyingLabelsView::Describe(Platform::TypeBuilder<FlyingLabelsView>& aType) {
    aType.Name("FlyingLabelsView")
        .Inherit<UIView>()
        .Field("labels", &FlyingLabelsView::labels)
        .Field("labelsContainerRef", &FlyingLabelsView::labelsContainerRef);
}

}  // namespace Tovrik
