// Any text: Parse either gives a tree or fails with one of its two messages; the
// step-by-step reading gives the same outcome; a tree survives writing and reading its
// binary form unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "framework/json/KorJSON.h"
#include "framework/json/KorJSONParser.h"

using namespace Korvel::Json;

namespace {

// A generated key is a random GUID text (36 characters with dashes at fixed places), so
// two readings agree on it only in its shape.
bool IsGuidShaped(std::string_view aName) {
    if (aName.size() != 36) {
        return false;
    }
    for (std::size_t dash : {8u, 13u, 18u, 23u}) {
        if (aName[dash] != '-') {
            return false;
        }
    }
    return true;
}

bool SameTree(const KorJSONItem& aLeft, const KorJSONItem& aRight) {
    if (aLeft.Kind() != aRight.Kind() || aLeft.RawValue() != aRight.RawValue() ||
        aLeft.NumChildren() != aRight.NumChildren()) {
        return false;
    }
    if (aLeft.Kind() == KorJSONKind::Object) {
        const auto left = static_cast<const KorJSONObject&>(aLeft).Members();
        const auto right = static_cast<const KorJSONObject&>(aRight).Members();
        for (std::size_t i = 0; i < left.size(); ++i) {
            const bool generated = IsGuidShaped(left[i].name) && IsGuidShaped(right[i].name);
            if ((!generated && left[i].name != right[i].name) ||
                !SameTree(*left[i].item, *right[i].item)) {
                return false;
            }
        }
    } else if (aLeft.Kind() == KorJSONKind::Array) {
        const auto left = static_cast<const KorJSONArray&>(aLeft).Elements();
        const auto right = static_cast<const KorJSONArray&>(aRight).Elements();
        for (std::size_t i = 0; i < left.size(); ++i) {
            if (!SameTree(*left[i], *right[i])) {
                return false;
            }
        }
    }
    return true;
}

// The tree, or none with the error message in `aError`.
KorJSONItemPtr Read(KorJSONItemPtr (*aParse)(std::string_view), std::string_view aText,
                    std::string& aError) {
    try {
        return aParse(aText);
    } catch (const KorJSONException& error) {
        aError = error.what();
        return nullptr;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
    const std::string_view text(reinterpret_cast<const char*>(aData), aSize);
    std::string error;
    std::string stepError;
    const KorJSONItemPtr root = Read(Detail::ParseText, text, error);
    const KorJSONItemPtr stepRoot = Read(Detail::ParseTextStepByStep, text, stepError);
    if (error != stepError || (root.get() == nullptr) != (stepRoot.get() == nullptr) ||
        (root.get() != nullptr && !SameTree(*root, *stepRoot))) {
        std::abort();
    }
    if (!error.empty()) {
        if (error != "KorJSON Parse: To many closing brackets." &&
            error != "KorJSON Parse: Quotation marks seems to be missed up.") {
            std::abort();
        }
        return 0;
    }
    if (root.get() == nullptr) {
        return 0;
    }
    const std::string compact = root->ToString();
    (void)root->Export();
    std::vector<std::uint8_t> bytes;
    root->SaveToStream(bytes);
    const auto back = KorJSON::LoadFromAsStream(bytes);
    if (back.get() == nullptr || back->ToString() != compact) {
        std::abort();
    }
    return 0;
}
