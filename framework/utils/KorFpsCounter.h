#pragma once

#include <string>

namespace Korvel::Utils {

/// Smoothed frame time and rate: each update moves a tenth of the way to the new frame.
class KorFpsCounter {
public:
    void Update(float aDeltaTime) {
        _deltaTime += (aDeltaTime - _deltaTime) * 0.1f;
        _msec = _deltaTime * 1000.0f;
        _fps = 1.0f / _deltaTime;
    }

    [[nodiscard]] float Fps() const { return _fps; }
    [[nodiscard]] float Ms() const { return _msec; }
    /// One decimal ("0.0").
    [[nodiscard]] std::string FpsStr() const { return OneDecimal(_fps); }
    [[nodiscard]] std::string MsStr() const { return OneDecimal(_msec); }

private:
    [[nodiscard]] static std::string OneDecimal(float aValue);

    float _deltaTime = 0;
    float _msec = 0;
    float _fps = 0;
};

}  // namespace Korvel::Utils
