#include "framework/json/KorJSONTeardown.h"

#include <vector>

namespace Korvel::Json::Detail {

namespace {

struct TeardownState {
    std::vector<KorJSONItemPtr> work;
    bool running = false;
};

TeardownState& ThisThreadState() {
    static thread_local TeardownState state;
    return state;
}

}  // namespace

void ReleaseLastContainer(KorJSONItemPtr& aChild) noexcept {
    TeardownState& state = ThisThreadState();
    state.work.push_back(std::move(aChild));
    if (state.running) {
        return;  // the outermost call destroys it
    }
    state.running = true;
    while (!state.work.empty()) {
        KorJSONItemPtr item = std::move(state.work.back());
        state.work.pop_back();
        item = nullptr;  // its destructor hands its own containers to `work`
    }
    state.running = false;
}

}  // namespace Korvel::Json::Detail
