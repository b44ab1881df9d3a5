// Any text: Parse either gives a tree or fails with one of its two messages; a tree
// survives writing and reading its binary form unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "framework/json/KorJSON.h"

using namespace Korvel::Json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
    const std::string_view text(reinterpret_cast<const char*>(aData), aSize);
    KorJSONItemPtr root;
    try {
        root = KorJSON::Parse(text);
    } catch (const KorJSONException& error) {
        if (std::strcmp(error.what(), "KorJSON Parse: To many closing brackets.") != 0 &&
            std::strcmp(error.what(), "KorJSON Parse: Quotation marks seems to be missed up.") !=
                0) {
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
