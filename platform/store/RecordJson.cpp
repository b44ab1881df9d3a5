#include "platform/store/RecordJson.h"

#include "platform/resources/ContentError.h"
#include "platform/resources/ReadContext.h"

namespace Platform {

std::string RecordJson::Dump(const Json& aValue) {
    // Strings come from the program; invalid UTF-8 is replaced rather than thrown on.
    return aValue.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Result<void> RecordJson::Read(std::string_view aText, const TypeDescription& aDescription,
                              void* aInstance) {
    Json document;
    try {
        // Bounded like content: a damaged save nested without end is refused, not walked.
        document = ParseJson(aText);
    } catch (const Json::exception&) {
        return Failure{"not valid JSON"};
    } catch (const JsonTooDeep&) {
        return Failure{"not valid JSON"};
    }
    if (!document.is_object()) {
        return Failure{"not a JSON object"};
    }
    ReadContext context("record " + aDescription.Name());
    try {
        aDescription.ReadFields(aInstance, document, context, TypeDescription::Unknown::Ignore);
    } catch (const ContentError& error) {
        return Failure{error.what()};
    }
    return {};
}

}  // namespace Platform
