/*
 * Runs one showing of the leaderboard, from the stored place to the callback after Next. Showing
 * works out the old and new place, saves the new one and, after a delay, lets the list slide
 * between them; the end of the slide brings up the Next button. The list pulls its rows from here
 * by index, with the player's row laid over the generated one at the new place. Delayed calls
 * capture this controller, so they are killed when the view is removed.
 */
#include "template/ui/leaderboard/LeadboardController.h"

#include <algorithm>

#include "core/delayed/KorDelayed.h"
#include "core/logger/A.h"
#include "framework/utils/KorRandom.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "template/game/SaveBox.h"
#include "template/ui/leaderboard/LeadboardRow.h"
#include "template/ui/leaderboard/NameGenerator.h"
#include "template/ui/leaderboard/NameGeneratorLoader.h"

namespace Tovrik {

LeadboardController& LeadboardController::SetRange(int aFrom, int aTo) {
    // The move is drawn here, not in Show, so repeated showings without a new SetRange use the
    // same number.
    _placeRange = Korvel::Utils::KorRandom::Range(aFrom, aTo);
    return *this;
}

LeadboardController& LeadboardController::OnNext(std::function<void()> aCallback) {
    _nextCallback = std::move(aCallback);
    return *this;
}

int LeadboardController::ClampPlace(int aPlace) {
    return std::clamp(aPlace, 0, LAST_PLACE);
}

int LeadboardController::ReadPlace(int aStored) {
    const int place = ClampPlace(aStored);
    if (place != aStored) {
        Korvel::Core::A::Warning("Stored `leadboardPlace` " + std::to_string(aStored) +
                                     " names no row of the leaderboard; " +
                                     std::to_string(place) + " is used.",
                                 "[LeadboardController]");
    }
    return place;
}

void LeadboardController::ViewCreated() {
    LeadboardView* view = View();
    if (view == nullptr) {
        return;
    }
    _gena = NameGeneratorLoader::GetLite();
    _leadboardList = BuildBoard(*_gena, *view);
}

std::vector<LeadboardList::Row> LeadboardController::BuildBoard(const NameGenerator& aNames,
                                                                const LeadboardView& aView) {
    std::vector<LeadboardList::Row> board;
    board.reserve(QUANTITY);
    for (int i = 0; i < QUANTITY; ++i) {
        board.push_back({aNames.GetName(), aView.GetRandomFlag(), i});
    }
    return board;
}

void LeadboardController::ViewRemoving() {
    // Both delayed calls are stopped. A Next callback still waiting at that moment is not called
    // by them.
    for (auto* call : {&_moveCall, &_nextCall}) {
        if (*call) {
            (*call)->Kill();
            call->reset();
        }
    }
}

void LeadboardController::SubscribeHandlers() {
    View()->EventNext.Subscribe<&LeadboardController::NextHandler>(*this);
}

void LeadboardController::UnsubscribeHandlers() {
    View()->EventNext.Unsubscribe<&LeadboardController::NextHandler>(*this);
}

LeadboardList::Row LeadboardController::RowAt(int aIndex) const {
    // The generated entry at this index is covered, not removed, so the board keeps its size and
    // the other indices stay put.
    if (aIndex == _place) {
        return {PLAYER_NAME, _locationFlag, _place};
    }
    return _leadboardList[static_cast<std::size_t>(aIndex)];
}

void LeadboardController::Show() {
    LeadboardView* view = View();
    if (view == nullptr) {
        return;
    }
    AddHandlers();
    // The record is read afresh and only its place is written back.
    SaveBox saveBox;
    int from = 0;
    _place = SaveBoxLoader::Change(saveBox, &SaveBox::leadboardPlace, [&](int& aPlace) {
        from = ReadPlace(aPlace);
        // The threshold is 990. A stored 995 with a drop of 150 and a move of 5 gives from = 845
        // and a new place of 850, so the list slides from #155 to #150. The drop changes the
        // starting place too, not just the result.
        if (from >= QUANTITY - TOP_PLACES) {
            from -= Korvel::Utils::KorRandom::Range(DROP_MIN, DROP_MAX);
        }
        aPlace = ClampPlace(from + _placeRange);
    });

    _locationFlag = view->GetLocationFlag();
    if (LeadboardList* list = view->list.Get()) {
        list->OnQuantity = [] { return QUANTITY; };
        list->OnRequestData = [this](int aIndex) { return RowAt(aIndex); };
    }
    // A slide still waiting from an earlier Show would use that showing's starting place, so it is
    // stopped before the new one is scheduled.
    if (_moveCall) {
        _moveCall->Kill();
    }
    _moveCall = Korvel::Core::KorDelayed::Call(DELAY, [this, from] { StartMove(from); });
    view->Show();
}

void LeadboardController::StartMove(int aFrom) {
    _moveCall.reset();
    LeadboardView* view = View();
    LeadboardList* list = view != nullptr ? view->list.Get() : nullptr;
    if (list == nullptr) {
        return;
    }
    // The floating row is filled by hand because it is not one of the list's pooled rows and gets
    // no data through OnRequestData.
    if (LeadboardRow* row = list->currentRow.Get()) {
        if (Platform::Sprite* flag = row->sprFlag.Get()) {
            flag->SpriteName(_locationFlag);
        }
        if (Platform::Label* name = row->lblName.Get()) {
            name->Text(PLAYER_NAME);
        }
        if (Platform::Label* place = row->lblPlace.Get()) {
            place->Text("#" + std::to_string(QUANTITY - aFrom));
        }
    }
    // The order matters: UpdateContent clears the move ends and resets the scroll, so ToPlace must
    // come after it, and the completion callback is stored before the move begins.
    list->UpdateContent()
        .OnCompleteAnimation([this] {
            if (LeadboardView* shown = View()) {
                shown->ShowNextButton(true);
            }
        })
        .ToPlace(aFrom, _place);
}

void LeadboardController::Hide() {
    RemoveHandlers();
    if (LeadboardView* view = View()) {
        view->Hide();
    }
}

void LeadboardController::NextHandler() {
    RemoveHandlers();
    if (LeadboardView* view = View()) {
        view->ShowNextButton(false);
    }
    // The screen goes at once, while the callback waits for the delay below.
    Hide();
    if (_nextCall) {
        _nextCall->Kill();
    }
    _nextCall = Korvel::Core::KorDelayed::Call(DELAY, [this] {
        _nextCall.reset();
        // The member is emptied before the call, so the callback runs once and may itself set a
        // new one with OnNext.
        if (auto callback = std::exchange(_nextCallback, nullptr)) {
            callback();
        }
    });
}

}  // namespace Tovrik
