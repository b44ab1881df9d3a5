#pragma once

// The name lists behind "Tovrik/NameData". Each list is a text file we author (one entry a
// line; blank lines and lines starting with "#" are skipped) and ships as a text asset in
// the binary JSON form: {"content": {"names": [entry, ...]}}, entries in file order.
// Writing is deterministic: the same text lists give the same bytes.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"

namespace NameLists {

/// The four lists, by the file stem both forms share (`names.txt` → `names.bytes`).
inline constexpr std::array<std::string_view, 4> LIST_NAMES = {"names", "firstNames", "middleNames",
                                                               "places"};

/// Reads one text list's entries. Refused ("FILE: line N: problem"): a file that cannot
/// be read, an entry with leading or trailing blanks, control characters or bytes that
/// are not UTF-8, an entry given twice, a list without entries.
[[nodiscard]] Platform::Result<std::vector<std::string>> ReadNameList(
    const std::filesystem::path& aFile);

/// The binary form of one list's text asset.
[[nodiscard]] std::vector<std::uint8_t> NameListBytes(const std::vector<std::string>& aEntries);

/// Reads every list `<aListsFolder>/<list>.txt` and, only when all four are sound, writes
/// `<aOutputFolder>/<list>.bytes` (each through a temporary file, so a failed write leaves
/// the old file).
[[nodiscard]] Platform::Result<void> WriteNameLists(const std::filesystem::path& aListsFolder,
                                                    const std::filesystem::path& aOutputFolder);

}  // namespace NameLists
