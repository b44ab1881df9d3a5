#pragma once

#include <string>
#include <string_view>

#include "platform/store/RecordJson.h"
#include "platform/store/Store.h"

struct SavedData;

/// Reads and writes plain records as JSON text under one store key each. Every write is
/// flushed at once.
class DataLoadSave {
public:
    static constexpr const char* SAVED_DATA_KEY = "SavedData";

    /// The record stored under `aItemName`, or a fresh one when there is none. Text that
    /// cannot be read as the record is first copied aside under another key (see
    /// `KeepAside`) and a warning is logged, so no saved progress is lost unseen.
    template <class T>
    [[nodiscard]] static T Loader(std::string_view aItemName) {
        T record{};
        const std::string text = Platform::Store::GetString(aItemName, "");
        if (text.empty()) {
            return record;
        }
        if (const Platform::Result<void> read = Platform::RecordJson::FromJson(text, record);
            !read) {
            KeepAside(aItemName, text, read.Error());
            return T{};
        }
        return record;
    }

    template <class T>
    static void Saver(std::string_view aItemName, const T& aRecord) {
        Platform::Store::SetString(aItemName, Platform::RecordJson::ToJson(aRecord));
        Platform::Store::Save();
    }

    static void Save(const SavedData& aSavedData);

    /// Copies unreadable text to the first free key "<name>.unreadable", "<name>.unreadable.2",
    /// ..., flushes, and logs a warning naming both keys. Returns the key used.
    static std::string KeepAside(std::string_view aItemName, const std::string& aText,
                                 const std::string& aProblem);
};
