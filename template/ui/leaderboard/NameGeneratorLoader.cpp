/*
 * Serves the leaderboard with one shared name generator, built on first demand and kept in the
 * run's current state. Both getters look at that state first and go to the assets only when it
 * cannot serve them. The assets pass through ReadList, which turns a failure into a warning and a
 * null list, so a getter still has a generator to return. The isFull flag tells a one-list
 * generator from a four-list one and is set together with the generator.
 */
#include "template/ui/leaderboard/NameGeneratorLoader.h"

#include <span>
#include <string>
#include <string_view>

#include "core/logger/A.h"
#include "framework/json/KorJSON.h"
#include "framework/json/KorJSONException.h"
#include "platform/resources/Resources.h"
#include "template/game/NameData.h"
#include "template/ui/leaderboard/NameGenerator.h"

namespace Tovrik {

namespace {

constexpr const char* SENDER = "[NameGeneratorLoader]";

NameGeneratorState& S() {
    return Platform::Current<NameGeneratorState>::Get();
}

/// The array at "content.names" of a list's asset; none, reported, when the asset is
/// missing or holds no such array.
Korvel::Json::KorJSONArrayPtr ReadList(const Platform::TextAsset* aAsset, std::string_view aList) {
    using namespace Korvel::Json;
    if (aAsset == nullptr) {
        Korvel::Core::A::Warning("`" + std::string(NameGeneratorLoader::NAME_DATA) + "` names no `" +
                                     std::string(aList) + "` list; it is taken as empty.",
                                 SENDER);
        return nullptr;
    }
    const std::string_view bytes = aAsset->Bytes();
    try {
        // The span points into the asset's own bytes; nothing is copied before parsing.
        const KorJSONItemPtr root = KorJSON::LoadFromAsStream(
            {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        // A null root, a missing member and a member that is not an array all end as a null array,
        // so one warning covers the three.
        const KorJSONItemPtr names = root ? root->Query("content.names") : nullptr;
        if (KorJSONArrayPtr array = names ? names->AsArray() : nullptr) {
            return array;
        }
        Korvel::Core::A::Warning("`" + aAsset->ResourceName() +
                                     "` holds no array at content.names; the list is taken as empty.",
                                 SENDER);
    } catch (const KorJSONException& aError) {
        // The exception stops here, so one unreadable list does not keep GetFull from reading the
        // other three.
        Korvel::Core::A::Warning("`" + aAsset->ResourceName() + "` cannot be read as a name list (" +
                                     aError.what() + "); it is taken as empty.",
                                 SENDER);
    }
    return nullptr;
}

/// The name lists asset; null, reported by the resources, when it cannot be loaded.
const NameData* LoadNameData() {
    return Platform::Resources::Load<NameData>(NameGeneratorLoader::NAME_DATA);
}

}  // namespace

std::shared_ptr<NameGenerator> NameGeneratorLoader::GetLite() {
    NameGeneratorState& state = S();
    if (!state.generator) {
        const NameData* data = LoadNameData();
        // The generator is stored even when its list is null, so a failed load is not tried again
        // by the next call.
        state.generator = std::make_shared<NameGenerator>(
            data != nullptr ? ReadList(data->names, "names") : nullptr);
        state.isFull = false;
    }
    return state.generator;
}

std::shared_ptr<NameGenerator> NameGeneratorLoader::GetFull() {
    NameGeneratorState& state = S();
    // A one-list generator does not satisfy this call. It is replaced rather than extended, so a
    // caller that still holds the earlier pointer keeps the old object.
    if (!state.generator || !state.isFull) {
        const NameData* data = LoadNameData();
        if (data != nullptr) {
            state.generator = std::make_shared<NameGenerator>(
                ReadList(data->names, "names"), ReadList(data->firstNames, "firstNames"),
                ReadList(data->middleNames, "middleNames"), ReadList(data->places, "places"));
        } else {
            state.generator = std::make_shared<NameGenerator>(nullptr);
        }
        // Set after a failed load as well, which stops later calls from loading again.
        state.isFull = true;
    }
    return state.generator;
}

}  // namespace Tovrik
