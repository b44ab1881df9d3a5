#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "leaderboard/LeaderboardFixture.h"
#include "platform/input/Input.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "template/ui/leaderboard/LeadboardController.h"
#include "template/ui/leaderboard/LeadboardList.h"
#include "template/ui/leaderboard/LeadboardRow.h"
#include "template/ui/leaderboard/LeadboardView.h"

using namespace Tovrik;

namespace {

constexpr float FRAME = TestSupport::TestWorld::FRAME;
/// Rows whose tops lie in the container's height plus the padding above and below, and
/// one more where a row straddles each end.
int RowsThatFit(const LeadboardList& aList) {
    return static_cast<int>(std::ceil((aList.container->Height() + 2 * aList.padding) /
                                      aList.rowHeight)) +
           1;
}

class LeadboardListTest : public ScreenTest::LeaderboardFixture {
protected:
    /// The board shown and its move over, the list at rest.
    void SettleOnBoard(int aPlace = 500) {
        StorePlace(aPlace);
        ShowMove(3);
        ASSERT_TRUE(RunToNextButton());
        world.Step(10);
    }
    /// Drags from the list's centre by `aStep` pixels up per frame for `aFrames` frames and
    /// releases where the pointer is (in that frame, or in the frame of the last move).
    void Drag(float aStep, int aFrames, bool aReleaseWithLastMove = false) {
        glm::vec2 at = ListCentre();
        PointerDown(at);
        for (int i = 0; i < aFrames; ++i) {
            at.y += aStep;
            if (aReleaseWithLastMove && i == aFrames - 1) {
                Platform::Input::Feed(Platform::DeviceEvent::Pointer(
                    Platform::DeviceEvent::Type::PointerMove, at));
                PointerUp(at);
                return;
            }
            PointerMove(at);
        }
        PointerUp(at);
    }
    /// Steps until the list stops, at most `aFrames` frames; the distance it coasted.
    float Coast(int aFrames, int* aFramesTaken = nullptr) {
        const float start = List().ScrollY();
        int frames = 0;
        while (List().Velocity() != 0.0f && frames < aFrames) {
            world.Step();
            ++frames;
            EXPECT_LE(UsedRows(), RowsThatFit(List()));
        }
        if (aFramesTaken != nullptr) {
            *aFramesTaken = frames;
        }
        return List().ScrollY() - start;
    }
    /// Every used row shows its own entry where it belongs.
    void ExpectRowsMatchTheirEntries(int aQuantity) {
        for (const auto& row : List().Rows()) {
            if (!row || !row->IsUsed()) {
                continue;
            }
            const int i = row->Index();
            EXPECT_EQ(row->lblName->Text(), "P" + std::to_string(i));
            EXPECT_EQ(row->lblPlace->Text(), "#" + std::to_string(aQuantity - i));
            EXPECT_FLOAT_EQ(row->Transform().LocalPosition().y,
                            List().rowHeight * static_cast<float>(i - 1) + List().ScrollY());
        }
    }
};

TEST_F(LeadboardListTest, ADragMovesTheListWithThePointer) {
    SettleOnBoard();
    const float before = List().ScrollY();
    glm::vec2 at = ListCentre();
    PointerDown(at);
    for (int i = 0; i < 5; ++i) {
        at.y += 30.0f;  // pixels, one unit each on the design-sized screen
        PointerMove(at);
        EXPECT_TRUE(List().IsDragging());
        EXPECT_NEAR(List().ScrollY() - before, 30.0f * static_cast<float>(i + 1), 0.01f);
    }
    for (int i = 0; i < 3; ++i) {
        at.y -= 10.0f;
        PointerMove(at);
    }
    EXPECT_NEAR(List().ScrollY() - before, 120.0f, 0.01f);
    PointerUp(at);
    EXPECT_FALSE(List().IsDragging());
}

TEST_F(LeadboardListTest, ReleaseSpeedFollowsTheLastPointerSamples) {
    struct Case {
        const char* name;
        float step;       // pixels per frame
        int frames;
        bool sameFrame;   // the release comes in the frame of the last move
        float minSpeed;   // units per second, right after the release frame
        float maxSpeed;
    };
    const Case cases[] = {
        {"still", 0.0f, 10, false, 0.0f, 0.0f},
        {"slow", 2.0f, 10, false, 0.9f * 0.8f * 120.0f, 0.9f * 1.2f * 120.0f},
        {"flick", 40.0f, 6, false, 0.9f * 0.8f * 2400.0f, 0.9f * 1.2f * 2400.0f},
        {"flick down", -40.0f, 6, true, -0.9f * 1.2f * 2400.0f, -0.9f * 0.8f * 2400.0f},
    };
    SettleOnBoard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drag(c.step, c.frames, c.sameFrame);
        EXPECT_GE(List().Velocity(), c.minSpeed);
        EXPECT_LE(List().Velocity(), c.maxSpeed);
        Coast(300);
        EXPECT_EQ(List().Velocity(), 0.0f);
    }
}

TEST_F(LeadboardListTest, APressAndReleaseInOneFrameGiveNoSpeed) {
    SettleOnBoard();
    const float before = List().ScrollY();
    const glm::vec2 at = ListCentre();
    using Type = Platform::DeviceEvent::Type;
    Platform::Input::Feed(Platform::DeviceEvent::Pointer(Type::PointerDown, at));
    Platform::Input::Feed(Platform::DeviceEvent::Pointer(Type::PointerUp, at));
    world.Step();
    EXPECT_FALSE(List().IsDragging());
    EXPECT_EQ(List().Velocity(), 0.0f);  // two samples of one instant, not 0 / 0
    world.Step(5);
    EXPECT_EQ(List().ScrollY(), before);
    EXPECT_NE(RowShowing(503), nullptr);  // the rows are where they were
}

TEST_F(LeadboardListTest, AFlickCoastsLosingATenthOfItsSpeedEachFrameAndASlowDragHardlyCoasts) {
    SettleOnBoard();
    Drag(40.0f, 6);
    std::vector<float> steps;
    float last = List().ScrollY();
    for (int i = 0; i < 20; ++i) {
        const float speed = List().Velocity();
        world.Step();
        steps.push_back(List().ScrollY() - last);
        last = List().ScrollY();
        EXPECT_NEAR(steps.back(), speed * FRAME, 0.01f);
        EXPECT_NEAR(List().Velocity(), speed * LeadboardList::DECAY_FACTOR, 0.01f);
    }
    for (std::size_t i = 1; i < steps.size(); ++i) {
        // Far down the list, positions are floats good to a few thousandths of a unit.
        EXPECT_NEAR(steps[i] / steps[i - 1], LeadboardList::DECAY_FACTOR, 5e-3f);
    }
    const float flicked = Coast(300);
    EXPECT_EQ(List().Velocity(), 0.0f);
    EXPECT_GT(flicked, 0.0f);

    world.Step(5);
    Drag(2.0f, 10);
    int frames = 0;
    const float slow = Coast(300, &frames);
    EXPECT_GT(slow, 0.0f);
    EXPECT_LT(slow, 25.0f);
    EXPECT_LT(frames, 70);
}

TEST_F(LeadboardListTest, ReleasedPastAnEndTheListEasesBackToIt) {
    // A move to the last row leaves the list past its lower end.
    StorePlace(3);
    ShowMove(-3);
    ASSERT_TRUE(RunToNextButton());
    const float bound = -List().rowHeight / 2.0f;
    float previous = List().ScrollY();
    EXPECT_GT(previous, bound + 5.0f);
    for (int i = 0; i < 120; ++i) {
        world.Step();
        EXPECT_LE(List().ScrollY(), previous);
        EXPECT_GE(List().ScrollY(), bound);
        previous = List().ScrollY();
    }
    EXPECT_NEAR(previous, bound, 1.0f);

    // Dragged past it by hand, the same.
    Drag(40.0f, 8);
    EXPECT_GT(List().ScrollY(), bound + 200.0f);
    world.StepSeconds(4.0f);
    EXPECT_NEAR(List().ScrollY(), bound, 1.0f);
}

TEST_F(LeadboardListTest, TheMoveScrollsAlongTheCurveOverTheScrollDuration) {
    struct Case {
        const char* name;
        Platform::AnimationCurve curve;
        float duration;
    };
    const Case cases[] = {
        {"linear", Platform::AnimationCurve::Linear(0, 0, 1, 1), 3.0f},
        {"overshoot", Platform::AnimationCurve({{0, 0, 0, 3}, {0.6f, 1.15f, 0, 0}, {1, 1, 0, 0}}), 1.5f},
    };
    int place = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List().curve = c.curve;
        List().scrollDuration = c.duration;
        StorePlace(place);
        ShowMove(10);
        const int from = place;
        const int to = place + 10;
        const float start = -List().rowHeight * static_cast<float>(from - 1);
        const float end = -List().rowHeight * static_cast<float>(to - 1);
        for (int frame = 0; frame < 120 && !List().IsScrollingToPlace(); ++frame) {
            world.Step();
        }
        ASSERT_TRUE(List().IsScrollingToPlace());
        // The frame that started the scroll has not moved it yet.
        EXPECT_FLOAT_EQ(List().ScrollY(), start);
        int frames = 0;
        bool overshot = false;
        while (List().IsScrollingToPlace() && frames < 400) {
            world.Step();
            ++frames;
            const float v = c.curve.Evaluate(static_cast<float>(frames) * FRAME / c.duration);
            EXPECT_NEAR(List().ScrollY(), start + (end - start) * v, 0.05f) << frames;
            overshot = overshot || List().ScrollY() < end - 1.0f;
            if (List().IsScrollingToPlace()) {
                // The place counts along with the scroll, to the nearest whole place.
                const int rank = std::stoi(Floating().lblPlace->Text().substr(1));
                EXPECT_NEAR(rank, 1000.0f - (from + (to - from) * v), 0.501f) << frames;
            }
        }
        const int expected = static_cast<int>(std::ceil(c.duration / FRAME - 1e-3f));
        EXPECT_NEAR(frames, expected, 1);
        EXPECT_FLOAT_EQ(List().ScrollY(), end);
        EXPECT_EQ(overshot, c.name == std::string("overshoot"));
        ASSERT_TRUE(RunToNextButton());
        TapNext();
        place = to;
    }
}

TEST_F(LeadboardListTest, RowsAreRecycledWhateverTheListLength) {
    View().Show();
    world.StepSeconds(0.6f);
    for (const int quantity : {3, 40, 1000, 20000}) {
        SCOPED_TRACE(quantity);
        List().OnQuantity = [quantity] { return quantity; };
        List().OnRequestData = [](int aIndex) {
            return LeadboardList::Row{"P" + std::to_string(aIndex), "flag_german", aIndex};
        };
        List().UpdateContent();
        world.Step();
        ExpectRowsMatchTheirEntries(quantity);
        std::vector<int> places;
        for (int k = 0; k < 60; ++k) {
            places.push_back(quantity * k / 60);  // across the whole list
        }
        for (int k = 0; k < 30; ++k) {
            places.push_back(quantity / 2 + k / 3);  // and row by row
        }
        for (const int place : places) {
            List().SetPlace(place);
            world.Step();
            EXPECT_LE(UsedRows(), RowsThatFit(List()));
            ExpectRowsMatchTheirEntries(quantity);
            // No gap: every row wholly inside the container is there.
            const float half = List().container->Height() / 2.0f - List().rowHeight / 2.0f;
            for (int i = 0; i < quantity; ++i) {
                const float y = List().rowHeight * static_cast<float>(i - 1) + List().ScrollY();
                if (std::abs(y) <= half) {
                    EXPECT_NE(RowShowing(i), nullptr) << i;
                }
            }
        }
        EXPECT_LE(static_cast<int>(List().Rows().size()), RowsThatFit(List()));
    }
}

}  // namespace
