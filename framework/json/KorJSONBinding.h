#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "framework/json/KorJSONArray.h"
#include "framework/json/KorJSONData.h"
#include "framework/json/KorJSONObject.h"
#include "framework/utils/KorEnum.h"
#include "framework/utils/KorFieldKey.h"
#include "framework/utils/KorLayerMask.h"

namespace Korvel::Json {

/// Marks a field of a record for binding: the member name it is stored under.
template <class T, class M>
using JsonFieldAttribute = Utils::KorFieldKey<T, M>;

template <class T, class M>
constexpr JsonFieldAttribute<T, M> JsonField(std::string_view aKey, M T::*aField) {
    return {aKey, aField};
}

/// A record takes part in binding by listing its marked fields in declaration order:
///
///     struct SavedData {
///         int levelNumber = 0;
///         static constexpr auto JsonFields() {
///             return std::tuple{JsonField("levelNumber", &SavedData::levelNumber)};
///         }
///     };
template <class T>
concept KorJSONRecord = requires {
    T::JsonFields();
};

namespace Detail {

template <class M>
inline constexpr bool IS_BOUND_ENUM = Utils::KorDescribedEnum<M>;

template <class M>
void WriteField(KorJSONItem& aSlot, const M& aValue) {
    if constexpr (std::is_same_v<M, std::string>) {
        aSlot.Value(aValue);
    } else if constexpr (std::is_same_v<M, bool>) {
        aSlot.AsBool(aValue);
    } else if constexpr (std::is_same_v<M, int>) {
        aSlot.AsInt(aValue);
    } else if constexpr (std::is_same_v<M, float>) {
        aSlot.AsFloat(aValue);
    } else if constexpr (std::is_same_v<M, glm::vec2>) {
        aSlot.AsVector2(aValue);
    } else if constexpr (std::is_same_v<M, glm::vec3>) {
        aSlot.AsVector3(aValue);
    } else if constexpr (std::is_same_v<M, glm::quat>) {
        aSlot.AsQuaternion(aValue);
    } else if constexpr (std::is_same_v<M, glm::vec4>) {
        aSlot.AsColor(aValue);
    } else if constexpr (IS_BOUND_ENUM<M>) {
        aSlot.Value(Utils::KorEnum<M>::Name(aValue));
    } else if constexpr (std::is_same_v<M, Utils::LayerMask>) {
        auto array = aSlot.AsArray();
        for (const auto& name : Utils::KorLayerMask::MaskToNames(aValue)) {
            array->Add(MakeItem<KorJSONData>(name));
        }
    } else if constexpr (std::is_same_v<M, std::vector<float>> ||
                         std::is_same_v<M, std::vector<int>>) {
        auto array = aSlot.AsArray();
        for (const auto element : aValue) {
            array->Add(MakeItem<KorJSONData>(element));
        }
    } else {
        static_assert(sizeof(M) == 0, "this field type has no JSON form");
    }
}

template <class M>
void ReadField(KorJSONItem& aSlot, M& aValue) {
    if constexpr (std::is_same_v<M, std::string>) {
        aValue = aSlot.Value();
    } else if constexpr (std::is_same_v<M, bool>) {
        aValue = aSlot.AsBool();
    } else if constexpr (std::is_same_v<M, int>) {
        aValue = aSlot.AsInt();
    } else if constexpr (std::is_same_v<M, float>) {
        aValue = aSlot.AsFloat();
    } else if constexpr (std::is_same_v<M, glm::vec2>) {
        aValue = aSlot.AsVector2();
    } else if constexpr (std::is_same_v<M, glm::vec3>) {
        aValue = aSlot.AsVector3();
    } else if constexpr (std::is_same_v<M, glm::quat>) {
        aValue = aSlot.AsQuaternion();
    } else if constexpr (std::is_same_v<M, glm::vec4>) {
        aValue = aSlot.AsColor();
    } else if constexpr (IS_BOUND_ENUM<M>) {
        // A name the enumeration does not have leaves the field as it was.
        if (const auto parsed = Utils::KorEnum<M>::TryParse(aSlot.Value())) {
            aValue = *parsed;
        }
    } else if constexpr (std::is_same_v<M, Utils::LayerMask>) {
        // Not an array (a scalar stored under the name): the field keeps its value.
        if (const auto array = aSlot.AsArray(); array.get() != nullptr) {
            std::vector<std::string> names;
            for (const auto& element : array->Elements()) {
                names.push_back(element->Value());
            }
            aValue = Utils::KorLayerMask::NamesToMask(names);
        }
    } else if constexpr (std::is_same_v<M, std::vector<float>> ||
                         std::is_same_v<M, std::vector<int>>) {
        if (const auto array = aSlot.AsArray(); array.get() != nullptr) {
            const auto elements = array->Elements();
            aValue.assign(elements.size(), {});
            for (std::size_t i = 0; i < elements.size(); ++i) {
                if constexpr (std::is_same_v<M, std::vector<float>>) {
                    aValue[i] = elements[i]->AsFloat();
                } else {
                    aValue[i] = elements[i]->AsInt();
                }
            }
        }
    } else {
        static_assert(sizeof(M) == 0, "this field type has no JSON form");
    }
}

/// A new object holding the record's marked fields.
template <KorJSONRecord T>
KorJSONObjectPtr SerializeRecord(const T& aObject) {
    auto data = MakeItem<KorJSONObject>();
    std::apply(
        [&](const auto&... aFields) {
            (WriteField(*data->Get(aFields.Key()), aObject.*(aFields.field)), ...);
        },
        T::JsonFields());
    return data;
}

/// Fills the record's marked fields from an object; a missing member is added to
/// `aData` with the default that was read (empty text, 0, false, an empty array).
template <KorJSONRecord T>
T& DeserializeRecord(const KorJSONItemPtr& aData, T& aObject) {
    if (aData.get() == nullptr) {
        return aObject;
    }
    std::apply(
        [&](const auto&... aFields) {
            (ReadField(*aData->Get(aFields.Key()), aObject.*(aFields.field)), ...);
        },
        T::JsonFields());
    return aObject;
}

}  // namespace Detail

}  // namespace Korvel::Json
