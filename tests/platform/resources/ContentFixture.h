#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ContentTypes.h"
#include "platform/base/Diagnostics.h"
#include "platform/resources/Resources.h"
#include "support/TestWorld.h"

namespace ContentTest {

/// A fresh world reading the test content folder, with the test types registered and
/// every reported problem collected.
class ContentFixture : public TestSupport::WorldTest {
protected:
    void SetUp() override {
        RegisterContentTestTypes(Platform::ComponentRegistry::Instance());
        Platform::Resources::SetAssetsRoot(KORVEL_TEST_CONTENT);
        Platform::Diagnostics::SetSink(
            [this](Platform::Diagnostics::Level, std::string_view aText) {
                reports.emplace_back(aText);
            });
    }
    void TearDown() override { Platform::Diagnostics::SetSink({}); }

    std::vector<std::string> reports;
};

}  // namespace ContentTest
