#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string_view>

namespace Platform {

/// The JSON document type of content files and plain records. Ordered, so members are
/// written in declaration order and read back in file order.
using Json = nlohmann::ordered_json;

/// How deep content JSON may nest arrays and objects. Real content stays far below; a
/// deeper document is refused before its tree is built, so neither the parser's tree
/// nor a reader walking it runs out of stack.
inline constexpr int MAX_JSON_DEPTH = 512;

/// Parses JSON text of content or saved records. Throws `Json::exception` for malformed
/// text and for numbers outside a double's range, and `JsonTooDeep` past
/// `MAX_JSON_DEPTH`; `JsonProblem` turns either into a message.
[[nodiscard]] Json ParseJson(std::string_view aText);

class JsonTooDeep : public std::runtime_error {
public:
    JsonTooDeep();
};

/// What is wrong with text `ParseJson` refused, without the library's "[json.exception…]"
/// prefix: "syntax error while parsing value - invalid literal; last read: 'x'",
/// "number overflow parsing '1e999'", "nested deeper than 512 arrays and objects".
[[nodiscard]] std::string JsonProblem(const std::exception& aError);

}  // namespace Platform
