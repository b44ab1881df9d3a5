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
    Json document;
    try {
        // Bounded like content: a damaged save nested without end is refused, not walked.
        document = ParseJson(aText);
    } catch (const Json::exception&) {
        if (aError != nullptr) {
            *aError = "not valid JSON";
        }
        return false;
    } catch (const JsonTooDeep&) {
        if (aError != nullptr) {
            *aError = "not valid JSON";
        }
        return false;
    }
    if (!document.is_object()) {
        if (aError != nullptr) {
            *aError = "not a JSON object";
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
