#pragma once

#include <string>
#include <string_view>

#include "platform/base/Result.h"
#include "platform/resources/TypeBuilder.h"

namespace Platform {

/// JSON text of plain records (the saved progress): compact, one member per described
/// field in declaration order (`{"levelNumber":3}`). Reading sets the members present
/// and leaves the others; members the record does not have are skipped.
class RecordJson {
public:
    template <Described T>
    [[nodiscard]] static std::string ToJson(const T& aRecord) {
        return Dump(DescriptionOf<T>().WriteFields(&aRecord));
    }

    /// Reads `aText` into `aRecord`; fails when the text is not a JSON object or a member
    /// has the wrong type (the record is then unchanged).
    template <Described T>
    static Result<void> FromJson(std::string_view aText, T& aRecord) {
        T copy = aRecord;
        Result<void> read = Read(aText, DescriptionOf<T>(), &copy);
        if (read) {
            aRecord = std::move(copy);
        }
        return read;
    }

private:
    static std::string Dump(const Json& aValue);
    static Result<void> Read(std::string_view aText, const TypeDescription& aDescription,
                             void* aInstance);
};

}  // namespace Platform
