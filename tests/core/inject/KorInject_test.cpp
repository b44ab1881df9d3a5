/*
 * Follows the static KorInject access point through three states: no injector, an injector that is
 * not a container, and a container installed by a bootstrapper. In the last one, Boot registers
 * its sibling GameData and itself while being added, and FinishView fetches both when it starts.
 * The injector is shared static state, and the first test expects it to be empty.
 */
#include "core/inject/KorInject.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "core/engine/Exception.h"
#include "core/inject/KorAbstractBootstrapper.h"
#include "core/inject/KorInjectContainer.h"
#include "platform/scene/Lifecycle.h"
#include "support/CoreTest.h"

namespace {

using Korvel::Inject::IInjectContainer;
using Korvel::Inject::IInjector;
using Korvel::Inject::KorInject;
using Korvel::Inject::Type;

class GameData : public Platform::Component {
public:
    int levelNumber = 4;
};

class Boot : public Korvel::Inject::KorAbstractBootstrapper {
protected:
    // Reads GameData from its own scene object, so that component must be added before Boot.
    void Configure(IInjectContainer& aContainer) override {
        aContainer.RegisterSingleton(Object().Get<GameData>());
        aContainer.RegisterSingleton(this);
        configured = true;
    }

public:
    bool configured = false;
};

// A scene component that asks for its shared objects when it starts.
class FinishView : public Platform::Component {
public:
    Platform::Ref<GameData> gameData;
    void Game(Platform::Ref<Boot> aGame) { _game = aGame; }
    [[nodiscard]] Boot* Game() const { return _game.Get(); }

    // Runs in a world step rather than in AddComponent, so the members are still null right after
    // the view is created.
    void Start() override { KorInject::InjectMono(*this); }

    static void InjectedMembers(Korvel::Inject::Members<FinishView>& aMembers) {
        aMembers.Field(&FinishView::gameData).Property(&FinishView::Game);
    }

private:
    Platform::Ref<Boot> _game;
};

// Implements IInjector but not IInjectContainer, so it can be installed yet not converted.
class NotAContainer : public IInjector {
public:
    void* Inject(const Type&, void* aObject) override { return aObject; }
};

using KorInjectTest = TestSupport::CoreTest;

// An absent injector gives a null container, unlike one of the wrong kind, which throws
// std::bad_cast; injecting without one is an error.
TEST_F(KorInjectTest, WithoutAnInjectorNothingCanBeInjected) {
    EXPECT_EQ(KorInject::Injector(), nullptr);
    EXPECT_EQ(KorInject::Container(), nullptr);
    FinishView view;
    EXPECT_THROW(KorInject::Inject(view), Korvel::Exception);
}

TEST_F(KorInjectTest, AnInjectorThatIsNoContainerIsAConversionError) {
    KorInject::SetInjector(std::make_shared<NotAContainer>());
    EXPECT_NE(KorInject::Injector(), nullptr);
    EXPECT_THROW((void)KorInject::Container(), std::bad_cast);
}

TEST_F(KorInjectTest, TheBootstrapperInstallsTheContainerAtCreation) {
    Platform::SceneObject& main = world.Create("Main");
    GameData& data = main.AddComponent<GameData>();
    Boot& boot = main.AddComponent<Boot>();  // awoken at once on an active object
    ASSERT_TRUE(boot.configured);
    ASSERT_NE(KorInject::Container(), nullptr);
    EXPECT_NE(dynamic_cast<Korvel::Inject::KorInjectContainer*>(KorInject::Injector()), nullptr);

    FinishView& view = world.Create("Finish").AddComponent<FinishView>();
    EXPECT_EQ(view.gameData, nullptr);
    world.Step();
    EXPECT_EQ(view.gameData.Get(), &data);
    EXPECT_EQ(view.Game(), &boot);
}

}  // namespace
