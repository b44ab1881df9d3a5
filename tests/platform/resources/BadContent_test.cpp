/*
 * Checks that broken content is refused with one exact report and leaves nothing behind. Each test
 * writes files into a temporary assets folder, asks SceneManager, Resources or SceneFiles to load
 * them, and compares the collected reports with the expected text. Most of the wording is held in
 * a table of cases that one parameterised test runs through. The remaining tests cover what a
 * table of text files cannot express, such as odd file types, loading again after a failure, deep
 * nesting and truncated bytes.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "ContentFixture.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/SceneFiles.h"
#include "platform/scene/World.h"

using namespace Platform;
using namespace ContentTest;

namespace {
namespace fs = std::filesystem;

/// An assets folder of its own per test, written from a table of files.
class BadContentTest : public ContentFixture {
protected:
    void SetUp() override {
        // The base must go first: it points Resources at the shared test content, which would
        // otherwise replace the folder set at the end of this method.
        ContentFixture::SetUp();
        // The process id separates test programs running side by side, and the counter separates
        // the tests within one process: the first two folders of process 4242 end in 4242-1 and
        // 4242-2.
        root = fs::temp_directory_path() /
               ("korvel-bad-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(root / "assets" / "scenes");
        fs::create_directories(root / "assets" / "resources");
        Resources::SetAssetsRoot(root / "assets");
    }
    void TearDown() override {
        fs::remove_all(root);
        ContentFixture::TearDown();
    }
    // Takes a path below the assets folder, makes its parent folders and replaces a file already
    // there. Binary mode keeps the bytes as given. The stream is a temporary, so the file is
    // flushed and closed before the method returns and a load may follow at once.
    void Write(const std::string& aRelative, const std::string& aText) {
        const fs::path file = root / "assets" / aRelative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << aText;
    }

    fs::path root;
    // Static because GoogleTest builds a new fixture object for each test; an ordinary member
    // would start again at 0 every time.
    static inline int counter = 0;
};

// One row of the table. The keys of `files` are paths below the assets folder, and one of them has
// to be scenes/Bad.json, since that is the scene the test loads.
struct BadCase {
    const char* title;
    std::map<std::string, std::string> files;
    std::string message;  // the whole report, or its start for library wording
    bool prefixOnly = false;
};

// GoogleTest finds this overload through the namespace of BadCase and prints the title when a case
// fails, instead of a dump of the object's bytes.
void PrintTo(const BadCase& aCase, std::ostream* aOut) {
    *aOut << aCase.title;
}

// The start of a scene up to the fields of a Spinner on the root object `A`. A case appends the
// fields object and then }]}]} to close the component, the component list, the object, the object
// list and the file. It must stay above CASES, whose initialisation reads it.
const std::string SPIN = R"({"objects":[{"name":"A","components":[{"type":"Spinner","fields":)";

// A message names the file from the assets folder down, without the temporary path, then the JSON
// pointer of the bad value, then the problem. A fault inside a template gives the place of use
// first and the template's own file and place after it. In the malformed case column 28 is the `]`
// that arrives while the object of "A" is still open. A rule broken by an override is reported at
// the instance, /objects/1, because the template alone is valid; one broken within the template is
// reported in the template's file.
const BadCase CASES[] = {
    {"malformed JSON",
     {{"scenes/Bad.json", "{\"objects\": [ {\"name\": \"A\" ]}"}},
     "assets/scenes/Bad.json: malformed JSON: parse error at line 1, column 28",
     true},
    {"number past a double",
     {{"scenes/Bad.json", R"({"objects":[{"transform":{"position":[1e999,0,0]}}]})"}},
     "assets/scenes/Bad.json: number overflow parsing '1e999'"},
    {"number past a double in a template",
     {{"scenes/Bad.json", R"({"objects":[{"template":"P"}]})"},
      {"resources/P.json", R"({"object":{"transform":{"scale":[1,-2e308,1]}}})"}},
     "assets/scenes/Bad.json: at /objects/0/template: resource `P` cannot be loaded: "
     "assets/resources/P.json: number overflow parsing '-2e308'"},
    {"arrays nested too deep inside a member",
     {{"scenes/Bad.json",
       R"({"a": )" + std::string(600, '[') + std::string(600, ']') + R"(, "objects": []})"}},
     "assets/scenes/Bad.json: nested deeper than 512 arrays and objects"},
    {"not an object",
     {{"scenes/Bad.json", "[1]"}},
     "assets/scenes/Bad.json: at /: expected a scene file (an object), found an array of 1"},
    {"unknown member",
     {{"scenes/Bad.json", R"({"objects":[{"nmae":"A"}]})"}},
     "assets/scenes/Bad.json: at /objects/0/nmae: unknown member `nmae` of an object (expected "
     "name, tag, layer, active, transform, components, children, template, overrides)"},
    {"unknown component type",
     {{"scenes/Bad.json", R"({"objects":[{"name":"A","components":[{"type":"Nope"}]}]})"}},
     "assets/scenes/Bad.json: at /objects/0/components/0/type: unknown component type `Nope`"},
    {"unknown field",
     {{"scenes/Bad.json", SPIN + R"({"sped":1}}]}]})"}},
     "assets/scenes/Bad.json: at /objects/0/components/0/fields/sped: unknown field `sped` of "
     "`Spinner`"},
    {"string for a float",
     {{"scenes/Bad.json", SPIN + R"({"speed":"fast"}}]}]})"}},
     "assets/scenes/Bad.json: at /objects/0/components/0/fields/speed: expected a number, found "
     "the string \"fast\""},
    {"fraction for an int",
     {{"scenes/Bad.json", SPIN + R"({"count":1.5}}]}]})"}},
     "assets/scenes/Bad.json: at /objects/0/components/0/fields/count: expected a whole number, "
     "found the number 1.5"},
    {"int out of range",
     {{"scenes/Bad.json", SPIN + R"({"count":4294967296}}]}]})"}},
     "assets/scenes/Bad.json: at /objects/0/components/0/fields/count: the number 4294967296 "
     "does not fit an int"},
    {"short vector",
     {{"scenes/Bad.json", SPIN + R"({"axis":[1,2]}}]}]})"}},
     "assets/scenes/Bad.json: at /objects/0/components/0/fields/axis: expected an array of 3 "
     "numbers, found an array of 2"},
    {"wrong element in a list",
     {{"scenes/Bad.json", SPIN + R"({"notches":[1,true]}}]}]})"}},
     "assets/scenes/Bad.json: at /objects/0/components/0/fields/notches/1: expected a whole "
     "number, found true"},
    {"unknown enum value",
     {{"scenes/Bad.json", SPIN + R"({"steps":[{"mode":"Fly"}]}}]}]})"}},
     "assets/scenes/Bad.json: at /objects/0/components/0/fields/steps/0/mode: expected a value of "
     "`Mode` (Idle, Spin, Wobble), found the string \"Fly\""},
    {"bad colour",
     {{"scenes/Bad.json", SPIN + R"({"tint":"#12345"}}]}]})"}},
     "assets/scenes/Bad.json: at /objects/0/components/0/fields/tint: expected a colour "
     "\"#RRGGBB\" or \"#RRGGBBAA\", found the string \"#12345\""},
    {"dangling object reference",
     {{"scenes/Bad.json", SPIN + R"({"target":"A/Missing"}}]}]})"}},
     "assets/scenes/Bad.json: at /objects/0/components/0/fields/target: dangling reference: no "
     "object at `A/Missing` in this file"},
    {"reference to an object without the component",
     {{"scenes/Bad.json", SPIN + R"({"partner":"B"}}]},{"name":"B"}]})"}},
     "assets/scenes/Bad.json: at /objects/0/components/0/fields/partner: dangling reference: the "
     "object at `B` has no reference to Spinner"},
    {"layer out of range",
     {{"scenes/Bad.json", R"({"objects":[{"layer":32}]})"}},
     "assets/scenes/Bad.json: at /objects/0/layer: expected a layer name or a layer number 0..31, "
     "found the number 32"},
    {"missing template",
     {{"scenes/Bad.json", R"({"objects":[{"name":"A"},{"template":"Pieces/Gone"}]})"}},
     "assets/scenes/Bad.json: at /objects/1/template: resource `Pieces/Gone` cannot be loaded: "
     "assets/resources/Pieces/Gone.json: the file does not exist"},
    {"bad field inside a template",
     {{"scenes/Bad.json", R"({"objects":[{"template":"P"}]})"},
      {"resources/P.json",
       R"({"object":{"components":[{"type":"Spinner","fields":{"flag":1}}]}})"}},
     "assets/scenes/Bad.json: at /objects/0/template: resource `P` cannot be loaded: "
     "assets/resources/P.json: at /object/components/0/fields/flag: expected true or false, found "
     "the number 1"},
    {"template that contains itself",
     {{"scenes/Bad.json", R"({"objects":[{"template":"Loop"}]})"},
      {"resources/Loop.json", R"({"object":{"children":[{"template":"Loop"}]}})"}},
     "assets/scenes/Bad.json: at /objects/0/template: resource `Loop` cannot be loaded: "
     "assets/resources/Loop.json: at /object/children/0/template: circular reference: `Loop` → "
     "`Loop`"},
    {"override of a missing object",
     {{"scenes/Bad.json",
       R"({"objects":[{"template":"P","overrides":[{"path":"X","component":"Spinner","fields":{}}]}]})"},
      {"resources/P.json", R"({"object":{"name":"P"}})"}},
     "assets/scenes/Bad.json: at /objects/0/overrides/0/path: the template has no object at `X`"},
    {"override of a missing component",
     {{"scenes/Bad.json",
       R"({"objects":[{"template":"P","overrides":[{"component":"Spinner","fields":{}}]}]})"},
      {"resources/P.json", R"({"object":{"name":"P"}})"}},
     "assets/scenes/Bad.json: at /objects/0/overrides/0/component: the object `P` of the template "
     "has no `Spinner` component"},
    {"whole-object rule broken",
     {{"scenes/Bad.json", SPIN + R"({"mode":"Wobble"}}]}]})"}},
     "assets/scenes/Bad.json: at /objects/0: `A`: a wobbling Spinner needs a target"},
    {"dangling reference told before a whole-object rule",
     {{"scenes/Bad.json",
       R"({"objects":[{"name":"A","children":[{"name":"B","components":[{"type":"Spinner","fields":{"mode":"Wobble","target":"A/Gone"}}]}]}]})"}},
     "assets/scenes/Bad.json: at /objects/0/children/0/components/0/fields/target: dangling "
     "reference: no object at `A/Gone` in this file"},
    {"whole-object rule broken by an instance's override",
     {{"scenes/Bad.json",
       R"({"objects":[{"name":"A"},{"template":"P","overrides":[{"path":"Arm","component":"Spinner","fields":{"target":null}}]}]})"},
      {"resources/P.json",
       R"({"object":{"name":"P","children":[{"name":"Arm","components":[{"type":"Spinner","fields":{"mode":"Wobble","target":"P"}}]}]}})"}},
     "assets/scenes/Bad.json: at /objects/1: `P/Arm`: a wobbling Spinner needs a target"},
    {"whole-object rule broken inside a template",
     {{"scenes/Bad.json", R"({"objects":[{"name":"A"},{"template":"P"}]})"},
      {"resources/P.json",
       R"({"object":{"name":"P","children":[{"name":"Arm","components":[{"type":"Spinner","fields":{"mode":"Wobble"}}]}]}})"}},
     "assets/scenes/Bad.json: at /objects/1/template: resource `P` cannot be loaded: "
     "assets/resources/P.json: at /object/children/0: `P/Arm`: a wobbling Spinner needs a "
     "target"},
    {"resource name leaving the folder",
     {{"scenes/Bad.json", SPIN + R"({"tuning":"../x"}}]}]})"}},
     "assets/scenes/Bad.json: at /objects/0/components/0/fields/tuning: `../x` is not a resource "
     "name"},
    {"settings asset of the wrong type",
     {{"scenes/Bad.json", SPIN + R"({"tuning":"Red"}}]}]})"},
      {"resources/Red.json", R"({"type":"Palette","fields":{}})"}},
     "assets/scenes/Bad.json: at /objects/0/components/0/fields/tuning: resource `Red` is a "
     "Palette, not a Tuning"},
    {"unknown settings asset type",
     {{"scenes/Bad.json", SPIN + R"({"tuning":"T"}}]}]})"},
      {"resources/T.json", R"({"type":"Tunning","fields":{}})"}},
     "assets/scenes/Bad.json: at /objects/0/components/0/fields/tuning: resource `T` cannot be "
     "loaded: assets/resources/T.json: at /type: unknown settings asset type `Tunning`"},
};

// Joins the temporary folder and Write() with GetParam(), which hands the test one row of CASES.
class BadContentCases : public BadContentTest, public ::testing::WithParamInterface<BadCase> {};

// Writes the files of the case, loads the scene additively and expects null, exactly one report
// and an unchanged number of scenes. Additive loading leaves the scenes already open alone, so the
// two counts can be compared directly.
TEST_P(BadContentCases, OneErrorNamingFilePlaceAndProblemAndNothingLoaded) {
    for (const auto& [file, text] : GetParam().files) {
        Write(file, text);
    }
    const int scenesBefore = SceneManager::SceneCount();
    EXPECT_EQ(SceneManager::LoadScene("Bad", LoadSceneMode::Additive), nullptr);
    // Stops here if nothing was reported, because the checks below read reports[0].
    ASSERT_FALSE(reports.empty());
    if (GetParam().prefixOnly) {
        EXPECT_EQ(reports[0].substr(0, GetParam().message.size()), GetParam().message)
            << reports[0];
    } else {
        EXPECT_EQ(reports[0], GetParam().message);
    }
    // One report: the file's problem (the scene manager adds nothing to it).
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(SceneManager::SceneCount(), scenesBefore);
    // Many cases name their root object `A`, so finding it would mean that part of a refused scene
    // stayed in the world.
    EXPECT_EQ(World::Find("A"), nullptr);
}

// Builds the test name from the title, as GoogleTest accepts just letters, digits and underscores
// there: "not an object" becomes not_an_object. Two titles must not turn into the same name, since
// duplicates are rejected.
INSTANTIATE_TEST_SUITE_P(Cases, BadContentCases, ::testing::ValuesIn(CASES), [](const auto& aInfo) {
    std::string name;
    for (char c : std::string(aInfo.param.title)) {
        // isalnum is undefined for negative values, which a plain char may hold, hence the cast.
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
});

// Calls the reader directly to see the exception itself. The problem concerns the file as a whole,
// so the JSON path is empty and what() has no "at" part.
TEST_F(BadContentTest, MissingSceneFileIsNamedByTheReader) {
    try {
        (void)SceneFiles::Read("Nowhere");
        FAIL() << "no error";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), "assets/scenes/Nowhere.json");
        EXPECT_EQ(error.JsonPath(), "");
        EXPECT_STREQ(error.what(), "assets/scenes/Nowhere.json: the file does not exist");
    }
}

// Puts a directory, a FIFO and a broken link in turn where the scene file belongs. Opening a FIFO
// that has no writer blocks, so the loader has to look at the kind of file before it opens it;
// otherwise this test would hang.
TEST_F(BadContentTest, ASceneThatIsNoRegularFileSaysWhatItIs) {
    struct Case {
        std::function<void(const fs::path&)> make;
        const char* what;
    };
    const Case cases[] = {
        {[](const fs::path& aFile) { fs::create_directories(aFile); }, "a directory"},
        {[](const fs::path& aFile) { ASSERT_EQ(::mkfifo(aFile.c_str(), 0600), 0); }, "a FIFO"},
        {[](const fs::path& aFile) { fs::create_symlink(aFile.parent_path() / "Gone", aFile); },
         "a symbolic link to nothing"},
    };
    const fs::path file = root / "assets" / "scenes" / "Odd.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the entry of the previous round, as all three share one path. remove_all does
        // nothing if the path is absent and removes a link itself, not its target.
        fs::remove_all(file);
        c.make(file);
        // Starts each round with an empty list, so that the comparison below covers this load
        // alone.
        reports.clear();
        EXPECT_EQ(SceneManager::LoadScene("Odd", LoadSceneMode::Additive), nullptr);
        // The file's own problem, and no "not known" beside it.
        EXPECT_EQ(reports,
                  std::vector<std::string>{"assets/scenes/Odd.json: not a regular file but " +
                                           std::string(c.what)});
    }
}

// A typed load and an instantiation both end in null with one report each, in the order of the
// calls.
TEST_F(BadContentTest, MissingResourceIsReportedOnceAndGivesNull) {
    EXPECT_EQ(Resources::Load<Tuning>("Data/Gone"), nullptr);
    EXPECT_EQ(Resources::Instantiate("UI/Gone"), nullptr);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], "assets/resources/Data/Gone.json: the file does not exist");
    EXPECT_EQ(reports[1], "assets/resources/UI/Gone.json: the file does not exist");
}

// The first load of `T` fails on its palette, which does not exist yet, though isHideUI stands
// before it in the file. Nothing of `T` may stay loaded. Once Nope.json is there, the same name
// must load from the file again, so the failure may not be remembered either.
TEST_F(BadContentTest, FailedSettingsAssetIsNotKeptHalfRead) {
    Write("resources/T.json", R"({"type":"Tuning","fields":{"isHideUI":true,"palette":"Nope"}})");
    EXPECT_EQ(Resources::Load<Tuning>("T"), nullptr);
    EXPECT_FALSE(Resources::IsLoaded("T"));
    Write("resources/Nope.json", R"({"type":"Palette"})");
    Tuning* fixed = Resources::Load<Tuning>("T");
    ASSERT_NE(fixed, nullptr);
    EXPECT_TRUE(fixed->isHideUI);
}

// 200 nested objects are 402 levels of JSON: two for the outer object and its list, and two for
// each child. That stays below the limit of 512 arrays and objects, so the separate limit of 64
// nested objects is the one that answers.
TEST_F(BadContentTest, DeepNestingIsRefusedWithoutCrashing) {
    std::string text = R"({"objects":[)";
    for (int i = 0; i < 200; ++i) {
        text += R"({"children":[)";
    }
    for (int i = 0; i < 200; ++i) {
        text += "]}";
    }
    Write("scenes/Bad.json", text + "]}");
    EXPECT_EQ(SceneManager::LoadScene("Bad", LoadSceneMode::Additive), nullptr);
    ASSERT_FALSE(reports.empty());
    EXPECT_NE(reports[0].find("objects are nested more than 64 deep"), std::string::npos);
}

// Cuts the text at every third byte and ends it with 0xFF, a byte that never occurs in UTF-8. So
// no cut can form a valid file, not even the one at 0 that leaves the single byte, and each must
// give null and one report.
TEST_F(BadContentTest, GarbageBytesNeverCrashTheReader) {
    // Truncations of a good file: every one is refused or loads, none crashes.
    const std::string good = SPIN + R"({"speed":2,"notches":[1,2],"target":"A"}}],)" +
                             R"("children":[{"name":"B","transform":{"position":[1,2,3]}}]}]})";
    for (std::size_t cut = 0; cut < good.size(); cut += 3) {
        Write("scenes/Bad.json", good.substr(0, cut) + "\xff");
        reports.clear();
        EXPECT_EQ(SceneManager::LoadScene("Bad", LoadSceneMode::Additive), nullptr);
        EXPECT_EQ(reports.size(), 1u);
    }
    // The whole text must load, which shows that the refusals above came from the cuts and not
    // from a mistake in the text.
    Write("scenes/Bad.json", good);
    EXPECT_NE(SceneManager::LoadScene("Bad", LoadSceneMode::Additive), nullptr);
}

}  // namespace
