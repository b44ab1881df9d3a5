#pragma once

#include <memory>

#include "platform/base/Current.h"

namespace Tovrik {

class NameGenerator;

/// The run's shared name generator, read from the name lists of "Tovrik/NameData". Each
/// list is a text asset in the framework's binary JSON form whose root member "content"
/// holds the member "names", an array of strings. A list that is missing or cannot be
/// read is reported once, naming its asset, and taken as empty.
class NameGeneratorLoader {
public:
    static constexpr const char* NAME_DATA = "Tovrik/NameData";

    /// On the first call, a generator of the `names` list alone; later calls (and calls
    /// after `GetFull`) return the generator there is.
    [[nodiscard]] static std::shared_ptr<NameGenerator> GetLite();
    /// A generator of all four lists: the one there is when it is full, else a new one
    /// that replaces it.
    [[nodiscard]] static std::shared_ptr<NameGenerator> GetFull();
};

/// What `NameGeneratorLoader` keeps for a run; owned by `GameRuntime`.
struct NameGeneratorState : Platform::Current<NameGeneratorState> {
    std::shared_ptr<NameGenerator> generator;
    bool isFull = false;
};

}  // namespace Tovrik
