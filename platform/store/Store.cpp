/*
 * Holds key-value entries in memory and carries them to and from a SQLite file. Setters and
 * deletions update the current values and also record a pending change per key, while reads look
 * only at the values. Opening replaces the memory with the file's contents; saving replays the
 * pending changes in one transaction and forgets them once it is committed. All of it works on one
 * shared state without a lock, so calls must not overlap across threads. Inside, SQLite failures
 * travel as exceptions, which opening and saving turn into results.
 */
#include "platform/store/Store.h"

#include <sqlite3.h>

#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <system_error>
#include <variant>

#include "platform/base/Diagnostics.h"
#include "platform/base/FileRead.h"

namespace Platform {

namespace {
namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;
// Stored kinds; the numbers are part of the file format.
enum Kind { KIND_INT = 1, KIND_FLOAT = 2, KIND_STRING = 3 };

// The values are what reads see; the changes are how they differ from the file. Both maps use a
// transparent comparison so a string view can be looked up without building a string.
struct State {
    std::map<std::string, Value, std::less<>> values;
    // Changes since the last save: a value to write, or nullopt to delete.
    std::map<std::string, std::optional<Value>, std::less<>> changes;
    // Asks the next save to delete every row before it applies the changes, so keys set after the
    // clearing survive.
    bool clearAll = false;
    sqlite3* db = nullptr;
    fs::path file;
};
State g_state;

/// A failed SQLite call, with the code that tells corruption from other trouble.
struct SqlError {
    int code;
    std::string message;
};

// Done and row are normal outcomes of a step, so they pass along with OK. The message is copied at
// once, as a later call on the connection may replace it.
void Check(sqlite3* aDb, int aResult, const char* aWhat) {
    if (aResult != SQLITE_OK && aResult != SQLITE_DONE && aResult != SQLITE_ROW) {
        throw SqlError{aResult, std::string(aWhat) + ": " + sqlite3_errmsg(aDb)};
    }
}

void Exec(sqlite3* aDb, const char* aSql) {
    Check(aDb, sqlite3_exec(aDb, aSql, nullptr, nullptr, nullptr), aSql);
}

// Owns one prepared statement and finalizes it on every way out, exceptions included. It must be
// destroyed before its connection is closed.
class Statement {
public:
    Statement(sqlite3* aDb, const char* aSql) : _db(aDb) {
        Check(aDb, sqlite3_prepare_v2(aDb, aSql, -1, &_statement, nullptr), aSql);
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* operator*() const { return _statement; }
    // True while a row is ready. Column pointers taken from that row are valid only until the next
    // step.
    bool Step() {
        const int result = sqlite3_step(_statement);
        Check(_db, result, "step");
        return result == SQLITE_ROW;
    }
    // Executes a statement that returns no rows, then resets it and drops its bindings so it can
    // be used for the next key.
    void Run() {
        Step();
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }

private:
    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

// First column of the first row, or an empty string when there is no row or the column is null.
// The text is copied before the statement is finalized.
std::string SingleText(sqlite3* aDb, const char* aSql) {
    Statement statement(aDb, aSql);
    if (!statement.Step()) {
        return {};
    }
    const unsigned char* text = sqlite3_column_text(*statement, 0);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

// SQLite keeps the primary code in the low byte of an extended one: 267 & 0xff is 11, which is
// SQLITE_CORRUPT.
bool IsCorruption(int aCode) {
    const int primary = aCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

/// Opens the file, sets the journal up and reads every entry. Throws `SqlError`.
std::map<std::string, Value, std::less<>> OpenAndRead(const fs::path& aFile, sqlite3*& aDb) {
    // For a directory or a FIFO SQLite would say no more than "unable to open database
    // file" (if anything): what is at the path is told first.
    if (std::string problem = NotARegularFile(aFile); !problem.empty()) {
        // This code does not count as corruption, so whatever sits at the path is reported and not
        // moved aside.
        throw SqlError{SQLITE_CANTOPEN, problem};
    }
    // The handle goes straight into the caller's variable, so the caller can close it even when a
    // later step here throws.
    const int opened =
        sqlite3_open_v2(aFile.c_str(), &aDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        // The handle (when SQLite could make one) holds the message; the system's reason
        // says more than "unable to open database file".
        std::string message = aDb != nullptr ? sqlite3_errmsg(aDb) : sqlite3_errstr(opened);
        if (const int system = aDb != nullptr ? sqlite3_system_errno(aDb) : 0; system != 0) {
            message += std::string(" (") + std::strerror(system) + ")";
        }
        throw SqlError{opened, "open: " + message};
    }
    // Waits up to two seconds for another connection's lock before a call fails as busy.
    sqlite3_busy_timeout(aDb, 2000);
    if (SingleText(aDb, "PRAGMA journal_mode=WAL") != "wal") {
        throw SqlError{SQLITE_ERROR, "the journal cannot be switched to WAL"};
    }
    Exec(aDb, "PRAGMA synchronous=FULL");
    const std::string check = SingleText(aDb, "PRAGMA quick_check");
    if (check != "ok") {
        // Damage found by the check comes back as ordinary rows, so it is given the corruption
        // code here to make the caller set the file aside.
        throw SqlError{SQLITE_CORRUPT, "integrity check: " + check};
    }
    Exec(aDb,
         "CREATE TABLE IF NOT EXISTS entries ("
         "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)");
    std::map<std::string, Value, std::less<>> values;
    Statement select(aDb, "SELECT key, kind, value FROM entries");
    while (select.Step()) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(*select, 0));
        if (key == nullptr) {
            continue;
        }
        switch (sqlite3_column_int(*select, 1)) {
            case KIND_INT:
                values[key] = sqlite3_column_int(*select, 2);
                break;
            case KIND_FLOAT:
                values[key] = static_cast<float>(sqlite3_column_double(*select, 2));
                break;
            case KIND_STRING: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(*select, 2));
                // The byte count is passed along so that a string with a zero byte inside is read
                // whole.
                values[key] =
                    std::string(text != nullptr ? text : "",
                                static_cast<std::size_t>(sqlite3_column_bytes(*select, 2)));
                break;
            }
            default:
                break;  // a kind this version does not know: left in the file, not read
        }
    }
    return values;
}

// Nulling the handle makes a second call harmless and marks the store as closed.
void CloseDb(sqlite3*& aDb) {
    if (aDb != nullptr) {
        sqlite3_close_v2(aDb);
        aDb = nullptr;
    }
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

/// Renames the store and its journal files to `<name>.corrupt-<time>[-n]`.
fs::path MoveAside(const fs::path& aFile) {
    const std::string stamp = Timestamp();
    std::error_code error;
    fs::path aside;
    // Tries the plain name, then `-1`, `-2` and so on, so a file kept within the same second is
    // not overwritten.
    for (int attempt = 0;; ++attempt) {
        aside = aFile.string() + ".corrupt-" + stamp +
                (attempt > 0 ? "-" + std::to_string(attempt) : "");
        if (!fs::exists(aside, error)) {
            break;
        }
    }
    fs::rename(aFile, aside, error);
    // The journal files have to move as well; left behind, they would sit next to the fresh store
    // under the names of its own journal. The connection must already be closed.
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path journal = aFile.string() + suffix;
        if (fs::exists(journal, error)) {
            fs::rename(journal, aside.string() + suffix, error);
        }
    }
    return aside;
}

// Keeps one entry per key, the latest: setting a key twice and then deleting it leaves a single
// deletion to write.
void Change(std::string_view aKey, std::optional<Value> aValue) {
    auto it = g_state.changes.find(aKey);
    if (it == g_state.changes.end()) {
        g_state.changes.emplace(std::string(aKey), std::move(aValue));
    } else {
        it->second = std::move(aValue);
    }
}

void Put(std::string_view aKey, Value aValue) {
    auto it = g_state.values.find(aKey);
    if (it == g_state.values.end()) {
        g_state.values.emplace(std::string(aKey), aValue);
    } else {
        it->second = aValue;
    }
    Change(aKey, std::move(aValue));
}

// Null when the key is absent or holds another kind. The pointer is good only until that entry is
// replaced or erased.
template <class T>
const T* Find(std::string_view aKey) {
    auto it = g_state.values.find(aKey);
    return it != g_state.values.end() ? std::get_if<T>(&it->second) : nullptr;
}

// Leaves the pending changes alone, so the caller can retry after a failure. The write lock is
// taken at the start, outside the try block, because a failed begin has nothing to roll back.
void WriteChanges(sqlite3* aDb) {
    Exec(aDb, "BEGIN IMMEDIATE");
    try {
        if (g_state.clearAll) {
            Exec(aDb, "DELETE FROM entries");
        }
        Statement upsert(aDb,
                         "INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?1, ?2, ?3)");
        Statement remove(aDb, "DELETE FROM entries WHERE key = ?1");
        for (const auto& [key, value] : g_state.changes) {
            if (!value) {
                // SQLITE_STATIC means SQLite does not copy the text. That holds because the key
                // lives in the changes map, which stays untouched until the run has cleared the
                // binding.
                sqlite3_bind_text(*remove, 1, key.data(), static_cast<int>(key.size()),
                                  SQLITE_STATIC);
                remove.Run();
                continue;
            }
            sqlite3_bind_text(*upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (const int* number = std::get_if<int>(&*value)) {
                sqlite3_bind_int(*upsert, 2, KIND_INT);
                sqlite3_bind_int(*upsert, 3, *number);
            } else if (const float* real = std::get_if<float>(&*value)) {
                sqlite3_bind_int(*upsert, 2, KIND_FLOAT);
                sqlite3_bind_double(*upsert, 3, *real);
            } else {
                const std::string& text = std::get<std::string>(*value);
                sqlite3_bind_int(*upsert, 2, KIND_STRING);
                sqlite3_bind_text(*upsert, 3, text.data(), static_cast<int>(text.size()),
                                  SQLITE_STATIC);
            }
            upsert.Run();
        }
        Exec(aDb, "COMMIT");
    } catch (const SqlError&) {
        // Called directly, without the checking wrapper, so that a failing rollback cannot replace
        // the original error. Both statements are already finalized by the unwinding.
        sqlite3_exec(aDb, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace

// Closes the current file first, and replaces the values only once the new one is fully read.
// After a failure the old values and pending changes remain, without a file; after a success they
// are gone.
Result<void> Store::Open(const fs::path& aDirectory) {
    Close();
    const fs::path file = aDirectory / FILE_NAME;
    sqlite3* db = nullptr;
    std::map<std::string, Value, std::less<>> values;
    try {
        values = OpenAndRead(file, db);
    } catch (const SqlError& error) {
        // The handle must be released before the file is renamed or the failure returned.
        CloseDb(db);
        // Only damage leads to a fresh store. A locked or unreadable file may hold good progress,
        // so it stays where it is.
        if (!IsCorruption(error.code)) {
            const std::string problem =
                "the store `" + file.string() + "` cannot be opened: " + error.message;
            Diagnostics::Error(problem);
            return Failure{problem};
        }
        // Kept for the player (or a developer) to look at; never overwritten.
        const fs::path aside = MoveAside(file);
        Diagnostics::Warning("the store `" + file.string() + "` is damaged (" + error.message +
                             "); it was kept as `" + aside.filename().string() +
                             "` and a fresh store is used");
        try {
            values = OpenAndRead(file, db);
        } catch (const SqlError& again) {
            CloseDb(db);
            const std::string problem =
                "the store `" + file.string() + "` cannot be created: " + again.message;
            Diagnostics::Error(problem);
            return Failure{problem};
        }
    }
    g_state.values = std::move(values);
    g_state.changes.clear();
    g_state.clearAll = false;
    g_state.db = db;
    g_state.file = file;
    return {};
}

bool Store::IsOpen() {
    return g_state.db != nullptr;
}

fs::path Store::FilePath() {
    return g_state.file;
}

void Store::Close() {
    CloseDb(g_state.db);
    g_state.file.clear();
}

void Store::SetInt(std::string_view aKey, int aValue) {
    Put(aKey, aValue);
}
void Store::SetFloat(std::string_view aKey, float aValue) {
    Put(aKey, aValue);
}
void Store::SetString(std::string_view aKey, std::string_view aValue) {
    Put(aKey, std::string(aValue));
}

// Kinds are not converted: after setting a key to the float 2, reading it as an int with default 7
// gives 7.
int Store::GetInt(std::string_view aKey, int aDefault) {
    const int* found = Find<int>(aKey);
    return found != nullptr ? *found : aDefault;
}

float Store::GetFloat(std::string_view aKey, float aDefault) {
    const float* found = Find<float>(aKey);
    return found != nullptr ? *found : aDefault;
}

std::string Store::GetString(std::string_view aKey, std::string_view aDefault) {
    const std::string* found = Find<std::string>(aKey);
    return found != nullptr ? *found : std::string(aDefault);
}

bool Store::HasKey(std::string_view aKey) {
    return g_state.values.find(aKey) != g_state.values.end();
}

// The deletion is recorded even when the key is not in memory, since the file may hold a row of a
// kind that was not read.
void Store::DeleteKey(std::string_view aKey) {
    auto it = g_state.values.find(aKey);
    if (it != g_state.values.end()) {
        g_state.values.erase(it);
    }
    Change(aKey, std::nullopt);
}

// Earlier changes are dropped as the clearing overrides them. Setting a, clearing, then setting b
// makes the next save delete all rows and write only b.
void Store::DeleteAll() {
    g_state.values.clear();
    g_state.changes.clear();
    g_state.clearAll = true;
}

bool Store::Save() {
    if (g_state.db == nullptr) {
        return false;  // in memory only (tests, or a store that failed to open, reported then)
    }
    if (g_state.changes.empty() && !g_state.clearAll) {
        return true;
    }
    try {
        WriteChanges(g_state.db);
    } catch (const SqlError& error) {
        Diagnostics::Error("the store `" + g_state.file.string() +
                           "` was not saved: " + error.message);
        return false;
    }
    // Reached only after the commit, so a failed save keeps everything for the next try.
    g_state.changes.clear();
    g_state.clearAll = false;
    return true;
}

// Closing comes first, because overwriting the state would lose the handle while it is still open.
void Store::Reset() {
    Close();
    g_state = State{};
}

}  // namespace Platform
