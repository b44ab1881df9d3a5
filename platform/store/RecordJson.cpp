#include "platform/store/RecordJson.h"

#include "platform/resources/ContentError.h"
#include "platform/resources/ReadContext.h"

namespace Platform {

std::string RecordJson::Dump(const Json& aValue) {
    // Strings come from the program; invalid UTF-8 is replaced rather than thrown on.
    return aValue.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool RecordJson::Read(std::string_view aText, const TypeDescription& aDescription, void* aInstance,
                      std::string* aError) {
    const Json document = Json::parse(aText, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        if (aError != nullptr) {
            *aError = document.is_discarded() ? "not valid JSON" : "not a JSON object";
        }
        return false;
    }
    ReadContext context("record " + aDescription.Name());
    try {
        aDescription.ReadFields(aInstance, document, context, TypeDescription::Unknown::Ignore);
    } catch (const ContentError& error) {
        if (aError != nullptr) {
            *aError = error.what();
        }
        return false;
    }
    return true;
}

}  // namespace Platform
