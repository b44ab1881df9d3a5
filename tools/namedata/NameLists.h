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

namespace NameLists {

/// The four lists, by the file stem both forms share (`names.txt` → `names.bytes`).
inline constexpr std::array<std::string_view, 4> LIST_NAMES = {"names", "firstNames", "middleNames",
                                                               "places"};

/// A list read from its text file, or what is wrong with it.
struct NameListRead {
    std::vector<std::string> entries;
    /// "FILE: line N: problem"; empty when fine.
    std::string problem;

    [[nodiscard]] bool Ok() const { return problem.empty(); }
};

/// Reads one text list. Refused: a file that cannot be read, an entry with leading or
/// trailing blanks, control characters or bytes that are not UTF-8, an entry given twice,
/// a list without entries.
[[nodiscard]] NameListRead ReadNameList(const std::filesystem::path& aFile);

/// The binary form of one list's text asset.
[[nodiscard]] std::vector<std::uint8_t> NameListBytes(const std::vector<std::string>& aEntries);

/// Reads every list `<aListsFolder>/<list>.txt` and, only when all four are sound, writes
/// `<aOutputFolder>/<list>.bytes` (each through a temporary file, so a failed write leaves
/// the old file). Gives the problem, or empty when written.
[[nodiscard]] std::string WriteNameLists(const std::filesystem::path& aListsFolder,
                                         const std::filesystem::path& aOutputFolder);

}  // namespace NameLists
