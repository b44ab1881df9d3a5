#pragma once

#include <string>

#include "framework/json/KorJSONArray.h"

namespace Tovrik {

/// Random player names from four lists of strings (JSON arrays of the framework's model):
/// nicknames and names, first names, family names and places. Each getter draws one
/// element with `KorRandom::Range(0, n − 1)`, or gives "" for an empty list. A list that
/// is absent (null) is an empty one.
class NameGenerator {
public:
    explicit NameGenerator(Korvel::Json::KorJSONArrayPtr aNames,
                           Korvel::Json::KorJSONArrayPtr aFirstNames = nullptr,
                           Korvel::Json::KorJSONArrayPtr aMiddleNames = nullptr,
                           Korvel::Json::KorJSONArrayPtr aPlaces = nullptr);
    NameGenerator(const NameGenerator&) = delete;
    NameGenerator& operator=(const NameGenerator&) = delete;

    [[nodiscard]] std::string GetName() const { return RandomOf(_names); }
    [[nodiscard]] std::string GetFirstName() const { return RandomOf(_firstNames); }
    [[nodiscard]] std::string GetMiddleName() const { return RandomOf(_middleNames); }
    [[nodiscard]] std::string GetPlace() const { return RandomOf(_places); }

private:
    [[nodiscard]] static std::string RandomOf(const Korvel::Json::KorJSONArrayPtr& aList);

    Korvel::Json::KorJSONArrayPtr _names;
    Korvel::Json::KorJSONArrayPtr _firstNames;
    Korvel::Json::KorJSONArrayPtr _middleNames;
    Korvel::Json::KorJSONArrayPtr _places;
};

}  // namespace Tovrik
