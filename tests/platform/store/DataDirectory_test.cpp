/*
 * Checks how the data folder is chosen and made ready. Resolve picks a path from the option and
 * the environment, and Prepare creates that folder, tests that it can be written and makes it the
 * current one, or returns an error. The environment is shared by the whole process, so a scope
 * guard changes variables and puts them back.
 */
#include "platform/store/DataDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "support/TempFolder.h"

using namespace Platform;

namespace {

/// Sets (or unsets) an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* aName, const char* aValue) : _name(aName) {
        // The old value is copied because the pointer from getenv may stop being valid once the
        // variable is changed.
        if (const char* old = std::getenv(aName)) {
            _old = old;
        }
        if (aValue != nullptr) {
            setenv(aName, aValue, 1);
        } else {
            unsetenv(aName);
        }
    }
    ~ScopedEnv() {
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass string
    // literals.
    const char* _name;
    // Empty means the variable was not set, which the destructor restores by unsetting it; that
    // differs from an empty value.
    std::optional<std::string> _old;
};

TEST(DataDirectoryTest, OptionThenXdgThenHome) {
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(DataDirectory::Resolve("saves"), "saves");
    EXPECT_EQ(DataDirectory::Resolve(""), "/xdg/data/korvel-ball");
    {
        // Guards on the same variable can nest, since the inner one is destroyed first and brings
        // back the outer value.
        ScopedEnv relative("XDG_DATA_HOME", "relative/data");  // invalid: ignored
        EXPECT_EQ(DataDirectory::Resolve(""), "/home/player/.local/share/korvel-ball");
    }
    {
        ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(DataDirectory::Resolve(""), "/home/player/.local/share/korvel-ball");
        ScopedEnv noHome("HOME", nullptr);
        EXPECT_TRUE(DataDirectory::Resolve("").empty());
        EXPECT_NE(
            DataDirectory::Prepare(DataDirectory::Resolve("")).Error().find("pass --data-dir"),
            std::string::npos);
    }
}

TEST(DataDirectoryTest, MissingFoldersAreCreated) {
    TestSupport::TempFolder folder;
    const auto nested = folder.Path() / "a" / "b" / "korvel-ball";
    EXPECT_TRUE(DataDirectory::Prepare(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_EQ(DataDirectory::Current(), nested);
    EXPECT_TRUE(std::filesystem::is_empty(nested));  // the write probe is gone
}

TEST(DataDirectoryTest, FolderThatCannotBeCreatedIsAClearError) {
    TestSupport::TempFolder folder;
    // The temporary stream closes at the end of this statement, so the file exists on disk before
    // Prepare runs.
    std::ofstream(folder.Path() / "file") << "x";
    const std::string problem = DataDirectory::Prepare(folder.Path() / "file" / "sub").Error();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test; the reason after the colon is left open.
    EXPECT_EQ(problem.rfind("the data directory `" + (folder.Path() / "file" / "sub").string() +
                                "` cannot be created: ",
                            0),
              0u)
        << problem;
    EXPECT_FALSE(DataDirectory::Prepare(folder.Path() / "file"));
}

}  // namespace
