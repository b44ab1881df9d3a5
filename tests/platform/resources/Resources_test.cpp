/*
 * Checks how named resources are loaded, shared, copied and described. Most tests load from the
 * test content folder through Resources and inspect the returned objects, the reports collected by
 * the fixture, or the field descriptions in ComponentRegistry. The last part adds a resource kind
 * with its own loader and uses it both by name and from a described field. Loaded resources are
 * shared state, which the fixture resets before each test by setting the assets folder.
 */
#include "platform/resources/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "ContentFixture.h"
#include "platform/resources/ContentError.h"
#include "platform/scene/World.h"

using namespace Platform;
using namespace ContentTest;

namespace {

class ResourcesTest : public ContentFixture {};

TEST_F(ResourcesTest, SettingsAssetReadsRecordsListsAndTheAssetsItNames) {
    Tuning* tuning = Resources::Load<Tuning>("Data/Tuning");
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->ResourceName(), "Data/Tuning");
    EXPECT_TRUE(tuning->isHideUI);
    ASSERT_EQ(tuning->_steps.size(), 2u);
    EXPECT_EQ(tuning->_steps[1].mode, Mode::Wobble);
    EXPECT_EQ(tuning->_steps[1].priority, 1);

    Palette* red = Resources::Load<Palette>("Data/Red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(tuning->palette, red);  // one asset, shared
    ASSERT_EQ(tuning->palettes.size(), 2u);
    EXPECT_EQ(tuning->palettes[0], red);
    // Colour bytes are scaled by 255, so an alpha byte of 128 becomes 128/255 and not exactly one
    // half.
    EXPECT_EQ(red->fluidColor, glm::vec4(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
    EXPECT_EQ(tuning->palettes[1]->fluidColor, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(tuning->palettes[1]->gemSpriteName, "gem_blue");
    EXPECT_EQ(tuning->KindName(), "Tuning");
}

TEST_F(ResourcesTest, LoadedOnceAndKeptUntilTheAssetsFolderIsSetAgain) {
    Tuning* first = Resources::Load<Tuning>("Data/Tuning");
    first->isHideUI = false;  // the lobby changes assets at run time
    EXPECT_EQ(Resources::Load<Tuning>("Data/Tuning"), first);
    EXPECT_FALSE(Resources::Load<Tuning>("Data/Tuning")->isHideUI);
    // Nobody asked for Data/Red in this test; it was loaded because Data/Tuning names it.
    EXPECT_TRUE(Resources::IsLoaded("Data/Red"));
    // Setting the folder drops the loaded resources even when it is the same folder, so the next
    // load reads the file again and the change made above is gone.
    Resources::SetAssetsRoot(KORVEL_TEST_CONTENT);
    EXPECT_FALSE(Resources::IsLoaded("Data/Tuning"));
    EXPECT_TRUE(Resources::Load<Tuning>("Data/Tuning")->isHideUI);
}

TEST_F(ResourcesTest, TextAssetKeepsEveryByte) {
    TextAsset* text = Resources::Load<TextAsset>("Pieces/Greeting");
    ASSERT_NE(text, nullptr);
    // The length is given because the text holds a zero byte, where a plain C string would end
    // after 5 characters: 5 + 1 + 5 + 1 + 1 = 13.
    EXPECT_EQ(text->Bytes(), std::string_view("Hello\0bytes\n\xff", 13));
    // Loading without a type gives the same object as the typed load.
    EXPECT_EQ(Resources::Load("Pieces/Greeting"), text);
}

TEST_F(ResourcesTest, InstantiatingATemplateTwiceGivesIndependentCopies) {
    SceneObject* first = Resources::Instantiate("Pieces/Crystal");
    // The second copy is placed under a parent, the first becomes a root; both must work alike.
    SceneObject* second =
        Resources::Instantiate("Pieces/Crystal", &world.Create("Holder").Transform());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_EQ(second->Parent()->Name(), "Holder");

    Spinner* one = first->Get<Spinner>();
    Spinner* two = second->Get<Spinner>();
    one->speed = 42.0f;
    EXPECT_EQ(two->speed, 2.0f);
    EXPECT_EQ(one->partner->Object().Parent(), first);  // each copy refers to its own shard
    EXPECT_EQ(two->partner->Object().Parent(), second);
    // Destroying the first copy must leave the second one's reference intact, which it would not
    // if both pointed at the same shard.
    World::DestroyImmediate(*first);
    EXPECT_NE(second->Get<Spinner>()->partner.Get(), nullptr);

    // The template itself never comes alive and stays as authored.
    const Template* crystal = Resources::Load<Template>("Pieces/Crystal");
    EXPECT_FALSE(crystal->Root().ActiveInHierarchy());
    EXPECT_EQ(crystal->Root().Get<Spinner>()->speed, 2.0f);
}

// Both loads find the file but ask for another type. The report names the type found and the one
// wanted: a settings asset by its type name, a template by the plain word.
TEST_F(ResourcesTest, WrongKindIsReportedAndGivesNull) {
    EXPECT_EQ(Resources::Load<Palette>("Data/Tuning"), nullptr);
    EXPECT_EQ(Resources::Load<Template>("Data/Tuning"), nullptr);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], "resource `Data/Tuning` is a Tuning, not a Palette");
    EXPECT_EQ(reports[1], "resource `Data/Tuning` is a Tuning, not a template");
}

TEST_F(ResourcesTest, RegistryDescribesFieldsWithDefaultsInDeclarationOrder) {
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    const ComponentType* fast = registry.FindComponent("FastSpinner");
    ASSERT_NE(fast, nullptr);
    const auto& fields = fast->description->Fields();
    // 17 fields of Spinner and one of FastSpinner. The indices below follow the order of the calls
    // in Spinner::Describe, so a field added there shifts them.
    ASSERT_EQ(fields.size(), 18u);
    EXPECT_EQ(fields.front().name, "flag");  // the base's fields first
    EXPECT_EQ(fields.back().name, "boost");
    EXPECT_EQ(fields[8].kind, FieldKind::Colour);
    EXPECT_EQ(fields[11].typeName(), "list of Step");
    EXPECT_EQ(fields[13].typeName(), "reference to Spinner");
    EXPECT_EQ(fields[14].typeName(), "Tuning");
    EXPECT_EQ(fields[15].typeName(), "template");
    EXPECT_EQ(fields[15].kind, FieldKind::ResourceRef);

    const Json defaults = registry.Defaults("FastSpinner");
    EXPECT_EQ(defaults["count"], 3);
    EXPECT_EQ(defaults["label"], "spin");
    EXPECT_EQ(defaults["mode"], "Idle");
    EXPECT_TRUE(defaults["target"].is_null());
    EXPECT_EQ(defaults["boost"], 2.0);
    // The defaults keep the order of description; sorted by name, "axis" would come first.
    EXPECT_EQ(defaults.begin().key(), "flag");
    // An unknown type gives a null value instead of an error.
    EXPECT_TRUE(registry.Defaults("Nothing").is_null());
}

}  // namespace

namespace {

/// A kind another module could add (meshes, curves): its own extension and loader.
class Points final : public Platform::Resource {
public:
    static constexpr const char* KIND_NAME = "point list";
    std::vector<float> values;
    [[nodiscard]] std::string KindName() const override { return KIND_NAME; }
};

// A plain record outside the registry, enough to show that a described pointer field finds the
// loader of the added kind.
struct PointUser {
    Points* points = nullptr;
    static void Describe(TypeBuilder<PointUser>& aType) {
        aType.Name("PointUser").Field("points", &PointUser::points);
    }
};

class ResourceKindTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // Ties the type to its file extension. The loader gets the real path for reading and the
        // shown path for messages, and it reports failure by throwing ContentError.
        Resources::RegisterKind<Points>(
            ".points",
            [](const std::string&, const std::filesystem::path& aFile, const std::string& aShown) {
                std::ifstream in(aFile);
                if (!in) {
                    throw ContentError(aShown, "", "the file does not exist");
                }
                auto points = std::make_unique<Points>();
                std::string word;
                while (in >> word) {
                    char* end = nullptr;
                    const float value = std::strtof(word.c_str(), &end);
                    // strtof leaves `end` at the first character it could not use. For "x" that is
                    // the start and for "1x" the second character, so the word counts as a number
                    // just when `end` has reached its closing zero.
                    if (*end != '\0') {
                        throw ContentError(aShown, "", "`" + word + "` is not a number");
                    }
                    points->values.push_back(value);
                }
                return points;
            });
    }
};

TEST_F(ResourceKindTest, AddedKindLoadsByNameAndFromFields) {
    Points* line = Resources::Load<Points>("Shapes/Line");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->values, (std::vector<float>{1, 2, 3}));
    // The second load returns the object already made, as for the built-in kinds.
    EXPECT_EQ(Resources::Load("Shapes/Line"), line);

    // The context's name opens the messages of this read, as "test:" does in the error below.
    ReadContext context("test");
    PointUser user;
    DescriptionOf<PointUser>().ReadFields(&user, Json::parse(R"({"points":"Shapes/Line"})"),
                                          context);
    EXPECT_EQ(user.points, line);
    try {
        DescriptionOf<PointUser>().ReadFields(&user, Json::parse(R"({"points":"Shapes/Bad"})"),
                                              context);
        FAIL() << "no error";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(),
                     "test: at /points: resource `Shapes/Bad` cannot be loaded: "
                     "content/resources/Shapes/Bad.points: `x` is not a number");
    }
    // The failed read leaves the field at its earlier value.
    EXPECT_EQ(user.points, line);
}

}  // namespace
