#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/base/Current.h"

struct sqlite3;

namespace Platform {

/// The store's state for one runtime: the values, the changes not yet saved, the open
/// file (closed when the state goes) and the data directory in use.
struct StoreState : Current<StoreState> {
    using Value = std::variant<int, float, std::string>;

    StoreState() = default;
    ~StoreState();

    std::map<std::string, Value, std::less<>> values;
    // Changes since the last save: a value to write, or nullopt to delete.
    std::map<std::string, std::optional<Value>, std::less<>> changes;
    bool clearAll = false;
    sqlite3* db = nullptr;
    std::filesystem::path file;
    std::filesystem::path dataDirectory;
};

}  // namespace Platform
