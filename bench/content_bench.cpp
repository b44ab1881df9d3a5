// Loading a large scene file, and saving changed keys of the store.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/app/Runtime.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SceneFiles.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Store.h"

namespace {
namespace fs = std::filesystem;

/// A level piece with the usual mix of authored values.
class Piece : public Platform::Component {
public:
    float speed = 1.0f;
    int count = 0;
    std::string label;
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    Platform::Ref<Platform::SceneObject> next;
    // WriteScene spells this type name and these field keys out in its JSON, so a rename here has
    // to be made there too.
    static void Describe(Platform::TypeBuilder<Piece>& aType) {
        aType.Name("BenchPiece")
            .Field("speed", &Piece::speed)
            .Field("count", &Piece::count)
            .Field("label", &Piece::label)
            .Field("axis", &Piece::axis)
            .Field("next", &Piece::next);
    }
};

// Puts the process id in the folder name, so two benches running at once do not share files.
// Leftovers under the same name are deleted first, which gives the caller an empty folder. The
// caller removes it when done.
fs::path TempFolder(const char* aWhat) {
    const fs::path folder = fs::temp_directory_path() / ("korvel-bench-" + std::string(aWhat) +
                                                         "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

/// 200 roots with 9 children each (2,000 objects), every one with a transform and a piece
/// that refers to the next sibling.
void WriteScene(const fs::path& aFile) {
    std::string text = "{\"objects\":[";
    for (int root = 0; root < 200; ++root) {
        // The comma goes before every element but the first, since JSON allows none after the
        // last.
        text += root > 0 ? "," : "";
        text += "{\"name\":\"Group" + std::to_string(root) + "\",\"transform\":{\"position\":[" +
                std::to_string(root) + ",0,0]},\"children\":[";
        for (int child = 0; child < 9; ++child) {
            // Piece names repeat in every group, so the reference is written as a path from the
            // root. The index wraps: in Group3, Piece8 refers to Group3/Piece0, because (8 + 1) %
            // 9 is 0.
            const std::string group = "Group" + std::to_string(root);
            text += child > 0 ? "," : "";
            text +=
                "{\"name\":\"Piece" + std::to_string(child) +
                "\",\"tag\":\"Crystal\",\"layer\":\"Curve\"," + "\"transform\":{\"position\":[0," +
                std::to_string(child) + ",0],\"rotation\":[0,45,0]}," +
                "\"components\":[{\"type\":\"BenchPiece\",\"fields\":{\"speed\":2.5,\"count\":" +
                std::to_string(child) + ",\"label\":\"piece\",\"axis\":[1,0,0],\"next\":\"" +
                group + "/Piece" + std::to_string((child + 1) % 9) + "\"}}]}";
        }
        text += "]}";
    }
    text += "]}";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the caller goes on to load it.
    std::ofstream(aFile) << text;
}

// Arg 0 times reading the file alone and Arg 1 times a whole scene load, so the gap between the
// two is the cost of building and activating the objects.
void BM_LoadSceneFile2000Objects(benchmark::State& aState) {
    Platform::ResetRuntime();
    // Registered after the reset and before any read, because the scene file names this component
    // type.
    Platform::ComponentRegistry::Instance().AddComponent<Piece>();
    const fs::path root = TempFolder("scene");
    fs::create_directories(root / "scenes");
    WriteScene(root / "scenes" / "Big.json");
    Platform::Resources::SetAssetsRoot(root);
    const bool activate = aState.range(0) != 0;
    for (auto _ : aState) {
        if (activate) {
            // Read, build, place in a scene and bring alive (the previous copy is unloaded).
            benchmark::DoNotOptimize(Platform::SceneManager::LoadScene("Big"));
        } else {
            benchmark::DoNotOptimize(Platform::SceneFiles::Read("Big"));
        }
    }
    // 200 roots plus 200 * 9 children; change it together with the loop bounds in WriteScene.
    aState.SetItemsProcessed(aState.iterations() * 2000);
    Platform::ResetRuntime();
    fs::remove_all(root);
}
BENCHMARK(BM_LoadSceneFile2000Objects)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StoreSave10ChangedKeys(benchmark::State& aState) {
    Platform::ResetRuntime();
    const fs::path folder = TempFolder("store");
    if (const Platform::Result<void> opened = Platform::Store::Open(folder); !opened) {
        aState.SkipWithError(opened.Error().c_str());
        return;
    }
    for (int key = 0; key < 100; ++key) {
        Platform::Store::SetInt("key" + std::to_string(key), key);
    }
    // Writes the first 100 keys outside the timed loop, so that the first timed save has just the
    // ten changed keys to deal with.
    Platform::Store::Save();
    int round = 0;
    for (auto _ : aState) {
        // A new number each round makes every SetInt a real change; setting a value the key
        // already holds would leave nothing to measure.
        ++round;
        for (int key = 0; key < 10; ++key) {
            // Spreads the ten keys over the store: key0, key7 and so on up to key63, all among the
            // 100 made above.
            Platform::Store::SetInt("key" + std::to_string(key * 7), round);
        }
        Platform::Store::Save();
    }
    // The runtime is reset before the folder its store was opened on is deleted.
    Platform::ResetRuntime();
    fs::remove_all(folder);
}
BENCHMARK(BM_StoreSave10ChangedKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
