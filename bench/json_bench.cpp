// Parse throughput of the framework's JSON text parser beside nlohmann/json and RapidJSON
// on the same bytes, and the binary form's read throughput.
#include <benchmark/benchmark.h>

#include <rapidjson/document.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/json/KorJSON.h"

namespace {

using namespace Korvel::Json;

// Builds two JSON texts in memory, each slightly over 1 MiB, and times how fast three parsers turn
// them into trees, then how fast KorJSON reads and writes its binary form. Document() makes both
// texts once and hands out references, so the parsers get identical bytes and text generation
// stays out of the timed loops. The benchmark argument picks the text, and throughput is the
// iteration count times the bytes handled in one pass.
constexpr std::size_t TARGET_SIZE = 1 << 20;

// Deterministic short names like the name lists: {"content": {"names": ["Kavo", ...]}}.
std::string MakeNamesDocument() {
    static const char* syllables[] = {"ka", "vo", "ri", "len", "do", "mi", "sa", "tor", "el", "un"};
    std::string text = R"({"content": {"names": [)";
    unsigned state = 12345;
    bool first = true;
    // The size is tested before each name, so the text overshoots the target by at most 15
    // characters before the closing brackets: a 12-letter name plus comma, space and two quotes.
    while (text.size() < TARGET_SIZE) {
        std::string name;
        const int parts = 2 + static_cast<int>(state % 3);
        for (int i = 0; i < parts; ++i) {
            // Unsigned overflow wraps, which the generator relies on. The index comes from the
            // upper bits because the low bits repeat in short cycles. From 12345 the first name
            // gets two parts, both index 6: "Sasa".
            state = state * 1103515245u + 12345u;
            name += syllables[(state >> 16) % 10];
        }
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        text += first ? "\"" : ", \"";
        text += name;
        text += '"';
        first = false;
    }
    text += "]}}";
    return text;
}

// Objects with integers, decimals, words, text with escapes and nested containers.
std::string MakeMixedDocument() {
    std::string text = "[";
    for (int i = 0; text.size() < TARGET_SIZE; ++i) {
        if (i > 0) {
            text += ", ";
        }
        // For i = 103 the score is 103.6, active is true, x is 3 and y is -5. The raw strings keep
        // the backslashes, so the parser has real escapes to decode.
        text += R"({"id": )" + std::to_string(i) + R"(, "name": "item \")" + std::to_string(i) +
                R"(\"", "score": )" + std::to_string(i % 1000) + "." + std::to_string(i % 97) +
                R"(, "active": )" + (i % 2 ? "true" : "false") +
                R"(, "tags": ["red", "blue\n", "x"], "pos": {"x": )" + std::to_string(i % 50) +
                R"(, "y": -)" + std::to_string(i % 7) + R"(, "z": [1, 2, 3]}})";
    }
    text += "]";
    return text;
}

// The first call builds both texts, whichever is asked for; any argument other than 0 gives the
// mixed one.
const std::string& Document(int aWhich) {
    static const std::string names = MakeNamesDocument();
    static const std::string mixed = MakeMixedDocument();
    return aWhich == 0 ? names : mixed;
}

void BM_KorJSON_Parse(benchmark::State& aState) {
    const std::string& text = Document(static_cast<int>(aState.range(0)));
    for (auto _ : aState) {
        // The tree is released at the end of each pass, so its teardown counts in the time.
        auto root = KorJSON::Parse(text);
        benchmark::DoNotOptimize(root.get());
    }
    aState.SetBytesProcessed(static_cast<std::int64_t>(aState.iterations() * text.size()));
}

void BM_Nlohmann_Parse(benchmark::State& aState) {
    const std::string& text = Document(static_cast<int>(aState.range(0)));
    for (auto _ : aState) {
        auto root = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(root);
    }
    aState.SetBytesProcessed(static_cast<std::int64_t>(aState.iterations() * text.size()));
}

void BM_RapidJSON_Parse(benchmark::State& aState) {
    const std::string& text = Document(static_cast<int>(aState.range(0)));
    for (auto _ : aState) {
        rapidjson::Document root;
        root.Parse(text.c_str(), text.size());
        benchmark::DoNotOptimize(root.IsObject());
    }
    aState.SetBytesProcessed(static_cast<std::int64_t>(aState.iterations() * text.size()));
}

void BM_KorJSON_BinaryRead(benchmark::State& aState) {
    std::vector<std::uint8_t> bytes;
    KorJSON::Parse(Document(static_cast<int>(aState.range(0))))->SaveToStream(bytes);
    for (auto _ : aState) {
        auto root = KorJSON::LoadFromAsStream(bytes);
        benchmark::DoNotOptimize(root.get());
    }
    // Counts binary bytes, not the source text's, so this rate is not directly comparable with the
    // text parsers' rates.
    aState.SetBytesProcessed(static_cast<std::int64_t>(aState.iterations() * bytes.size()));
}

void BM_KorJSON_BinaryWrite(benchmark::State& aState) {
    const auto root = KorJSON::Parse(Document(static_cast<int>(aState.range(0))));
    std::vector<std::uint8_t> bytes;
    for (auto _ : aState) {
        // Emptying keeps the vector's capacity, and leaves bytes.size() as the size of a single
        // write after the loop.
        bytes.clear();
        root->SaveToStream(bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    aState.SetBytesProcessed(static_cast<std::int64_t>(aState.iterations() * bytes.size()));
}

// Argument 0: the names document; 1: the mixed document.
BENCHMARK(BM_KorJSON_Parse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nlohmann_Parse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapidJSON_Parse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KorJSON_BinaryRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KorJSON_BinaryWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
