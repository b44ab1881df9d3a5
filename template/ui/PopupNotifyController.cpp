/*
 * Passes text and show requests on to the popup's view and deactivates that view when its
 * `EventComplete` arrives. The subscription lasts from `ViewCreated` to `ViewRemoving`, and each
 * method skips its work while `View()` gives null.
 */
#include "template/ui/PopupNotifyController.h"

#include "platform/ui/Label.h"

namespace Tovrik {

PopupNotifyController& PopupNotifyController::SetDescription(const std::string& aValue) {
    if (PopupNotifyView* view = View(); view != nullptr && view->description) {
        view->description->Text(aValue);
    }
    return *this;
}

void PopupNotifyController::Show() {
    if (PopupNotifyView* view = View()) {
        // Needed on each show, because `CompleteHandler` leaves the view inactive after a notice.
        view->Active(true);
        view->Show();
    }
}

void PopupNotifyController::ViewCreated() {
    if (PopupNotifyView* view = View()) {
        view->EventComplete.Subscribe<&PopupNotifyController::CompleteHandler>(*this);
    }
}

void PopupNotifyController::ViewRemoving() {
    if (PopupNotifyView* view = View()) {
        view->EventComplete.Unsubscribe<&PopupNotifyController::CompleteHandler>(*this);
    }
}

void PopupNotifyController::CompleteHandler() {
    if (PopupNotifyView* view = View()) {
        view->Active(false);
    }
}

}  // namespace Tovrik
