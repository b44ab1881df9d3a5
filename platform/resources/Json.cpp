/*
 * Parses JSON text under a nesting limit and turns parser exceptions into short messages. The
 * limit is enforced inside the parser's callback, so an exception ends the parse at the first
 * container that opens too deep.
 */
#include "platform/resources/Json.h"

#include <string>

namespace Platform {

JsonTooDeep::JsonTooDeep()
    : std::runtime_error("nested deeper than " + std::to_string(MAX_JSON_DEPTH) +
                         " arrays and objects") {}

Json ParseJson(std::string_view aText) {
    // The callback sees each container as it opens, at the depth of its parent.
    const Json::parser_callback_t limitDepth = [](int aDepth, Json::parse_event_t aEvent, Json&) {
        // The outermost container opens at depth 0, so the 512th nested one opens at 511 and
        // passes, and the 513th opens at 512 and throws.
        if ((aEvent == Json::parse_event_t::object_start ||
             aEvent == Json::parse_event_t::array_start) &&
            aDepth >= MAX_JSON_DEPTH) {
            throw JsonTooDeep();
        }
        return true;
    };
    return Json::parse(aText, limitDepth);
}

std::string JsonProblem(const std::exception& aError) {
    std::string message = aError.what();
    if (auto close = message.find("] ");
        message.starts_with("[json.exception.") && close != std::string::npos) {
        // Skips the bracket and the space after it; a message without the prefix is returned
        // whole.
        message = message.substr(close + 2);
    }
    return message;
}

}  // namespace Platform
