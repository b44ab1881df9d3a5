#include "framework/json/KorJSONTeardown.h"

#include <vector>

namespace Korvel::Json::Detail {

namespace {

// Containers nested up to this deep are destroyed by plain recursion, which costs no more
// than a call; deeper ones go through the work list, so the stack stays bounded.
constexpr int DIRECT_DEPTH = 64;
constinit thread_local int tDirectDepth = 0;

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
    if (tDirectDepth < DIRECT_DEPTH) {
        ++tDirectDepth;
        aChild = nullptr;  // its destructor brings its own containers back here, one deeper
        --tDirectDepth;
        return;
    }
    TeardownState& state = ThisThreadState();
    state.work.push_back(std::move(aChild));
    if (state.running) {
        return;  // the outermost call past the direct depth destroys it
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
