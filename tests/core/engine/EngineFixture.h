#pragma once

#include <string>
#include <vector>

#include "core/engine/KorEngine.h"
#include "core/engine/KorEntity.h"
#include "core/engine/KorNode.h"
#include "core/logger/A.h"
#include "platform/scene/Component.h"
#include "support/CoreTest.h"

namespace CoreTest {

// Components the tests build entities from.
class Body : public Platform::Component {
public:
    int id = 0;
};
class Marker : public Platform::Component {};
class Shape : public Platform::Component {};
class Sphere : public Shape {};

/// A node type written the way game node types are: fields, getters, a slot table.
class BodyMarkerNode : public Korvel::Core::KorNode<> {
public:
    [[nodiscard]] CoreTest::Body* Body() const { return _body; }
    [[nodiscard]] CoreTest::Marker* Marker() const { return _marker; }
    static Korvel::Core::KorSlotTable Slots() {
        return Korvel::Core::KorSlotTable::Of<&BodyMarkerNode::_body, &BodyMarkerNode::_marker>();
    }

private:
    CoreTest::Body* _body = nullptr;
    CoreTest::Marker* _marker = nullptr;
};

/// A node type with only the entity slot: every entity matches.
class AnyNode : public Korvel::Core::KorNode<> {};

/// A fresh platform world and a fresh engine (and logger) for each test; the log is kept.
class EngineTest : public TestSupport::CoreTest {
protected:
    EngineTest() {
        Korvel::Core::A::SetSink([this](Korvel::Core::A::LogKind, std::string_view aText,
                                        Korvel::Core::A::Context) { log.emplace_back(aText); });
    }

    /// A scene object with an entity and the given components, under `aParent`.
    template <class... Components>
    Korvel::Core::KorEntity& MakeEntity(std::string aName, Platform::Transform* aParent = nullptr) {
        Platform::SceneObject& object = world.Create(std::move(aName), aParent);
        auto& entity = object.AddComponent<Korvel::Core::KorEntity>();
        (object.AddComponent<Components>(), ...);
        return entity;
    }

    /// The names of the entities behind a node list, in list order.
    template <class List>
    static std::vector<std::string> Names(const List& aNodes) {
        std::vector<std::string> names;
        for (int i = 0; i < aNodes.Count(); ++i) {
            names.push_back(aNodes[i].Entity()->Object().Name());
        }
        return names;
    }

    std::vector<std::string> log;
};

}  // namespace CoreTest
