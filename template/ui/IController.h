#pragma once

namespace Tovrik {

/// What every screen controller offers the others: show and hide its screen.
class IController {
public:
    virtual ~IController() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Tovrik
