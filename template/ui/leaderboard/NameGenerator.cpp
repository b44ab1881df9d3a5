/*
 * Draws random strings from JSON arrays. Null lists are replaced by empty ones once, at
 * construction, so that the drawing code needs no null check on them.
 */
#include "template/ui/leaderboard/NameGenerator.h"

#include "framework/utils/KorRandom.h"

namespace Tovrik {

namespace {

Korvel::Json::KorJSONArrayPtr OrEmpty(Korvel::Json::KorJSONArrayPtr aList) {
    return aList ? std::move(aList) : Korvel::Json::MakeItem<Korvel::Json::KorJSONArray>();
}

}  // namespace

NameGenerator::NameGenerator(Korvel::Json::KorJSONArrayPtr aNames,
                             Korvel::Json::KorJSONArrayPtr aFirstNames,
                             Korvel::Json::KorJSONArrayPtr aMiddleNames,
                             Korvel::Json::KorJSONArrayPtr aPlaces)
    : _names(OrEmpty(std::move(aNames))),
      _firstNames(OrEmpty(std::move(aFirstNames))),
      _middleNames(OrEmpty(std::move(aMiddleNames))),
      _places(OrEmpty(std::move(aPlaces))) {}

std::string NameGenerator::RandomOf(const Korvel::Json::KorJSONArrayPtr& aList) {
    const auto elements = aList->Elements();
    // Checked before the draw, since the upper bound below would be -1 for an empty list.
    if (elements.empty()) {
        return {};
    }
    // Three elements give the bounds 0 and 2, so the index stays within the list.
    const int index = Korvel::Utils::KorRandom::Range(0, static_cast<int>(elements.size()) - 1);
    return elements[static_cast<std::size_t>(index)]->Value();
}

}  // namespace Tovrik
