#include "platform/scene/Trackable.h"

namespace Platform {

namespace {
std::uint64_t g_nextInstanceId = 1;
}

Trackable::Trackable() : _instanceId(g_nextInstanceId++), _life(std::make_shared<Lifetime>()) {}

Trackable::Trackable(const Trackable&) : Trackable() {}

Trackable::~Trackable() {
    _life->alive = false;
}

}  // namespace Platform
