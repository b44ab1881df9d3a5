#pragma once

#include <string>
#include <vector>

namespace TestSupport {

/// Collects calls and events in the order they happen, for one readable assertion.
class Recorder {
public:
    void Add(std::string aEntry) { _entries.push_back(std::move(aEntry)); }
    void Clear() { _entries.clear(); }
    [[nodiscard]] const std::vector<std::string>& Entries() const { return _entries; }
    [[nodiscard]] bool Empty() const { return _entries.empty(); }
    /// The entries joined with single spaces.
    [[nodiscard]] std::string Joined() const {
        std::string joined;
        for (const std::string& entry : _entries) {
            if (!joined.empty()) {
                joined += ' ';
            }
            joined += entry;
        }
        return joined;
    }

private:
    std::vector<std::string> _entries;
};

}  // namespace TestSupport
