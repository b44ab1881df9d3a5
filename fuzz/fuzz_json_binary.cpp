// Any bytes: the binary reader either gives a tree or fails with a KorJSONException; it
// never reads out of bounds. A tree read once writes and reads back to the same text.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "framework/json/KorJSON.h"

using namespace Korvel::Json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
    KorJSONItemPtr root;
    try {
        root = KorJSON::LoadFromAsStream(std::span<const std::uint8_t>(aData, aSize));
    } catch (const KorJSONException&) {
        return 0;
    }
    if (root.get() == nullptr) {
        std::abort();  // a successful read always gives an item
    }
    const std::string compact = root->ToString();
    std::vector<std::uint8_t> bytes;
    root->SaveToStream(bytes);
    const auto back = KorJSON::LoadFromAsStream(bytes);
    if (back.get() == nullptr || back->ToString() != compact) {
        std::abort();
    }
    (void)KorJSONItem::LoadFromBase64(root->SaveToBase64());
    return 0;
}
