#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Korvel::Core {

/// A small open-addressing map from one object pointer to another. Families keep their
/// entity-to-node map in it: it stops allocating once it has grown to the largest
/// number of entities seen, so entities that come and go cost no allocation.
template <class Key, class Value>
class PointerMap {
public:
    [[nodiscard]] std::size_t Size() const { return _size; }

    [[nodiscard]] Value* Find(const Key* aKey) const {
        if (_size == 0) {
            return nullptr;
        }
        for (std::size_t i = Home(aKey);; i = Next(i)) {
            const Entry& entry = _entries[i];
            if (entry.key == aKey) {
                return entry.value;
            }
            if (entry.key == nullptr) {
                return nullptr;
            }
        }
    }

    /// Stores `aValue` under `aKey`, replacing what was there.
    void Set(const Key* aKey, Value* aValue) {
        if ((_size + 1) * 4 > _entries.size() * 3) {
            Grow();
        }
        for (std::size_t i = Home(aKey);; i = Next(i)) {
            Entry& entry = _entries[i];
            if (entry.key == aKey) {
                entry.value = aValue;
                return;
            }
            if (entry.key == nullptr) {
                entry = {aKey, aValue};
                ++_size;
                return;
            }
        }
    }

    /// Removes `aKey`; false when it was not there.
    bool Erase(const Key* aKey) {
        if (_size == 0) {
            return false;
        }
        std::size_t hole = Home(aKey);
        while (_entries[hole].key != aKey) {
            if (_entries[hole].key == nullptr) {
                return false;
            }
            hole = Next(hole);
        }
        // Backward-shift deletion: pull later entries of the probe run into the hole.
        for (std::size_t i = Next(hole);; i = Next(i)) {
            Entry& entry = _entries[i];
            if (entry.key == nullptr) {
                break;
            }
            const std::size_t home = Home(entry.key);
            const bool between =
                hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
            if (!between) {
                _entries[hole] = entry;
                hole = i;
            }
        }
        _entries[hole] = {};
        --_size;
        return true;
    }

    void Clear() {
        _entries.assign(_entries.size(), Entry{});
        _size = 0;
    }

    template <class Visit>
    void ForEach(Visit&& aVisit) const {
        for (const Entry& entry : _entries) {
            if (entry.key != nullptr) {
                aVisit(entry.key, entry.value);
            }
        }
    }

private:
    struct Entry {
        const Key* key = nullptr;
        Value* value = nullptr;
    };

    [[nodiscard]] std::size_t Home(const Key* aKey) const {
        auto bits = reinterpret_cast<std::uintptr_t>(aKey);
        bits ^= bits >> 17;
        bits *= 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(bits >> 20) & (_entries.size() - 1);
    }
    [[nodiscard]] std::size_t Next(std::size_t aIndex) const {
        return (aIndex + 1) & (_entries.size() - 1);
    }

    void Grow() {
        std::vector<Entry> old = std::move(_entries);
        _entries.assign(old.empty() ? 16 : old.size() * 2, Entry{});
        _size = 0;
        for (const Entry& entry : old) {
            if (entry.key != nullptr) {
                Set(entry.key, entry.value);
            }
        }
    }

    std::vector<Entry> _entries;  // size is a power of two (or zero)
    std::size_t _size = 0;
};

}  // namespace Korvel::Core
