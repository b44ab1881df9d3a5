/*
 * Feeds hand-made SDL events through the queue and checks how the input and graphics layers show
 * them to a game. A test pushes its events, steps the world once so that they are read, and then
 * asks Platform::Input or Platform::Graphics for the result. The fixture needs the offscreen
 * window, so the tests are skipped where it cannot be made.
 */
#include "platform/render/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "support/TestWorld.h"

namespace {

/// The offscreen context's window is 16 × 16 pixels; its events use that size.
constexpr float WINDOW_HEIGHT = 16.0f;

class WindowEventsTest : public TestSupport::WorldTest {
protected:
    void SetUp() override {
        if (!Platform::RenderOffscreen(8, 8)) {
            GTEST_SKIP() << "no offscreen OpenGL ES 3.0 on this machine (SDL offscreen/EGL)";
        }
        // Drops whatever is still queued from making the window, so a step sees what the test
        // itself pushed.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // SDL_PushEvent returns 1 on success, 0 if a filter dropped the event and a negative number on
    // error.
    static void Push(SDL_Event aEvent) { ASSERT_EQ(SDL_PushEvent(&aEvent), 1) << SDL_GetError(); }
    static SDL_Event Mouse(Uint32 aType, Uint8 aButton, int aX, int aY) {
        SDL_Event event{};
        event.type = aType;
        event.button.button = aButton;
        event.button.x = aX;
        event.button.y = aY;
        return event;
    }
};

TEST_F(WindowEventsTest, LeftMouseButtonIsThePrimaryPointerFromTheBottomLeft) {
    Push(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1));  // not the pointer
    world.Step(1);
    EXPECT_FALSE(Platform::Input::PointerHeld());

    Push(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 4));
    world.Step(1);  // the events of a frame count in that frame
    EXPECT_TRUE(Platform::Input::PointerDown());
    // SDL counts y downwards from the top edge, so 4 becomes 16 - 4 = 12.
    EXPECT_EQ(Platform::Input::PointerPosition(), glm::vec2(10, WINDOW_HEIGHT - 4));
    Push(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 4));
    world.Step(1);
    EXPECT_TRUE(Platform::Input::PointerUp());
}

TEST_F(WindowEventsTest, FingersBecomeTouchesWithIdsAndKeysArrive) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 987654321;  // devices number fingers freely
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.75f;
    Push(finger);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    Push(key);
    world.Step(1);
    ASSERT_EQ(Platform::Input::TouchCount(), 1);
    EXPECT_EQ(Platform::Input::GetTouch(0).fingerId, 0);  // the game sees 0, 1, 2, ...
    // SDL gives finger positions as fractions of the window from the top left: x is 0.25 * 16 = 4,
    // and y is 16 - 0.75 * 16 = 4.
    EXPECT_EQ(Platform::Input::GetTouch(0).position, glm::vec2(4, 4));
    EXPECT_TRUE(Platform::Input::GetKeyDown(Platform::Key::Space));
}

TEST_F(WindowEventsTest, ClosingTheWindowAsksTheGameToStop) {
    EXPECT_FALSE(Platform::Graphics::QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    world.Step(1);
    EXPECT_TRUE(Platform::Graphics::QuitRequested());
}

}  // namespace
