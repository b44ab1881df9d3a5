/*
 * Checks three rules of the event type: handlers are matched by the function and object they bind,
 * a raise runs over the handlers present when it began, and a copied event starts empty. The
 * handlers append to the global g_calls, cleared by the fixture's constructor before a test body
 * runs, so one comparison covers who ran, with which value and in what order.
 */
#include "core/engine/Event.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_calls;

void FreeHandler(int aValue) {
    g_calls.push_back("free " + std::to_string(aValue));
}

struct Counter {
    std::string name;
    void Add(int aValue) { g_calls.push_back(name + " " + std::to_string(aValue)); }
};

class EventTest : public ::testing::Test {
protected:
    EventTest() { g_calls.clear(); }
};

TEST_F(EventTest, HandlersCompareByIdentity) {
    Korvel::Event<int> event;
    Counter a{"a"};
    Counter b{"b"};
    EXPECT_FALSE(event.HasListeners());
    event.Subscribe(&FreeHandler);
    event.Subscribe<&Counter::Add>(a);
    event.Subscribe<&Counter::Add>(b);
    event.Raise(1);
    event.Unsubscribe<&Counter::Add>(a);  // a fresh binding names the same handler
    event.Unsubscribe(&FreeHandler);
    event.Raise(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"free 1", "a 1", "b 1", "b 2"}));
    event.Unsubscribe<&Counter::Add>(b);
    EXPECT_FALSE(event.HasListeners());
    event.Unsubscribe<&Counter::Add>(b);  // not subscribed: no effect
}

TEST_F(EventTest, RaiseWalksASnapshot) {
    Korvel::Event<int> event;
    struct Reentrant {
        Korvel::Event<int>* event;
        Counter* late;
        void Handle(int aValue) {
            g_calls.push_back("reentrant " + std::to_string(aValue));
            // Both changes made here apply from the next raise. While 1 is raised, "after" still
            // gets its turn and "late" does not run; for 2 this handler is gone and "late" follows
            // "after", having subscribed last.
            event->Unsubscribe<&Reentrant::Handle>(*this);
            event->Subscribe<&Counter::Add>(*late);
        }
    };
    Counter late{"late"};
    Counter after{"after"};
    Reentrant reentrant{&event, &late};
    event.Subscribe<&Reentrant::Handle>(reentrant);
    event.Subscribe<&Counter::Add>(after);
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"reentrant 1", "after 1", "after 2", "late 2"}));
}

TEST_F(EventTest, ACopyHasNoHandlers) {
    Korvel::Event<int> event;
    event.Subscribe(&FreeHandler);
    Korvel::Event<int> copy(event);
    EXPECT_TRUE(event.HasListeners());
    EXPECT_FALSE(copy.HasListeners());
}

}  // namespace
