/*
 * Registers small recording classes in a container and checks what Resolve, Inject and Setup hand
 * back, in which order objects are made, and which error comes out when something is absent. The
 * classes list what they want injected in a static InjectedMembers, and their constructors write
 * to one shared recorder whose joined text gives the order. Errors are compared as text: ErrorOf
 * runs an action and Messages flattens the exception with its nested causes. The last test uses a
 * scene world instead, to follow a component that is destroyed while it is still registered.
 */
#include "core/inject/KorInjectContainer.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>

#include "core/engine/Exception.h"
#include "support/Recorder.h"
#include "support/TestWorld.h"

namespace Game {

// One recorder serves the whole program, so entries from an earlier test would remain if SetUp did
// not clear it.
TestSupport::Recorder made;  // constructions, in order

class IAudio {
public:
    virtual ~IAudio() = default;
    [[nodiscard]] virtual std::string Channel() const = 0;
};

// Being polymorphic and holding data, this first base pushes the IAudio part of Music to a
// non-zero offset. A raw Music address passed off as an IAudio would then send Channel() through
// the wrong table.
class Padding {
public:
    virtual ~Padding() = default;
    double padding = 0.0;
};

// IAudio is the second base, so viewing one as an IAudio moves the pointer.
class Music : public Padding, public IAudio {
public:
    Music() { made.Add("Music"); }
    [[nodiscard]] std::string Channel() const override { return "music"; }
};

class Voice : public IAudio {
public:
    Voice() { made.Add("Voice"); }
    [[nodiscard]] std::string Channel() const override { return "voice"; }
};

class Score {
public:
    Score() { made.Add("Score"); }
    int points = 0;
};

class Hud {
public:
    Hud() { made.Add("Hud"); }
    std::shared_ptr<IAudio> audio;
    std::shared_ptr<IAudio> voice;
    // Left out of InjectedMembers, so it must keep its value even when a Score is registered.
    std::shared_ptr<Score> unmarked;
    // The entry is written on the call itself, after the argument has been made, so an injection
    // shows up as "Score set Tally" when the Score is new.
    void Tally(std::shared_ptr<Score> aScore) {
        made.Add("set Tally");
        _score = std::move(aScore);
    }
    [[nodiscard]] std::shared_ptr<Score> Tally() const { return _score; }

    // The property is listed first although fields are filled first; the expected order "Music
    // Voice Score set Tally" therefore cannot come from the order of this list. Tally names both a
    // setter and a getter, and Property has to pick the setter.
    static void InjectedMembers(Korvel::Inject::Members<Hud>& aMembers) {
        aMembers.Property(&Hud::Tally).Field(&Hud::audio).Field(&Hud::voice, "voice");
    }

private:
    std::shared_ptr<Score> _score;
};

class Loop {
public:
    std::shared_ptr<Loop> self;
    static void InjectedMembers(Korvel::Inject::Members<Loop>& aMembers) {
        aMembers.Field(&Loop::self);
    }
};

class Settings : public Platform::Component {
public:
    int volume = 7;
};

// Holds its component by Ref rather than shared_ptr, because the scene decides how long a
// component lives.
class SettingsView {
public:
    Platform::Ref<Settings> settings;
    static void InjectedMembers(Korvel::Inject::Members<SettingsView>& aMembers) {
        aMembers.Field(&SettingsView::settings);
    }
};

}  // namespace Game

namespace {

using Korvel::Inject::IServiceLocator;
using Korvel::Inject::KorInjectContainer;
using Korvel::Inject::Type;

// The message of the error and of each nested cause, outermost first.
std::string Messages(const std::exception& aError) {
    // rethrow_if_nested does nothing when there is no nested cause, which ends the recursion. A
    // failed registration, for example, gives "Register type is failed! <- The key `x` is already
    // registered...".
    std::string text = aError.what();
    try {
        std::rethrow_if_nested(aError);
    } catch (const std::exception& cause) {
        text += " <- " + Messages(cause);
    }
    return text;
}

// Other exception types are not caught here and fail the test, so a returned text proves that a
// Korvel::Exception was thrown.
template <class Action>
std::string ErrorOf(Action&& aAction) {
    try {
        aAction();
    } catch (const Korvel::Exception& error) {
        return Messages(error);
    }
    return "no error";
}

class KorInjectContainerTest : public ::testing::Test {
protected:
    void SetUp() override { Game::made.Clear(); }
    KorInjectContainer container;
};

// Nothing is registered beforehand. The cast makes both sides addresses of the same base part,
// which may differ from the address of the container.
TEST_F(KorInjectContainerTest, TheServiceLocatorIsTheContainerItself) {
    EXPECT_EQ(container.Resolve<IServiceLocator>().get(),
              static_cast<IServiceLocator*>(&container));
}

TEST_F(KorInjectContainerTest, TransientsAreNewEveryTimeSingletonsOnce) {
    container.Register<Game::Score>();
    container.RegisterSingleton<Game::Hud>();
    container.Register<Game::IAudio, Game::Music>();
    container.Register<Game::IAudio, Game::Voice>("voice");
    EXPECT_TRUE(Game::made.Empty());  // nothing is made at registration

    // Both results stay alive, so the second object cannot land on the first one's address and
    // blur the comparison.
    const auto first = container.Resolve<Game::Score>();
    const auto second = container.Resolve<Game::Score>();
    EXPECT_NE(first, second);

    const auto hud = container.Resolve<Game::Hud>();
    EXPECT_EQ(container.Resolve<Game::Hud>(), hud);
    ASSERT_NE(hud->Tally(), nullptr);  // injected when it was made
    // The first two Scores come from the direct calls. Then Hud is constructed before its members,
    // the two fields follow, and a third Score is made for the setter. The second Resolve of Hud
    // adds nothing.
    EXPECT_EQ(Game::made.Joined(), "Score Score Hud Music Voice Score set Tally");
}

TEST_F(KorInjectContainerTest, MembersAreResolvedByTypeAndKeyFieldsFirst) {
    container.Register<Game::IAudio, Game::Music>();
    container.Register<Game::IAudio, Game::Voice>("voice");
    container.RegisterSingleton<Game::Score>();
    Game::Hud hud;
    auto untouched = std::make_shared<Game::Score>();
    hud.unmarked = untouched;
    // Drops the "Hud" and "Score" entries made by the setup above, leaving what Inject does.
    Game::made.Clear();

    EXPECT_EQ(&container.Inject(hud), &hud);

    EXPECT_EQ(hud.audio->Channel(), "music");  // through the moved IAudio view
    EXPECT_EQ(hud.voice->Channel(), "voice");
    // Score is a singleton here, so this Resolve returns the injected object and adds no entry to
    // the order checked below.
    EXPECT_EQ(hud.Tally(), container.Resolve<Game::Score>());
    EXPECT_EQ(hud.unmarked, untouched);
    EXPECT_EQ(Game::made.Joined(), "Music Voice Score set Tally");
}

// The services Hud needs are registered, so an injection could succeed; null members therefore
// show that none was tried.
TEST_F(KorInjectContainerTest, AGivenInstanceIsReturnedItselfAndNeverInjected) {
    container.Register<Game::IAudio, Game::Music>();
    container.Register<Game::IAudio, Game::Voice>("voice");
    container.Register<Game::Score>();
    Game::Hud hud;
    // hud is a local variable, so the shared_ptr handed out for it must not delete it.
    container.RegisterSingleton(&hud);

    EXPECT_EQ(container.Resolve<Game::Hud>().get(), &hud);
    EXPECT_EQ(container.Resolve<Game::Hud>().get(), &hud);
    EXPECT_EQ(hud.audio, nullptr);
    EXPECT_EQ(hud.Tally(), nullptr);
}

TEST_F(KorInjectContainerTest, InjectingAnUnregisteredClassMakesItATransientOfItself) {
    container.Register<Game::IAudio, Game::Music>();
    container.Register<Game::IAudio, Game::Voice>("voice");
    container.Register<Game::Score>();
    EXPECT_EQ(ErrorOf([&] { (void)container.Resolve<Game::Hud>(); }),
              "The type `Hud` is not registered.");

    Game::Hud hud;
    // Besides filling hud, this call registers its class, which is why the Resolve that failed
    // above works below and gives a new object on each call.
    container.Inject(hud);
    ASSERT_NE(hud.audio, nullptr);

    const auto made = container.Resolve<Game::Hud>();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, container.Resolve<Game::Hud>());
    EXPECT_NE(made->voice, nullptr);
}

// A type with no registration is reported by its short name, while a known type with an unknown
// key is reported by its qualified name together with the key.
TEST_F(KorInjectContainerTest, ResolutionErrorsCarryTheirMessages) {
    container.Register<Game::IAudio, Game::Music>();
    EXPECT_EQ(ErrorOf([&] { (void)container.Resolve<Game::Score>(); }),
              "The type `Score` is not registered.");
    EXPECT_EQ(ErrorOf([&] { (void)container.Resolve<Game::IAudio>("voice"); }),
              "There is no implementation registered with the key `voice` for the type "
              "`Game::IAudio`.");
}

// Members are filled in order without rollback: audio is set, voice throws, and the setter is not
// reached.
TEST_F(KorInjectContainerTest, AFailedResolutionLeavesLaterMembersUnset) {
    container.Register<Game::IAudio, Game::Music>();  // no "voice", no Score
    Game::Hud hud;
    EXPECT_EQ(ErrorOf([&] { container.Inject(hud); }),
              "There is no implementation registered with the key `voice` for the type "
              "`Game::IAudio`.");
    EXPECT_NE(hud.audio, nullptr);
    EXPECT_EQ(hud.Tally(), nullptr);
}

// The first attempt fails because no IAudio is registered yet. Had the half-filled Hud been kept
// as the singleton, the later Resolve would return it with a null voice.
TEST_F(KorInjectContainerTest, ALazySingletonThatFailsIsMadeAgainNextTime) {
    container.RegisterSingleton<Game::Hud>();
    EXPECT_NE(ErrorOf([&] { (void)container.Resolve<Game::Hud>(); }), "no error");

    container.Register<Game::IAudio, Game::Music>();
    container.Register<Game::IAudio, Game::Voice>("voice");
    container.Register<Game::Score>();
    const auto hud = container.Resolve<Game::Hud>();
    EXPECT_NE(hud->voice, nullptr);
    EXPECT_EQ(container.Resolve<Game::Hud>(), hud);
}

// `first` must succeed and `second` must fail on the same container; `cause` is the nested
// message, without the outer one.
struct RegistrationCase {
    const char* name;
    void (*first)(KorInjectContainer&);
    void (*second)(KorInjectContainer&);
    const char* cause;
};

// The second case changes both key and lifetime, so neither lets an implementation be used twice.
// The third repeats both the key and the implementation, and the key is what gets reported.
const RegistrationCase REGISTRATION_CASES[] = {
    {"same type and key twice",
     [](KorInjectContainer& aContainer) { aContainer.Register<Game::IAudio, Game::Music>("x"); },
     [](KorInjectContainer& aContainer) { aContainer.Register<Game::IAudio, Game::Voice>("x"); },
     "The key `x` is already registered for the type `Game::IAudio`."},
    {"one implementation for two keys",
     [](KorInjectContainer& aContainer) { aContainer.Register<Game::IAudio, Game::Music>("a"); },
     [](KorInjectContainer& aContainer) {
         aContainer.RegisterSingleton<Game::IAudio, Game::Music>("b");
     },
     "The implementation type `Game::Music` is already registered."},
    {"a class registered twice",
     [](KorInjectContainer& aContainer) { aContainer.Register<Game::Score>(); },
     [](KorInjectContainer& aContainer) { aContainer.RegisterSingleton<Game::Score>(); },
     "The key `` is already registered for the type `Game::Score`."},
};

TEST_F(KorInjectContainerTest, AFailedRegistrationChangesNothing) {
    for (const RegistrationCase& registration : REGISTRATION_CASES) {
        SCOPED_TRACE(registration.name);
        // A new container per case keeps one case's registrations from causing the next one's
        // error.
        KorInjectContainer fresh;
        registration.first(fresh);
        EXPECT_EQ(ErrorOf([&] { registration.second(fresh); }),
                  std::string("Register type is failed! <- ") + registration.cause);
    }

    // The key of the failed registration was not left behind.
    container.Register<Game::IAudio, Game::Music>("a");
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_THROW((container.RegisterSingleton<Game::IAudio, Game::Music>("b")), Korvel::Exception);
    EXPECT_EQ(ErrorOf([&] { (void)container.Resolve<Game::IAudio>("b"); }),
              "There is no implementation registered with the key `b` for the type "
              "`Game::IAudio`.");
    EXPECT_EQ(container.Resolve<Game::IAudio>("a")->Channel(), "music");
}

// Making a Loop requires a Loop, so without detection the resolution would call itself until the
// stack ran out.
TEST_F(KorInjectContainerTest, ATypeThatNeedsItselfIsAnErrorNotARecursion) {
    container.RegisterSingleton<Game::Loop>();
    EXPECT_EQ(ErrorOf([&] { (void)container.Resolve<Game::Loop>(); }),
              "The type `Game::Loop` needs itself among its injected members.");
}

TEST_F(KorInjectContainerTest, SetupMakesAndInjects) {
    container.Register<Game::IAudio, Game::Music>();
    container.Register<Game::IAudio, Game::Voice>("voice");
    container.Register<Game::Score>();
    // The cast back is unchecked and holds because the Type and the cast name the same class. Hud
    // itself is not registered here.
    const auto hud = std::static_pointer_cast<Game::Hud>(container.Setup(Type::Of<Game::Hud>()));
    EXPECT_EQ(hud->voice->Channel(), "voice");
}

class KorInjectContainerSceneTest : public TestSupport::WorldTest {
protected:
    KorInjectContainer container;
};

TEST_F(KorInjectContainerSceneTest, ASceneInstanceIsHeldWeakly) {
    Platform::SceneObject& object = world.Create("Settings");
    Game::Settings& settings = object.AddComponent<Game::Settings>();
    container.RegisterSingleton(&settings);

    Game::SettingsView view;
    container.Inject(view);
    ASSERT_EQ(view.settings.Get(), &settings);
    EXPECT_EQ(view.settings->volume, 7);

    Platform::World::Destroy(object);
    world.Step();
    // The reference injected earlier and a new Resolve both turn null. The registration itself
    // remains, so Resolve returns null instead of throwing.
    EXPECT_EQ(view.settings, nullptr);
    EXPECT_EQ(container.Resolve<Game::Settings>(), nullptr);  // never a dangling pointer
}

}  // namespace
