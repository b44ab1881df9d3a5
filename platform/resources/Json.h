#pragma once

#include <nlohmann/json.hpp>

namespace Platform {

/// The JSON document type of content files and plain records. Ordered, so members are
/// written in declaration order and read back in file order.
using Json = nlohmann::ordered_json;

}  // namespace Platform
