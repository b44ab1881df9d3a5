/*
 * Writes UI templates as JSON files, instantiates them through `Resources` and checks the widgets
 * built from them, or the report made when a value is refused. The fixture registers the UI
 * component types, points the assets root at a temporary folder and collects diagnostics in
 * `reports`. Types, root and sink are process-wide state, so they have to be set before the first
 * template is read.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/base/Diagnostics.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiTypes.h"

using namespace Platform;

namespace {

/// Templates written to a temporary assets folder and read back through `Resources`.
class UiTypesTest : public UiTest {
protected:
    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    UiTypesTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("korvel-ui-" + std::to_string(::getpid()))) {
        RegisterUiTypes(ComponentRegistry::Instance());
        std::filesystem::create_directories(folder / "resources" / "UI");
        Resources::SetAssetsRoot(folder);
        // The sink captures this fixture, so it must not stay installed after the fixture is gone.
        Diagnostics::SetSink(
            [this](Diagnostics::Level, std::string_view aText) { reports.emplace_back(aText); });
    }
    // Takes the sink out first; a later report would otherwise be written into a destroyed
    // `reports`.
    ~UiTypesTest() override {
        Diagnostics::SetSink({});
        std::filesystem::remove_all(folder);
    }
    void Write(const std::string& aName, const std::string& aJson) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be read right away.
        std::ofstream(folder / "resources" / "UI" / (aName + ".json")) << aJson;
    }

    std::filesystem::path folder;
    std::vector<std::string> reports;
};

TEST_F(UiTypesTest, ATemplateBuildsWidgetsWithTheirAuthoredValues) {
    Write("Badge", R"({"object": {
        "name": "Badge",
        "components": [{"type": "Sprite", "fields": {
            "spriteName": "panel", "type": "Sliced", "width": 300, "height": 120,
            "color": "#FF8800", "depth": 2, "alpha": 0.5}}],
        "children": [{"name": "Caption", "components": [{"type": "Label", "fields": {
            "text": "Hello", "fontSize": 48, "effect": "Outline", "alignment": "Left",
            "leftAnchor": {"target": "Badge", "relative": 0, "absolute": 12}}}]}]}})");
    SceneObject* badge = Resources::Instantiate("UI/Badge", &rootObject.Transform());
    // Stops here on failure, since the lines below dereference the result, and prints the first
    // report as the reason.
    ASSERT_NE(badge, nullptr) << (reports.empty() ? "" : reports.front());
    const Sprite* sprite = badge->Get<Sprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->SpriteName(), "panel");
    EXPECT_EQ(sprite->type, Sprite::Type::Sliced);
    EXPECT_EQ(sprite->Size(), glm::vec2(300, 120));
    // Two hex digits make a channel: 88 is 136 of 255, about 0.53. With no alpha digits the colour
    // is opaque, and the separate "alpha" field doesn't change it.
    EXPECT_EQ(sprite->Color(), glm::vec4(1.0f, 0x88 / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(sprite->Alpha(), 0.5f);

    Label* caption = badge->Transform().Find("Caption")->Object().Get<Label>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Text(), "Hello");
    EXPECT_EQ(caption->effect, Label::Effect::Outline);
    EXPECT_GT(caption->Width(), 50.0f);  // sized to its text when it woke
    world.Step();
    // The anchor points at the template's own root, moved onto the copy.
    EXPECT_NEAR(caption->RectInRoot().left, -150.0f + 12.0f, 0.01f);
}

TEST_F(UiTypesTest, BadWidgetValuesAreRefusedWithTheirPlace) {
    // `fields` is the faulty JSON and `problem` the path to the bad value, which the report must
    // contain so that an author can find it.
    struct Case {
        std::string fields;
        std::string problem;
    };
    const Case cases[] = {
        {R"({"alpha": 3})", "/object/components/0/fields/alpha"},
        {R"({"width": -5})", "/object/components/0/fields/width"},
        {R"({"fontSize": 0})", "/object/components/0/fields/fontSize"},
        {R"({"effect": "Glow"})", "/object/components/0/fields/effect"},
    };
    int index = 0;
    for (const Case& c : cases) {
        // Every case gets a file of its own, so no template is written over one that was already
        // read.
        const std::string name = "Bad" + std::to_string(index++);
        Write(name, R"({"object": {"name": "Bad", "components": [{"type": "Label", "fields": )" +
                        c.fields + "}]}}");
        // Cleared per case, because exactly one report is expected for each bad value.
        reports.clear();
        EXPECT_EQ(Resources::Instantiate("UI/" + name, &rootObject.Transform()), nullptr)
            << c.fields;
        // Must stop the test on a wrong count, as the next line reads the first report.
        ASSERT_EQ(reports.size(), 1u) << c.fields;
        EXPECT_NE(reports[0].find(c.problem), std::string::npos) << reports[0];
    }
}

}  // namespace
