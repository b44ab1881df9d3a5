#pragma once

#include <string>

#include "template/ui/PopupNotifyView.h"
#include "template/ui/ViewController.h"

namespace Tovrik {

/// The short notice other screens put up: `SetDescription("Oops!").Show()`. The view
/// shows itself and, when its animation ends, the controller deactivates it. A notice
/// asked for while one runs only changes the running one's text. `Hide()` does nothing:
/// the notice hides itself.
class PopupNotifyController final : public ViewController<PopupNotifyController, PopupNotifyView> {
public:
    static constexpr ViewPlacement VIEW{"UI/PopupNotifyView/PopupNotifyView"};

    /// Writes the text; returns the controller for the `Show()` that follows.
    PopupNotifyController& SetDescription(const std::string& aValue);
    void Show() override;
    void Hide() override {}

protected:
    void ViewCreated() override;
    void ViewRemoving() override;

private:
    void CompleteHandler();
};

}  // namespace Tovrik
