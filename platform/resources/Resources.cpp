/*
 * Loads resources by name from the assets folder and keeps them in a cache. `Require` and
 * `RequireAny` check the name, look in the cache, then pick a loader and run it through `Keep`,
 * which detects cycles, names the result and stores it. Loading is re-entrant: a file that names
 * another resource comes back into `Require` through its `ReadContext`. The throwing functions
 * belong to `ResourceLoading`, and the `Resources` loaders wrap them, logging a `ContentError` and
 * returning null. The cache, the names being loaded, the added kinds and the root are shared in
 * `ResourcesState`.
 */
#include "platform/resources/Resources.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "platform/base/Diagnostics.h"
#include "platform/base/FileRead.h"
#include "platform/resources/AssetsRoot.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/ObjectReader.h"
#include "platform/resources/ResourceLoading.h"
#include "platform/resources/ResourcesState.h"
#include "platform/resources/SceneFiles.h"
#include "platform/scene/World.h"

namespace Platform {

namespace {
namespace fs = std::filesystem;

using Kind = ResourcesState::Kind;

ResourcesState& S() {
    return Current<ResourcesState>::Get();
}

// Looks at the text alone, not at the disk. Only a whole `..` segment counts, so `a..b` passes,
// while `a/../b` is refused even though it would stay inside the folder.
void CheckName(std::string_view aName) {
    const bool bad =
        aName.empty() || aName.front() == '/' || aName.back() == '/' ||
        aName.find('\\') != std::string_view::npos || aName.find('\0') != std::string_view::npos ||
        aName.find("//") != std::string_view::npos || aName == ".." || aName.starts_with("../") ||
        aName.ends_with("/..") || aName.find("/../") != std::string_view::npos;
    if (bad) {
        // Names come from content; one that leaves the resources folder is refused.
        throw ContentError("", "", "`" + std::string(aName) + "` is not a resource name");
    }
}

// The extension is appended as text, so a dot in the name survives: `v1.2` becomes `v1.2.json`.
fs::path ResourceFile(std::string_view aName, std::string_view aExtension) {
    return Resources::AssetsRoot() / "resources" / (std::string(aName) + std::string(aExtension));
}

// The same path without the root, for use in messages through `Shown`.
fs::path ResourceRelative(std::string_view aName, std::string_view aExtension) {
    return fs::path("resources") / (std::string(aName) + std::string(aExtension));
}

// The first segment must be the root's own name and the rest is searched below it: with a root
// `Tank`, `Tank/Turret` looks for `Turret`. Null means not found.
SceneObject* FindInTree(const SceneObject& aRoot, std::string_view aPath) {
    const std::size_t slash = aPath.find('/');
    if (aPath.substr(0, slash) != aRoot.Name()) {
        return nullptr;
    }
    if (slash == std::string_view::npos) {
        return const_cast<SceneObject*>(&aRoot);
    }
    Transform* found = aRoot.Transform().Find(aPath.substr(slash + 1));
    return found != nullptr ? &found->Object() : nullptr;
}

// Expects `object` to be present, which `LoadJson` tests before calling.
std::unique_ptr<Resource> ReadTemplate(const Json& aDocument, ReadContext& aContext) {
    CheckMembers(aDocument, {"object"}, "a template file", aContext);
    std::unique_ptr<SceneObject> root;
    {
        auto scope = aContext.At("object");
        root = ObjectReader(aContext, ComponentRegistry::Instance()).Read(aDocument["object"]);
    }
    // Waits until the whole tree exists, because a reference may name an object that appears later
    // in the file.
    aContext.ResolveReferences(
        [&root](std::string_view aPath) { return FindInTree(*root, aPath); });
    return std::make_unique<Template>(std::move(root));
}

// Expects `type` to be present, as `LoadJson` has tested; `fields` may be missing, and the asset
// then keeps its created values.
std::unique_ptr<Resource> ReadSettingsAsset(const Json& aDocument, ReadContext& aContext) {
    CheckMembers(aDocument, {"type", "fields"}, "a settings asset file", aContext);
    const AssetType* type = nullptr;
    {
        auto scope = aContext.At("type");
        const Json& name = aDocument["type"];
        if (!name.is_string()) {
            aContext.Fail("expected the name of a settings asset type, found " +
                          DescribeJson(name));
        }
        type = ComponentRegistry::Instance().FindAsset(name.get_ref<const std::string&>());
        if (type == nullptr) {
            aContext.Fail("unknown settings asset type `" + name.get<std::string>() + "`");
        }
    }
    std::unique_ptr<SettingsAsset> asset = type->create();
    if (auto fields = aDocument.find("fields"); fields != aDocument.end()) {
        auto scope = aContext.At("fields");
        type->description->ReadFields(type->instance(*asset), *fields, aContext);
    }
    // A settings asset has no objects, so any deferred object reference fails as dangling. The
    // call is still needed to run the deferred checks.
    aContext.ResolveReferences([](std::string_view) -> SceneObject* { return nullptr; });
    return asset;
}

// The members decide what the file is, not the kind the caller asked for. With both `object` and
// `type` the template reader is chosen, and it then refuses `type` as an unknown member.
std::unique_ptr<Resource> LoadJson(std::string_view aName) {
    const std::string shown = ResourceLoading::Shown(ResourceRelative(aName, ".json"));
    const Json document = ResourceLoading::Parse(
        ResourceLoading::ReadFile(ResourceFile(aName, ".json"), shown), shown);
    ReadContext context(shown);
    try {
        if (document.is_object() && document.contains("object")) {
            return ReadTemplate(document, context);
        }
        if (document.is_object() && document.contains("type")) {
            return ReadSettingsAsset(document, context);
        }
        context.Fail("expected an object with `object` (a template) or `type` (a settings asset)");
    } catch (const Json::exception& error) {
        // Every value is type-checked before use; this is a last line, never a crash.
        context.Fail("unreadable value: " + JsonProblem(error));
    }
}

std::unique_ptr<Resource> LoadBytes(std::string_view aName) {
    const std::string shown = ResourceLoading::Shown(ResourceRelative(aName, ".bytes"));
    return std::make_unique<TextAsset>(
        ResourceLoading::ReadFile(ResourceFile(aName, ".bytes"), shown));
}

bool FileExists(const fs::path& aFile) {
    // The overload with an error code gives false on a file system error where the other one would
    // throw.
    std::error_code error;
    return fs::is_regular_file(aFile, error);
}

/// Loads under the cycle guard, names the result, and keeps it.
Resource& Keep(std::string_view aName, const std::function<std::unique_ptr<Resource>()>& aLoad) {
    // `loading` lists the loads in progress, outermost first. If A names B and B names A, it holds
    // A and B when A is asked for again, and the message shows A, B, A.
    if (std::find(S().loading.begin(), S().loading.end(), aName) != S().loading.end()) {
        std::string chain;
        for (const std::string& name : S().loading) {
            chain += "`" + name + "` → ";
        }
        throw ContentError("", "", "circular reference: " + chain + "`" + std::string(aName) + "`");
    }
    S().loading.emplace_back(aName);
    std::unique_ptr<Resource> loaded;
    try {
        loaded = aLoad();
    } catch (...) {
        // The name has to leave the list on failure too, or a later attempt would be reported as
        // circular.
        S().loading.pop_back();
        throw;
    }
    S().loading.pop_back();
    ResourceLoading::SetName(*loaded, std::string(aName));
    // Runs with the name already set but before the resource is cached, so an exception here
    // leaves nothing in the cache.
    loaded->OnLoaded();
    // Taken before the move: only the owning pointer changes hands, and the resource stays at its
    // address.
    Resource& kept = *loaded;
    S().cache.emplace(std::string(aName), std::move(loaded));
    return kept;
}

}  // namespace

// ResourceLoading ----------------------------------------------------------------------

Resource& ResourceLoading::Require(std::string_view aName, std::type_index aKind) {
    CheckName(aName);
    // The cache is keyed by name alone, so a hit is returned whatever kind was asked for.
    if (auto it = S().cache.find(aName); it != S().cache.end()) {
        return *it->second;
    }
    if (aKind == typeid(TextAsset)) {
        return Keep(aName, [aName] { return LoadBytes(aName); });
    }
    // Both kinds share one loader because the document itself tells them apart. The comparison is
    // exact, so a type derived from `SettingsAsset` does not match here.
    if (aKind == typeid(Template) || aKind == typeid(SettingsAsset)) {
        return Keep(aName, [aName] { return LoadJson(aName); });
    }
    auto kind = S().kinds.find(aKind);
    if (kind == S().kinds.end()) {
        throw ContentError("", "",
                           "no loader for the kind of resource `" + std::string(aName) + "`");
    }
    // Refers into the table of kinds, so the entry must stay in place until the load is over.
    const Kind& added = kind->second;
    return Keep(aName, [&added, aName] {
        const fs::path relative = ResourceRelative(aName, added.extension);
        return added.load(std::string(aName), Resources::AssetsRoot() / relative, Shown(relative));
    });
}

Resource& ResourceLoading::RequireAny(std::string_view aName) {
    CheckName(aName);
    if (auto it = S().cache.find(aName); it != S().cache.end()) {
        return *it->second;
    }
    // The order settles which file wins when several share a name: `.json` hides `.bytes`, and
    // both hide the added kinds.
    if (FileExists(ResourceFile(aName, ".json"))) {
        // `Template` only selects the JSON loader; the result may equally be a settings asset.
        return Require(aName, typeid(Template));
    }
    if (FileExists(ResourceFile(aName, ".bytes"))) {
        return Require(aName, typeid(TextAsset));
    }
    for (const auto& [type, kind] : S().kinds) {
        if (FileExists(ResourceFile(aName, kind.extension))) {
            return Require(aName, type);
        }
    }
    throw ContentError(
        Shown(ResourceRelative(aName, ".json")), "",
        "the file does not exist (nor a .bytes or other resource file of that name)");
}

std::string ResourceLoading::ReadFile(const fs::path& aFile, const std::string& aShown) {
    FileRead read = ReadWholeFile(aFile, MAX_FILE_BYTES);
    if (!read.Ok()) {
        throw ContentError(aShown, "", read.problem);
    }
    // A member of a local is not moved on return by itself; without the move, up to 16 MiB would
    // be copied.
    return std::move(read.bytes);
}

Json ResourceLoading::Parse(const std::string& aText, const std::string& aShown) {
    try {
        return ParseJson(aText);
    } catch (const Json::parse_error& error) {
        throw ContentError(aShown, "", "malformed JSON: " + JsonProblem(error));
    } catch (const Json::exception& error) {
        // A number outside a double's range, for one.
        throw ContentError(aShown, "", JsonProblem(error));
    } catch (const JsonTooDeep& error) {
        throw ContentError(aShown, "", error.what());
    }
}

std::string ResourceLoading::Shown(const fs::path& aRelative) {
    fs::path root = Resources::AssetsRoot().lexically_normal();
    // A root written with a trailing slash has an empty last part: `game/assets/` is cut to
    // `game/assets`, whose last part `assets` then starts the shown path.
    if (root.filename().empty()) {
        root = root.parent_path();
    }
    return (root.filename() / aRelative).generic_string();
}

void ResourceLoading::SetName(Resource& aResource, std::string aName) {
    aResource._resourceName = std::move(aName);
}

// Resources ----------------------------------------------------------------------------

Resource* Resources::LoadKind(std::string_view aName, std::type_index aKind) {
    try {
        return &ResourceLoading::Require(aName, aKind);
    } catch (const ContentError& error) {
        Diagnostics::Error(error.what());
        return nullptr;
    }
}

Resource* Resources::Load(std::string_view aName) {
    try {
        return &ResourceLoading::RequireAny(aName);
    } catch (const ContentError& error) {
        Diagnostics::Error(error.what());
        return nullptr;
    }
}

void Resources::ReportWrongKind(std::string_view aName, const Resource& aLoaded,
                                const std::string& aWanted) {
    Diagnostics::Error("resource `" + std::string(aName) + "` is a " + aLoaded.KindName() +
                       ", not a " + aWanted);
}

SceneObject* Resources::Instantiate(std::string_view aTemplateName, Transform* aParent) {
    Template* found = Load<Template>(aTemplateName);
    // Null tells the caller that there was no template to copy.
    if (found == nullptr) {
        return nullptr;
    }
    return &World::Instantiate(found->Root(), aParent);
}

void Resources::RegisterKind(std::type_index aKind, std::string aExtension, Loader aLoader) {
    // Registering a kind again replaces its extension and loader, but resources already cached
    // stay as they are.
    S().kinds[aKind] = Kind{std::move(aExtension), std::move(aLoader)};
}

fs::path Resources::AssetsRoot() {
    // Found without a runtime too: a run may read a file of the assets (a recording) to
    // decide how to make its runtime.
    ResourcesState* state = Current<ResourcesState>::Find();
    if (state == nullptr) {
        // Without a state there is nowhere to keep the result, so each such call searches again;
        // with one, the first result is stored.
        return DiscoverAssetsRoot();
    }
    if (!state->root) {
        state->root = DiscoverAssetsRoot();
    }
    return *state->root;
}

void Resources::SetAssetsRoot(fs::path aRoot) {
    // Cached resources came from the old root. Clearing destroys them, so pointers and references
    // handed out earlier must not be used afterwards. The registered kinds remain.
    S().cache.clear();
    S().root = std::move(aRoot);
}

bool Resources::IsLoaded(std::string_view aName) {
    return S().cache.find(aName) != S().cache.end();
}

// Tells whether a file is there without reading it, so true does not promise that loading will
// succeed. A malformed name gives false instead of an exception.
bool Resources::Exists(std::string_view aName) {
    if (IsLoaded(aName)) {
        return true;
    }
    try {
        CheckName(aName);
    } catch (const ContentError&) {
        return false;
    }
    if (FileExists(ResourceFile(aName, ".json")) || FileExists(ResourceFile(aName, ".bytes"))) {
        return true;
    }
    // Has to cover the same extensions as `RequireAny`, or the two would disagree about a name.
    for (const auto& [type, kind] : S().kinds) {
        if (FileExists(ResourceFile(aName, kind.extension))) {
            return true;
        }
    }
    return false;
}

ResourcesState::ResourcesState() {
    SceneFiles::Install();
}

ResourcesState::~ResourcesState() = default;

void ResourcesState::DropCache() {
    // Destroys the cached resources as `SetAssetsRoot` does, but keeps the root.
    cache.clear();
}

// Resource types -----------------------------------------------------------------------

std::string SettingsAsset::KindName() const {
    // `typeid(*this)` gives the most derived type, so each registered asset type reports its own
    // name; an unregistered one gets the general wording.
    if (const AssetType* type = ComponentRegistry::Instance().FindAsset(typeid(*this))) {
        return type->Name();
    }
    return "settings asset";
}

Template::Template(std::unique_ptr<SceneObject> aRoot) : _root(std::move(aRoot)) {}
// Defined here because deleting the root needs the full `SceneObject` type, which the header only
// declares.
Template::~Template() = default;

}  // namespace Platform
