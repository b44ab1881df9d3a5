#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/json/KorJSONArray.h"
#include "framework/json/KorJSONBinding.h"
#include "framework/json/KorJSONData.h"
#include "framework/json/KorJSONException.h"
#include "framework/json/KorJSONFactory.h"
#include "framework/json/KorJSONItem.h"
#include "framework/json/KorJSONObject.h"

namespace Platform {
class TypeDescription;
}

namespace Korvel::Json {

/// Entry points of the document model.
class KorJSON {
public:
    /// Text to tree. Quotes delimit text (with \b \f \n \r \t \uXXXX escapes); outside
    /// quotes only brackets, ":", ",", digits and backslash-skips count. No item for empty
    /// text or text without a container. Fails only on too many closing brackets and on
    /// an unclosed quote.
    [[nodiscard]] static KorJSONItemPtr Parse(std::string_view aJSON);

    /// A new object holding the record's marked fields (see `KorJSONRecord`).
    template <KorJSONRecord T>
    [[nodiscard]] static KorJSONObjectPtr Serialize(const T& aObject) {
        return Detail::SerializeRecord(aObject);
    }
    /// Fills the record's marked fields from an object item and returns the record; a
    /// missing member is added to `aData` holding the default that was read.
    template <KorJSONRecord T>
    static T& Deserialize(const KorJSONItemPtr& aData, T& aObject) {
        return Detail::DeserializeRecord(aData, aObject);
    }

    /// Text of a text asset (its bytes) parsed.
    [[nodiscard]] static KorJSONItemPtr LoadFromAsText(std::string_view aAsset) {
        return Parse(aAsset);
    }
    /// Text of the named text asset parsed; no item (and a warning) when it is missing.
    [[nodiscard]] static KorJSONItemPtr LoadFromResourcesAsText(std::string_view aFileName);
    [[nodiscard]] static KorJSONItemPtr LoadFromFileAsText(const std::string& aFileName);
    /// One item of the binary form from the bytes of a text asset.
    [[nodiscard]] static KorJSONItemPtr LoadFromAsStream(std::span<const std::uint8_t> aAsset);
    /// Binary form from the bytes of the named text asset ("Tovrik/NameLists/names"); no item
    /// (and a warning) when it is missing.
    [[nodiscard]] static KorJSONItemPtr LoadFromResourcesAsStream(std::string_view aFileName);
    [[nodiscard]] static KorJSONItemPtr LoadFromFileAsStream(const std::string& aFileName);

    /// The description of the component or settings-asset type of that name; none when
    /// no such type is registered.
    [[nodiscard]] static const Platform::TypeDescription* GetType(std::string_view aTypeName);
};

}  // namespace Korvel::Json
