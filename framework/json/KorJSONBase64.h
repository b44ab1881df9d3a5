#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Json::Detail {

/// Standard Base64 with padding.
[[nodiscard]] std::string EncodeBase64(std::span<const std::uint8_t> aBytes);
/// Blanks and line ends are skipped; anything else that is not Base64 fails with a
/// `KorJSONException`.
[[nodiscard]] std::vector<std::uint8_t> DecodeBase64(std::string_view aText);

}  // namespace Korvel::Json::Detail
