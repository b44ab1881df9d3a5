#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/engine/KorNodeList.h"
#include "core/systems/ISystem.h"
#include "platform/resources/EnumNames.h"
#include "platform/scene/Ref.h"
#include "template/ui/ViewController.h"
#include "template/ui/hud/FlyingLabel.h"
#include "template/ui/hud/FlyingLabelsView.h"

namespace Platform {
class Camera;
}

namespace Tovrik {

/// Labels that pop up at the overlay point of a world position, rise and fade. A request
/// near a visible label of the same kind (within 0.75 in x and y of its world position)
/// re-uses it, adding up (`Add`) or replacing its number, and restarts its life, also
/// while it fades. Otherwise it takes a free label of that kind from the pool, which is
/// made at creation from the view's table and never grows: with none free the request is
/// dropped with the warning "Can't spawn label `kind`", once for a run of dropped
/// requests of that kind (until the pool serves that kind again).
class FlyingLabelsController final
    : public ViewController<FlyingLabelsController, FlyingLabelsView>,
      public Korvel::Core::IExecuteSystem {
public:
    enum class ValueMode { Add = 0, Replace = 1 };

    static constexpr ViewPlacement VIEW{"UI/FlyingLabelsView/FlyingLabelsView", true, false};
    static constexpr float MERGE_DISTANCE = 0.75f;

    void Show() override {}
    void Hide() override {}

    /// A text label.
    void SpawnLabel(const std::string& aValue, const glm::vec3& aWorldPosition,
                    std::string_view aKind);
    /// A number label.
    void SpawnLabel(int aValue, const glm::vec3& aWorldPosition, std::string_view aKind,
                    ValueMode aValueMode);
    /// The kind named by an enumeration value (`LabelKind::Coin` is "Coin").
    template <class T>
    requires std::is_enum_v<T>
    void SpawnLabel(const std::string& aValue, const glm::vec3& aWorldPosition, T aKind) {
        SpawnLabel(aValue, aWorldPosition, Platform::EnumNamesOf<T>().NameOf(aKind));
    }
    template <class T>
    requires std::is_enum_v<T>
    void SpawnLabel(int aValue, const glm::vec3& aWorldPosition, T aKind, ValueMode aValueMode) {
        SpawnLabel(aValue, aWorldPosition, Platform::EnumNamesOf<T>().NameOf(aKind), aValueMode);
    }

    [[nodiscard]] glm::vec3 ConvertToUICoordinates(const glm::vec3& aWorldPosition) const;
    [[nodiscard]] const std::vector<Platform::Ref<FlyingLabel>>& Pool() const { return _labelsPool; }

    void Execute() override;

protected:
    void ViewCreated() override;
    void ViewRemoving() override;

private:
    /// A visible label of the kind near the position, else a free one, else null (warned).
    [[nodiscard]] FlyingLabel* Find(const glm::vec3& aWorldPosition, std::string_view aKind,
                                    bool& aIsNear);
    void Spawn(FlyingLabel& aLabel, const glm::vec3& aWorldPosition);
    void LabelStep(FlyingLabelNode& aNode);

    std::vector<Platform::Ref<FlyingLabel>> _labelsPool;
    std::shared_ptr<Korvel::Core::KorNodeList<FlyingLabelNode>> _labelNodes;
    Platform::Ref<Platform::Camera> _worldCamera;
    /// Kinds whose pool ran dry and were warned about.
    std::vector<std::string> _exhaustedKinds;
};

}  // namespace Tovrik
