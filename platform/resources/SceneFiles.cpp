/*
 * Turns a scene name into a builder that fills a `Scene` with the objects of its JSON file.
 * `Provide` calls `Read` up front and keeps the finished roots in shared state, so a bad file
 * gives an empty builder before any scene is touched, and the first build only moves the roots
 * over. `Read` checks the name, parses the text and binds references, signalling bad content by
 * `ContentError`, which `Provide` reports and `Check` returns as a failure.
 */
#include "platform/resources/SceneFiles.h"

#include "platform/base/Diagnostics.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/ObjectReader.h"
#include "platform/resources/ReadContext.h"
#include "platform/resources/ResourceLoading.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneInternals.h"

namespace Platform {

namespace {
namespace fs = std::filesystem;

using Roots = std::vector<std::unique_ptr<SceneObject>>;

fs::path Relative(std::string_view aSceneName) {
    // The extension is appended as text, so a dot in the name survives: `Level.1` gives
    // `scenes/Level.1.json`.
    return fs::path("scenes") / (std::string(aSceneName) + ".json");
}

// For `Level/Door/Handle` the slash is at 5: the root named `Level` is looked up and its transform
// searches for `Door/Handle`. The first root with a matching name decides the result, even when a
// later one shares the name. Null means nothing matched.
SceneObject* FindInRoots(const Roots& aRoots, std::string_view aPath) {
    const std::size_t slash = aPath.find('/');
    const std::string_view rootName = aPath.substr(0, slash);
    for (const auto& root : aRoots) {
        if (root->Name() != rootName) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return root.get();
        }
        Transform* found = root->Transform().Find(aPath.substr(slash + 1));
        return found != nullptr ? &found->Object() : nullptr;
    }
    return nullptr;
}

// A document without `objects` gives an empty list, which is a valid empty scene.
Roots ReadDocument(const Json& aDocument, ReadContext& aContext) {
    CheckMembers(aDocument, {"objects"}, "a scene file", aContext);
    Roots roots;
    if (auto objects = aDocument.find("objects"); objects != aDocument.end()) {
        auto scope = aContext.At("objects");
        if (!objects->is_array()) {
            aContext.Fail("expected an array of objects, found " + DescribeJson(*objects));
        }
        ObjectReader reader(aContext, ComponentRegistry::Instance());
        roots.reserve(objects->size());
        for (std::size_t i = 0; i < objects->size(); ++i) {
            auto at = aContext.At(i);
            roots.push_back(reader.Read((*objects)[i]));
        }
    }
    // Binding waits until every root has been read, so an object may refer to one that comes later
    // in the array.
    aContext.ResolveReferences(
        [&roots](std::string_view aPath) { return FindInRoots(roots, aPath); });
    return roots;
}

void MoveInto(Roots& aRoots, Scene& aScene) {
    for (auto& root : aRoots) {
        // The owner is set through `root` before the next line moves it away and leaves it null.
        SceneInternals::OwnerScene(*root) = &aScene;
        SceneInternals::Roots(aScene).push_back(std::move(root));
    }
    aRoots.clear();
}

}  // namespace

fs::path SceneFiles::PathOf(std::string_view aSceneName) {
    return Resources::AssetsRoot() / Relative(aSceneName);
}

// The length 3 makes the NUL character part of the refused set; without it the view would end
// before the NUL. Only the whole names `.` and `..` are refused, so `a..b` passes.
bool SceneFiles::IsSceneName(std::string_view aSceneName) {
    return !aSceneName.empty() && aSceneName != "." && aSceneName != ".." &&
           aSceneName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool SceneFiles::Exists(std::string_view aSceneName) {
    // Taking an error code keeps the query from throwing. A failure other than "not found" counts
    // as existing, so the later read reports it.
    std::error_code error;
    // Whatever is there, a directory or a broken link too: reading it says what is wrong.
    return IsSceneName(aSceneName) &&
           fs::symlink_status(PathOf(aSceneName), error).type() != fs::file_type::not_found;
}

std::vector<std::unique_ptr<SceneObject>> SceneFiles::Read(std::string_view aSceneName) {
    if (!IsSceneName(aSceneName)) {
        throw ContentError("", "", NotASceneName(aSceneName));
    }
    const std::string shown = ResourceLoading::Shown(Relative(aSceneName));
    const std::string text = ResourceLoading::ReadFile(PathOf(aSceneName), shown);
    const Json document = ResourceLoading::Parse(text, shown);
    ReadContext context(shown);
    try {
        return ReadDocument(document, context);
    } catch (const Json::exception& error) {
        context.Fail("unreadable value: " + JsonProblem(error));
    }
}

std::string SceneFiles::NotASceneName(std::string_view aSceneName) {
    return "`" + std::string(aSceneName) +
           "` is not a scene name (the name of a file in scenes/ without `.json`; no `/`)";
}

Result<void> SceneFiles::Check(std::string_view aSceneName) {
    try {
        (void)Read(aSceneName);
    } catch (const ContentError& error) {
        return Failure{error.what()};
    }
    return {};
}

SceneBuilder SceneFiles::Provide(std::string_view aSceneName) {
    if (!Exists(aSceneName)) {
        return {};
    }
    struct Staged {
        Roots roots;
        bool used = false;
    };
    // Copies of the builder share one set of roots and one `used` flag, so whichever runs first
    // takes the objects.
    auto staged = std::make_shared<Staged>();
    try {
        staged->roots = Read(aSceneName);
    } catch (const ContentError& error) {
        Diagnostics::Error(error.what());
        return {};
    }
    // The name is copied because the builder can outlive the characters behind the view.
    return [staged, name = std::string(aSceneName)](Scene& aScene) {
        if (staged->used) {
            // A second build from the same builder reads the file again.
            try {
                staged->roots = Read(name);
            } catch (const ContentError& error) {
                Diagnostics::Error(error.what());
                // The scene gets no objects from this build; `used` stays true, so the next build
                // tries the file again.
                return;
            }
        }
        staged->used = true;
        MoveInto(staged->roots, aScene);
    };
}

void SceneFiles::Install() {
    SceneManager::SetSceneProvider(&SceneFiles::Provide);
}

}  // namespace Platform
