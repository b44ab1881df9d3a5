// Documents from named resources, and type lookup by name.
#include "framework/json/KorJSON.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"

namespace Korvel::Json {

namespace {
// Both loaders below get their asset here and must test the result for null before reading from
// it.
const Platform::TextAsset* LoadText(std::string_view aFileName) {
    return Platform::Resources::Load<Platform::TextAsset>(aFileName);
}
}  // namespace

KorJSONItemPtr KorJSON::LoadFromResourcesAsText(std::string_view aFileName) {
    const auto* asset = LoadText(aFileName);
    // With no asset the result is an empty handle, which compares equal to nullptr, and the text
    // reader is not called.
    return asset != nullptr ? LoadFromAsText(asset->Text()) : nullptr;
}

KorJSONItemPtr KorJSON::LoadFromResourcesAsStream(std::string_view aFileName) {
    const auto* asset = LoadText(aFileName);
    if (asset == nullptr) {
        return nullptr;
    }
    const std::string_view bytes = asset->Bytes();
    // The cast changes only the pointer type, from char to unsigned bytes; the length is passed
    // along, so no terminating zero is relied on here.
    return LoadFromAsStream({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// Components are searched before assets, so a name registered as both gives the component's
// description; a name found in neither gives nullptr.
const Platform::TypeDescription* KorJSON::GetType(std::string_view aTypeName) {
    const auto& registry = Platform::ComponentRegistry::Instance();
    if (const auto* component = registry.FindComponent(aTypeName)) {
        return component->description;
    }
    if (const auto* asset = registry.FindAsset(aTypeName)) {
        return asset->description;
    }
    return nullptr;
}

}  // namespace Korvel::Json
