#pragma once

#include <string>
#include <utility>

namespace Korvel::Inject {

/// The mark on an injected member: which registration of the member's type fills it.
/// An empty key (the default) means the default registration.
class InjectAttribute {
public:
    InjectAttribute() = default;
    // Implicit, so member tables read as data: `.Field(&Hud::settings, "main")`.
    InjectAttribute(std::string aKey) : _key(std::move(aKey)) {}
    InjectAttribute(const char* aKey) : _key(aKey != nullptr ? aKey : "") {}

    [[nodiscard]] const std::string& Key() const { return _key; }
    void Key(std::string aKey) { _key = std::move(aKey); }

private:
    std::string _key;
};

}  // namespace Korvel::Inject
