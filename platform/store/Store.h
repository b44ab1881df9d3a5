#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace Platform {

/// The persistent key-value store: integer, float and string entries with defaults.
///
/// Writes are visible to reads at once; `Save` writes every change since the last one
/// to `store.sqlite` in the data directory in one SQLite transaction (WAL journal,
/// synchronous FULL), so a crash leaves the earlier or the later set of values, never a
/// mix. A store file that cannot be read as a store is kept aside under a timestamped
/// name, reported once, and a fresh store is used. Without an open file the values live
/// in memory only.
class Store {
public:
    static constexpr const char* FILE_NAME = "store.sqlite";

    /// Opens the store of `aDirectory` (which must exist), reading its entries. Fails
    /// (reported once) when no store could be opened there at all.
    static Result<void> Open(const std::filesystem::path& aDirectory);
    [[nodiscard]] static bool IsOpen();
    [[nodiscard]] static std::filesystem::path FilePath();
    /// Closes the file; changes not saved are dropped from it (they stay in memory).
    static void Close();

    static void SetInt(std::string_view aKey, int aValue);
    static void SetFloat(std::string_view aKey, float aValue);
    static void SetString(std::string_view aKey, std::string_view aValue);
    /// The entry, or `aDefault` when it is absent or holds another kind of value.
    [[nodiscard]] static int GetInt(std::string_view aKey, int aDefault = 0);
    [[nodiscard]] static float GetFloat(std::string_view aKey, float aDefault = 0.0f);
    [[nodiscard]] static std::string GetString(std::string_view aKey,
                                               std::string_view aDefault = "");
    [[nodiscard]] static bool HasKey(std::string_view aKey);
    static void DeleteKey(std::string_view aKey);
    static void DeleteAll();

    /// Writes the changes in one transaction; false (reported) when the file refused them,
    /// in which case they stay pending for the next `Save`.
    static bool Save();

    /// Closes the file and forgets every value; part of `ResetRuntime`.
    static void Reset();
};

}  // namespace Platform
