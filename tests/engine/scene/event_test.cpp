// Static multicast events: order, and listeners changing the list during a raise.
#include "engine/event/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Event, RaisesInOrderAddedAndNothingWithoutListeners)
{
    vx::Event<int> e;
    e.Raise(1); // no listeners: nothing happens
    std::vector<std::string> calls;
    e.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    e.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

// "self" removes itself and adds "late", and "killer" removes "victim" before its turn. The first
// raise therefore calls self, killer and last. The second calls killer, last and late, the
// newcomer at the end.
TEST(Event, ListenersChangingTheListDuringARaiseSkipNoOneAndCallNoOneTwice)
{
    vx::Event<> e;
    std::vector<std::string> calls;
    // Declared ahead of the listeners, which capture them by reference and read the ids only
    // during a raise, when both have been assigned.
    vx::ListenerId self = 0, victim = 0;
    self = e.Add([&] {
        calls.push_back("self");
        e.Remove(self); // removes itself
        e.Add([&] { calls.push_back("late"); });
    });
    e.Add([&] {
        calls.push_back("killer");
        e.Remove(victim);
    });
    victim = e.Add([&] { calls.push_back("victim"); });
    e.Add([&] { calls.push_back("last"); });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "killer", "last"}));
    calls.clear();
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"killer", "last", "late"}));
}

TEST(Event, ClearAndRemoveOwnerRemoveEveryMatchingListener)
{
    vx::Event<> e;
    int a = 0, b = 0, owner = 0;
    // The address of owner serves only as a tag. Five matching listeners in a row would expose a
    // removal loop that skips the neighbour of each erased entry.
    for (int i = 0; i < 5; ++i) e.Add([&] { ++a; }, &owner);
    e.Add([&] { ++b; });
    e.RemoveOwner(&owner);
    e.Raise();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    e.Clear();
    EXPECT_EQ(e.Count(), 0u);
    e.Raise();
    EXPECT_EQ(b, 1);
}

} // namespace
