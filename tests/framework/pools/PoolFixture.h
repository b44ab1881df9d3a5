/*
 * Gives the pool tests templates built in memory, pool items that refer to them, and a record of
 * logged text. The fixture owns the templates while the items only point to them, so an item is
 * good for as long as its fixture lives.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/logger/A.h"
#include "framework/pools/KorPool.h"
#include "framework/pools/PoolTypes.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resource.h"
#include "platform/scene/World.h"
#include "support/FrameworkTest.h"

namespace PoolTest {

// An empty component that gives the typed Get and GetPoolNames something to look for.
class Coin : public Platform::Cloneable<Coin> {};

/// A test world with no pools, template assets made in code and captured log lines.
class PoolFixture : public TestSupport::FrameworkTest {
protected:
    void SetUp() override {
        Korvel::Core::A::SetSink(
            [this](Korvel::Core::A::LogKind, std::string_view aText, Korvel::Core::A::Context) {
                // The text arrives as a view, so it is copied into a string that can be kept after
                // the call.
                logLines.emplace_back(aText);
            });
    }

    /// A template asset named `aName`, poolable unless asked otherwise.
    Platform::Template& MakeTemplate(const std::string& aName, bool aPoolable = true) {
        auto root = Platform::World::CreateTemplate(aName);
        if (aPoolable) {
            root->AddComponent<Korvel::Pools::KorPoolable>();
            root->AddComponent<Coin>();
        }
        // Held by pointer so that a template keeps its address when the vector grows; items store
        // that address.
        templates.push_back(std::make_unique<Platform::Template>(std::move(root)));
        return *templates.back();
    }

    static Korvel::Pools::KorPoolPreset::Item Item(Platform::Template& aTemplate, int aInitialSize,
                                                   bool aIsGrow = false, int aMaxCapacity = 0) {
        Korvel::Pools::KorPoolPreset::Item item;
        item.templateObject = &aTemplate;
        item.initialSize = aInitialSize;
        item.isGrow = aIsGrow;
        // A capacity of 0 means no limit: Item(t, 3, true, 5) may grow up to 5, while Item(t, 3)
        // has neither growth nor a limit.
        item.isLimitCapacity = aMaxCapacity > 0;
        item.maxCapacity = aMaxCapacity;
        return item;
    }

    [[nodiscard]] bool Logged(const std::string& aPart) const {
        for (const auto& line : logLines) {
            if (line.find(aPart) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::unique_ptr<Platform::Template>> templates;
    std::vector<std::string> logLines;
};

}  // namespace PoolTest
