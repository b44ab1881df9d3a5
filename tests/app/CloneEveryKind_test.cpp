// Every registered component kind, cloned by `Instantiate`: each described field of the clone
// holds the original's value, a reference into the template is moved onto the clone's tree
// and a reference out of it is kept. The values are found per field: for each one the test
// tries candidates of the field's kind (read through the field's own codec, which refuses
// what does not fit) until one differs from the default.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/resources/AssetsRoot.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/PlatformTypes.h"
#include "platform/resources/ReadContext.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "support/TempFolder.h"
#include "support/GameTest.h"

namespace fs = std::filesystem;
using Platform::ComponentRegistry;
using Platform::ComponentType;
using Platform::FieldDescription;
using Platform::FieldKind;
using Platform::Json;
using Platform::SceneObject;

namespace {

// These three names are the object names of the roots and also the first segment of every path
// built from them, so `MovedOntoClone` and `MentionsTree` can tell the trees apart by prefix
// alone.
constexpr const char* SOURCE = "Source";    // the template's root
constexpr const char* OUTSIDE = "Outside";  // a tree the template refers into
constexpr const char* CLONES = "Clones";    // the holder the clone goes under

/// What reading a candidate gave: the value written back, or the codec's refusal.
struct Outcome {
    // Empty exactly when the codec refused the candidate; `problem` then holds its message, and is
    // empty otherwise.
    std::optional<Json> back;
    std::string problem;
};
using Accept = std::function<Outcome(const Json&)>;

/// "expected a value of `Ease` (Linear, InSine, ...), found ...": the names listed.
std::vector<std::string> EnumNamesIn(const std::string& aProblem) {
    std::vector<std::string> names;
    // The names sit between these two markers. The opening one is three characters long, which is
    // why the cut below starts at `open + 3`.
    const std::size_t open = aProblem.find("` (");
    const std::size_t close = aProblem.find("), found");
    // A refusal worded any other way, or an empty problem after an accepted value, yields no names
    // and so adds no candidates.
    if (open == std::string::npos || close == std::string::npos || close < open) {
        return names;
    }
    std::string list = aProblem.substr(open + 3, close - open - 3);
    // With "Linear, InSine" (14 characters) the first comma is at 6, so "Linear" is taken and `at`
    // becomes 8. No comma follows, so the rest is taken up to 14 and `at` becomes 16, which ends
    // the loop.
    for (std::size_t at = 0; at <= list.size();) {
        std::size_t comma = list.find(", ", at);
        if (comma == std::string::npos) {
            comma = list.size();
        }
        names.push_back(list.substr(at, comma - at));
        at = comma + 2;
    }
    return names;
}

/// Every resource name of the assets folder in use, the kind the field names first.
std::vector<std::string> ResourceNames(const std::string& aTypeName) {
    // Order matters, as the first matching ending wins: with ".json" in front,
    // "Idle.controller.json" would become "Idle.controller" instead of "Idle".
    static const char* const EXTENSIONS[] = {
        ".material.json", ".controller.json", ".json", ".png", ".txt", ".bytes"};
    std::vector<std::string> preferred;
    std::vector<std::string> others;
    const fs::path root = Platform::Resources::AssetsRoot() / "resources";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        // The name is relative to the resources folder and uses forward slashes on each platform,
        // for example "Kinds/Idle".
        const std::string file = fs::relative(entry.path(), root).generic_string();
        for (const char* extension : EXTENSIONS) {
            const std::string ext = extension;
            if (file.size() > ext.size() && file.ends_with(ext)) {
                const std::string name = file.substr(0, file.size() - ext.size());
                // All three comparisons must hold. "texture" prefers .png alone, while a type name
                // that is none of the three, the empty one included, prefers plain .json, .txt and
                // .bytes files and leaves the special endings for later.
                const bool wanted =
                    (aTypeName == "material") == (ext == ".material.json") &&
                    (aTypeName == "animator controller") == (ext == ".controller.json") &&
                    (aTypeName == "texture") == (ext == ".png");
                (wanted ? preferred : others).push_back(name);
                break;
            }
        }
    }
    // The other names still follow, so the preference only saves tries and never hides a resource
    // from the codec.
    preferred.insert(preferred.end(), others.begin(), others.end());
    return preferred;
}

/// Finds, for one field, a value unlike its default that the field's codec takes.
class ValueFinder {
public:
    // The two lists are copied, so they must be complete by now. They must also run in parallel,
    // because `VaryList` pairs them by index.
    ValueFinder(std::vector<std::string> aInside, std::vector<std::string> aOutside)
        : _inside(std::move(aInside)), _outside(std::move(aOutside)) {}

    /// A value unlike `aDefault` that `aAccept` takes and writes back changed, the form it
    /// writes back; nothing when no candidate fits. `aMissed` collects the places inside
    /// records and lists that kept their defaults.
    /// `aKind` is the field's kind, or nothing inside a record or a list.
    std::optional<Json> Vary(const Json& aDefault, std::optional<FieldKind> aKind,
                             const std::string& aTypeName, const Accept& aAccept,
                             std::vector<std::string>& aMissed, const std::string& aWhere) {
        // Records and lists are taken apart and varied from within; anything else is one value
        // with a flat set of candidates. An array of numbers counts as one value here, such as a
        // vector.
        if (aDefault.is_object()) {
            return VaryRecord(aDefault, aAccept, aMissed, aWhere);
        }
        if (aDefault.is_array() && !IsNumbers(aDefault)) {
            // The field's kind does not tell what a list holds, so its type name decides whether
            // the list is tried with pairs of object paths.
            const bool references = aTypeName.find("reference") != std::string::npos;
            return VaryList(aDefault, references, aAccept, aMissed, aWhere);
        }
        for (const Json& candidate : Candidates(aDefault, aKind, aTypeName, aAccept)) {
            if (auto back = Changed(aDefault, candidate, aAccept)) {
                return back;
            }
        }
        return std::nullopt;
    }

private:
    // An empty array is not taken for numbers, since nothing shows what its elements are; it goes
    // to `VaryList`, which finds out by trial.
    static bool IsNumbers(const Json& aValue) {
        if (!aValue.is_array() || aValue.empty()) {
            return false;
        }
        for (const Json& element : aValue) {
            if (!element.is_number()) {
                return false;
            }
        }
        return true;
    }

    // The comparison uses what the codec wrote back, not the candidate. A value that is accepted
    // but comes back equal to the default, for instance after being limited to a range, would
    // prove nothing about cloning and is passed over.
    static std::optional<Json> Changed(const Json& aDefault, const Json& aCandidate,
                                       const Accept& aAccept) {
        Outcome outcome = aAccept(aCandidate);
        if (outcome.back && *outcome.back != aDefault) {
            return outcome.back;
        }
        return std::nullopt;
    }

    /// Object paths for a reference: inside the template first for every other field, so
    /// both kinds of target are exercised.
    std::vector<Json> Paths() {
        // The counter lives as long as the finder, so the turn alternates across components too:
        // the first call puts inside paths in front, the second outside paths. The other list
        // follows in case the codec takes nothing from the first.
        const bool insideFirst = (_references++ % 2) == 0;
        const auto& first = insideFirst ? _inside : _outside;
        const auto& second = insideFirst ? _outside : _inside;
        std::vector<Json> paths(first.begin(), first.end());
        paths.insert(paths.end(), second.begin(), second.end());
        return paths;
    }

    // Candidates come in order of preference and `Vary` stops at the first that works. The
    // branches test the default's form first, and integers before numbers in general, because an
    // integer is a number too.
    std::vector<Json> Candidates(const Json& aDefault, std::optional<FieldKind> aKind,
                                 const std::string& aTypeName, const Accept& aAccept) {
        std::vector<Json> result;
        if (aDefault.is_boolean()) {
            result.push_back(!aDefault.get<bool>());
        } else if (aDefault.is_number_integer()) {
            const auto value = aDefault.get<long long>();
            // Several steps in both directions leave a choice when the field has limits: a default
            // of 0 gives 3, 1, -1 and 2.
            for (long long step : {3, 1, -1, 2}) {
                result.push_back(value + step);
            }
        } else if (aDefault.is_number()) {
            const double value = aDefault.get<double>();
            // A default of 1.0 gives 1.25, 0.75 and 0.5, then the two fixed values. A default of 0
            // makes the halved value 0 again, which `Changed` drops.
            for (double other : {value + 0.25, value - 0.25, value * 0.5, 0.75, 0.5}) {
                result.push_back(other);
            }
        } else if (IsNumbers(aDefault)) {
            Json shifted = aDefault;
            for (Json& number : shifted) {
                // A component of 0 becomes 0.125 and one of 1 becomes 0.625; only 0.25 would stay
                // as it is.
                number = number.get<double>() * 0.5 + 0.125;
            }
            result.push_back(shifted);
            // Shifting [0, 0, 0, 1] gives [0.125, 0.125, 0.125, 0.625], whose length is not one,
            // so a codec that insists on unit length needs another choice.
            if (aDefault.size() == 4) {
                result.push_back(Json::array({0.0, 0.6, 0.0, 0.8}));  // a unit quaternion
            }
        } else if (aKind == FieldKind::ResourceRef) {
            for (const std::string& name : ResourceNames(aTypeName)) {
                result.push_back(name);
            }
        } else if (aKind == FieldKind::ObjectRef || aKind == FieldKind::ComponentRef) {
            result = Paths();
        } else if (aDefault.is_string() || aDefault.is_null()) {
            // Free text takes the suffix at once. Otherwise "?" is sent as a probe for the
            // refusal's list of names; a codec that accepts "?" reports no problem and adds none.
            if (aDefault.is_string()) {
                result.push_back(aDefault.get<std::string>() + " copy");
            }
            // An enumeration lists its names when it refuses one.
            for (const std::string& name : EnumNamesIn(aAccept(Json("?")).problem)) {
                result.push_back(name);
            }
            for (const char* mesh : {"Box", "Capsule", "Sphere"}) {
                result.push_back(mesh);
            }
            // Without a kind, a null could stand for several things, so object paths and resource
            // names are both offered and the codec picks. A null field at the top level has its
            // kind and does not come here.
            if (!aKind && aDefault.is_null()) {  // a reference or a resource inside a record
                for (Json& path : Paths()) {
                    result.push_back(std::move(path));
                }
                for (const std::string& name : ResourceNames("")) {
                    result.push_back(name);
                }
            }
        }
        return result;
    }

    // Members are varied one after another on top of the changes already kept. With {a: 1, b: 2}
    // the trials are {a: 4, b: 2} and then {a: 4, b: 5}, so the record ends up with as many
    // changed members as its codec allows.
    std::optional<Json> VaryRecord(const Json& aDefault, const Accept& aAccept,
                                   std::vector<std::string>& aMissed, const std::string& aWhere) {
        Json current = aDefault;
        for (const auto& [key, value] : aDefault.items()) {
            const std::string name = key;
            // Wraps the record's codec so that it looks like a codec for one member: the value is
            // put into a copy of the whole record, and only that member is returned. Wrappers
            // nest, so a record inside a record is still read through the full field. It refers to
            // `current` and must not outlive this pass.
            const Accept member = [&](const Json& aValue) {
                Json trial = current;
                trial[name] = aValue;
                Outcome outcome = aAccept(trial);
                if (outcome.back) {
                    outcome.back = (*outcome.back)[name];
                }
                return outcome;
            };
            const std::string where = aWhere + "." + name;
            if (auto varied = Vary(value, std::nullopt, "", member, aMissed, where)) {
                current[name] = *varied;
            } else {
                aMissed.push_back(where);
            }
        }
        // The combined record is read once more as a whole, since it is this form the caller
        // stores. A record in which nothing changed counts as not varied.
        Outcome outcome = aAccept(current);
        if (outcome.back && *outcome.back != aDefault) {
            return outcome.back;
        }
        return std::nullopt;
    }

    std::optional<Json> VaryList(const Json& aDefault, bool aReferences, const Accept& aAccept,
                                 std::vector<std::string>& aMissed, const std::string& aWhere) {
        // A list of references gets one target inside the template and one outside.
        if (aReferences) {
            // Each pair names the same component kind in both trees. A codec that wants a
            // particular kind refuses pairs until one fits.
            for (std::size_t i = 0; i < _inside.size(); ++i) {
                const Json pair = Json::array({_inside[i], _outside[i]});
                if (auto back = Changed(aDefault, pair, aAccept)) {
                    return back;
                }
            }
        }
        // Otherwise one element, itself varied from the form a first candidate reads as.
        std::vector<Json> tries = {Json::array({Json::object()}),
                                   Json::array({1}),
                                   Json::array({0.5}),
                                   Json::array({true}),
                                   Json::array({"Box"}),
                                   Json::array({"?"}),
                                   Json::array({Json::array({0.25, 0.5})}),
                                   Json::array({Json::array({0.25, 0.5, 0.75})}),
                                   Json::array({Json::array({0.0, 0.6, 0.0, 0.8})})};
        // An element the default already has is the best guide to the list's form, so it goes in
        // front of the generic seeds.
        if (!aDefault.empty()) {
            tries.insert(tries.begin(), Json::array({aDefault[0]}));
        }
        // Resource names come last, as there may be many and each costs a read.
        for (const std::string& name : ResourceNames("")) {
            tries.push_back(Json::array({name}));
        }
        for (const Json& seed : tries) {
            Outcome seeded = aAccept(seed);
            // A seed serves only to learn how one element is written. One that is refused, or does
            // not come back as a single element, teaches nothing and is skipped, except that "?"
            // may make an enumeration list its names.
            if (!seeded.back || seeded.back->size() != 1) {
                if (seed == Json::array({"?"})) {
                    for (const std::string& name : EnumNamesIn(seeded.problem)) {
                        if (auto back = Changed(aDefault, Json::array({name}), aAccept)) {
                            return back;
                        }
                    }
                }
                continue;
            }
            // For a list of integers that starts empty, [1] reads back as the element 1, `Vary`
            // turns it into 4, and the result is [4].
            const Json element = (*seeded.back)[0];
            const Accept inList = [&](const Json& aValue) {
                Outcome outcome = aAccept(Json::array({aValue}));
                if (outcome.back) {
                    outcome.back = (*outcome.back)[0];
                }
                return outcome;
            };
            const std::string where = aWhere + "[0]";
            std::optional<Json> varied = Vary(element, std::nullopt, "", inList, aMissed, where);
            // An element that cannot be varied is used as it was read: a list holding one is still
            // unlike an empty default.
            Json list = Json::array({varied ? *varied : element});
            if (auto back = Changed(aDefault, list, aAccept)) {
                return back;
            }
        }
        return std::nullopt;
    }

    std::vector<std::string> _inside;
    std::vector<std::string> _outside;
    // Counts calls to `Paths`; its parity decides which tree goes first.
    int _references = 0;
};

/// An original reference into the template reads, on the clone, one level deeper: under
/// the holder the clone was put in.
Json MovedOntoClone(const Json& aValue) {
    if (aValue.is_string()) {
        const std::string text = aValue.get<std::string>();
        // The slash keeps a longer name from matching: "Source/Door" becomes "Clones/Source/Door",
        // while "Sourcery" stays as it is.
        if (text == SOURCE || text.starts_with(std::string(SOURCE) + "/")) {
            return std::string(CLONES) + "/" + text;
        }
        return aValue;
    }
    // Lists and records are searched to any depth, so a list with one target in each tree has only
    // the inside one rewritten.
    if (aValue.is_array() || aValue.is_object()) {
        Json result = aValue;
        for (auto& element : result) {
            element = MovedOntoClone(element);
        }
        return result;
    }
    return aValue;
}

// Uses the same prefix rule as `MovedOntoClone`, so what is counted as a moved reference is what
// that function rewrites when the root is `SOURCE`.
bool MentionsTree(const Json& aValue, const std::string& aRoot) {
    if (aValue.is_string()) {
        const std::string text = aValue.get<std::string>();
        return text == aRoot || text.starts_with(aRoot + "/");
    }
    if (aValue.is_array() || aValue.is_object()) {
        for (const auto& element : aValue) {
            if (MentionsTree(element, aRoot)) {
                return true;
            }
        }
    }
    return false;
}

// Compares the exact dynamic type, so a component of a derived kind is not mistaken for its base.
// Returns null when the object has none; the object keeps ownership.
Platform::Component* OfKind(const SceneObject& aObject, const ComponentType& aType) {
    for (const auto& component : aObject.Components()) {
        const Platform::Component& each = *component;
        if (typeid(each) == aType.description->Type()) {
            return component.get();
        }
    }
    return nullptr;
}

// Sets up the resource folder the codecs read from and keeps the map from paths to live objects.
// `Populate` must fill that map before `Read` is asked to resolve a reference. The map does not
// own the objects; the test body does.
class CloneEveryKindTest : public TestSupport::GameTest {
protected:
    /// The shipped resources, plus one of each resource kind they lack (every settings
    /// asset type, an animator controller), so every resource field can name one.
    CloneEveryKindTest() {
        // Registration comes first, because the loop below asks the registry for the asset names.
        Platform::RegisterPlatformTypes(ComponentRegistry::Instance());
        const fs::path resources = assets.Path() / "resources";
        // Works on a copy in the temporary folder, so the extra files never land among the shipped
        // resources.
        fs::copy(Platform::DiscoverAssetsRoot() / "resources", resources,
                 fs::copy_options::recursive);
        fs::create_directories(resources / "Kinds");
        for (const std::string& name : registry.AssetNames()) {
            // The stream is a temporary that closes at the end of the statement, so the file is
            // complete before anything reads it.
            std::ofstream(resources / "Kinds" / (name + ".json"))
                << Json{{"type", name}, {"fields", Json::object()}}.dump();
        }
        std::ofstream(resources / "Kinds" / "Idle.controller.json")
            << R"({"defaultState": "Idle", "states": [{"name": "Idle"}]})";
        // From here on `ResourceNames` lists the temporary folder, with the added files in it.
        Platform::Resources::SetAssetsRoot(assets.Path());
    }

    /// One child per registered kind, named after it and carrying one of it, under `aRoot`.
    void Populate(SceneObject& aRoot, std::map<std::string, SceneObject*, std::less<>>& aPaths,
                  std::vector<std::string>& aList) {
        // The root can be resolved by its bare name but is not put in `aList`, so the candidates
        // are its children only.
        aPaths[aRoot.Name()] = &aRoot;
        for (const std::string& name : registry.ComponentNames()) {
            SceneObject& child = Platform::World::Create(name, &aRoot.Transform());
            child.Attach(registry.FindComponent(name)->create());
            const std::string path = aRoot.Name() + "/" + name;
            aPaths[path] = &child;
            aList.push_back(path);
        }
    }

    /// Reads `aValue` into a fresh component of the kind and writes the field back.
    Outcome Read(const ComponentType& aType, const FieldDescription& aField, const Json& aValue,
                 Platform::Component& aInto) {
        // References are read in two steps: `read` takes the value, then `ResolveReferences` looks
        // up the paths. A refusal in either step ends up in the same catch.
        Platform::ReadContext context("clone test");
        try {
            aField.read(aType.instance(aInto), aValue, context);
            context.ResolveReferences([this](std::string_view aPath) -> SceneObject* {
                // Only the populated trees can be found. An unknown path gives null, and whether
                // that is an error is left to the context.
                auto found = paths.find(aPath);
                return found != paths.end() ? found->second : nullptr;
            });
        } catch (const Platform::ContentError& error) {
            // Only a content error counts as a refusal. Any other exception leaves the function
            // and fails the test.
            return {std::nullopt, error.Problem()};
        }
        // Written from the component itself, so the result shows what was stored and not what was
        // passed in.
        return {aField.write(aType.instance(aInto)), {}};
    }

    const ComponentRegistry& registry = ComponentRegistry::Instance();
    TestSupport::TempFolder assets;
    // `std::less<>` lets the map be searched with a `string_view` without building a string.
    std::map<std::string, SceneObject*, std::less<>> paths;
};

TEST_F(CloneEveryKindTest, EveryDescribedFieldIsCopiedAndReferencesFollowTheClone) {
    // Three separate trees: the one to clone, one for references that lead out of it, and an empty
    // holder whose name lengthens the clone's paths.
    std::unique_ptr<SceneObject> source = Platform::World::CreateTemplate(SOURCE);
    std::unique_ptr<SceneObject> outside = Platform::World::CreateTemplate(OUTSIDE);
    std::unique_ptr<SceneObject> holder = Platform::World::CreateTemplate(CLONES);
    std::vector<std::string> inside;
    std::vector<std::string> outsidePaths;
    Populate(*source, paths, inside);
    Populate(*outside, paths, outsidePaths);
    // Built after both trees are populated, as it copies the path lists.
    ValueFinder finder(inside, outsidePaths);

    // Every field of every original gets a value unlike its default; every other
    // component is switched off.
    std::vector<std::string> missed;
    int kinds = 0;
    for (const std::string& name : registry.ComponentNames()) {
        const ComponentType& type = *registry.FindComponent(name);
        Platform::Component& original = *OfKind(*paths.at(std::string(SOURCE) + "/" + name), type);
        // The first kind is enabled, the second disabled, and so on, so a clone that ignored the
        // flag would be caught either way.
        original.Enabled(kinds++ % 2 == 0);
        for (const FieldDescription& field : type.description->Fields()) {
            // The default comes from a fresh component, not from `original`, whose earlier fields
            // have already been changed.
            const std::unique_ptr<Platform::Component> fresh = type.create();
            const Json defaults = field.write(type.instance(*fresh));
            const Accept accept = [&](const Json& aValue) {
                // Each candidate gets a new component, so nothing left by an earlier one, accepted
                // or refused, can affect the outcome.
                const std::unique_ptr<Platform::Component> scratch = type.create();
                return Read(type, field, aValue, *scratch);
            };
            const std::string where = name + "." + field.name;
            std::optional<Json> value =
                finder.Vary(defaults, field.kind, field.typeName(), accept, missed, where);
            if (!value) {
                // The loop goes on after a miss, so one run reports all such fields together.
                missed.push_back(where);
                continue;
            }
            // Now the value goes into the template's own component, and its references resolve to
            // the objects the clone must deal with.
            const Outcome set = Read(type, field, *value, original);
            ASSERT_TRUE(set.back) << where << ": " << set.problem;
        }
    }
    EXPECT_TRUE(missed.empty()) << "no value unlike the default found for: "
                                << testing::PrintToString(missed);

    // Must come after all originals are set, since the clone is compared with their final values.
    SceneObject& clone = Platform::World::Instantiate(*source, &holder->Transform());

    int movedReferences = 0;
    int keptReferences = 0;
    for (const std::string& name : registry.ComponentNames()) {
        SCOPED_TRACE(name);
        const ComponentType& type = *registry.FindComponent(name);
        const SceneObject& from = *paths.at(std::string(SOURCE) + "/" + name);
        // The child is looked up in the clone's own tree by the kind's name, which `Populate` gave
        // it.
        Platform::Transform* to = clone.Transform().Find(name);
        ASSERT_NE(to, nullptr);
        Platform::Component* original = OfKind(from, type);
        Platform::Component* copy = OfKind(to->Object(), type);
        ASSERT_NE(copy, nullptr);
        // Equal values would mean nothing if both pointers led to the same component.
        EXPECT_NE(copy, original);
        EXPECT_EQ(copy->Enabled(), original->Enabled());
        for (const FieldDescription& field : type.description->Fields()) {
            const Json was = field.write(type.instance(*original));
            const Json is = field.write(type.instance(*copy));
            // A field holding "Source/X" must read "Clones/Source/X" on the clone. "Outside/X" and
            // plain values must come back the same.
            EXPECT_EQ(is, MovedOntoClone(was)) << name << "." << field.name;
            // Counts fields, not single references; a list with a target in each tree adds to both
            // counters.
            movedReferences += MentionsTree(was, SOURCE) ? 1 : 0;
            keptReferences += MentionsTree(was, OUTSIDE) ? 1 : 0;
        }
    }
    // Without these two checks the test could pass while no field held a reference of one sort or
    // the other.
    EXPECT_GT(movedReferences, 0);
    EXPECT_GT(keptReferences, 0);
}

}  // namespace
