/*
 * Checks how subscriptions are stored, matched, removed and called, first on Event from one thread
 * and then on ThreadSafeEvent with handlers that change the list and with several threads. The
 * tests mostly let handlers write to a shared log and compare it after a raise, so the order of
 * calls is checked along with their number. A subscription can be found again by its Connection,
 * by an owner address, or by an object together with a member function. A raise works on the list
 * as it stood when the raise began, and several tests depend on that.
 */
#include "events/Event.hpp"
#include "events/ThreadSafeEvent.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using events::Connection;
using events::Event;
using events::ThreadSafeEvent;

namespace {

// Writes the object's name and the member called into a log shared between listeners, so one list
// shows who ran and in which order. The log is borrowed and must outlive the listener.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int value) { log->push_back(name + ".OnValue " + std::to_string(value)); }
    void OnOther(int value) { log->push_back(name + ".OnOther " + std::to_string(value)); }
    // Const, so that subscribing a const member function, and subscribing through a pointer to
    // const, are covered too.
    void Peek(int value) const { log->push_back(name + ".Peek " + std::to_string(value)); }
};

struct DerivedListener : Listener {
    void OnDerived(int value) { log->push_back(name + ".OnDerived " + std::to_string(value)); }
};

}  // namespace

TEST(EventTest, RaisesInSubscriptionOrderOnlyWithSubscribers) {
    Event<int, const std::string&> event;
    EXPECT_FALSE(event.HasSubscribers());
    event.Raise(1, "nobody");  // nothing to call

    std::vector<std::string> log;
    event.Subscribe([&](int n, const std::string& s) { log.push_back("a" + std::to_string(n) + s); });
    event.Subscribe([&](int n, const std::string& s) { log.push_back("b" + std::to_string(n) + s); });
    EXPECT_TRUE(event.HasSubscribers());
    EXPECT_EQ(event.SubscriberCount(), 2u);
    event.Raise(7, "x");
    EXPECT_EQ(log, (std::vector<std::string>{"a7x", "b7x"}));

    EXPECT_THROW(event.Subscribe(nullptr), std::invalid_argument);
}

// Identical subscriptions are kept side by side, and removing one takes the newest match. Object
// plus member forms one kind of key and a bare owner address another, so neither single-removal
// form finds the other's entries.
TEST(EventTest, UnsubscribeRemovesTheLastMatchingSubscription) {
    std::vector<std::string> log;
    Event<int> event;
    Listener a{&log, "a"};
    Listener b{&log, "b"};
    int ownerA = 0;

    event.Subscribe(&a, &Listener::OnValue);  // 1
    event.Subscribe(&b, &Listener::OnValue);  // 2
    event.Subscribe(&a, &Listener::OnOther);  // 3: same object, other member: another delegate
    event.Subscribe(&a, &Listener::OnValue);  // 4: a duplicate of 1
    event.Subscribe(&ownerA, [&](int) { log.push_back("owner first"); });
    event.Subscribe(&ownerA, [&](int) { log.push_back("owner second"); });
    event.Subscribe(&a, &Listener::Peek);

    EXPECT_TRUE(event.Unsubscribe(&a, &Listener::OnValue));  // removes 4, not 1
    EXPECT_TRUE(event.Unsubscribe(&ownerA));                 // removes "owner second"
    EXPECT_FALSE(event.Unsubscribe(&a));                     // a plain owner key of &a was never used
    EXPECT_FALSE(event.Unsubscribe(&b, &Listener::OnOther));
    EXPECT_TRUE(event.Unsubscribe(&a, &Listener::Peek));
    event.Raise(1);
    // The order proves which duplicate went: without subscription 1 instead of 4, "a.OnValue 1"
    // would come after "a.OnOther 1".
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnValue 1", "b.OnValue 1", "a.OnOther 1", "owner first"}));

    log.clear();
    // Matches on the object whatever the member: OnValue (1) and OnOther (3) are left for a, since
    // 4 and Peek are already gone. The entry of b and the one under ownerA stay.
    EXPECT_EQ(event.UnsubscribeAll(&a), 2u);
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"b.OnValue 2", "owner first"}));
}

TEST(EventTest, MembersOfABaseClassBindToTheDerivedObject) {
    std::vector<std::string> log;
    Event<int> event;
    // The inner braces initialise the Listener base, as DerivedListener is an aggregate without a
    // constructor.
    DerivedListener d{{&log, "d"}};
    const DerivedListener& constD = d;
    event.Subscribe(&d, &Listener::OnValue);
    event.Subscribe(&d, &DerivedListener::OnDerived);
    event.Subscribe(&constD, &Listener::Peek);
    event.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string>{"d.OnValue 3", "d.OnDerived 3", "d.Peek 3"}));
    EXPECT_TRUE(event.Unsubscribe(&d, &Listener::OnValue));
    EXPECT_TRUE(event.Unsubscribe(&constD, &Listener::Peek));
    // Two of the three were removed above, so just OnDerived remains, and it is found under the
    // same object address as the base members.
    EXPECT_EQ(event.UnsubscribeAll(&d), 1u);
    EXPECT_FALSE(event.HasSubscribers());
}

// A Connection names one subscription of one event. Using it a second time, on another event, or
// when default-constructed returns false and changes nothing.
TEST(EventTest, ConnectionsRemoveExactlyTheirSubscriptionOnce) {
    std::vector<int> calls;
    Event<> first;
    Event<> second;
    const Connection one = first.Subscribe([&] { calls.push_back(1); });
    const Connection two = first.Subscribe([&] { calls.push_back(2); });
    second.Subscribe([&] { calls.push_back(3); });
    EXPECT_NE(one, two);

    EXPECT_FALSE(second.Unsubscribe(one));  // a connection of another event matches nothing there
    EXPECT_TRUE(first.Unsubscribe(one));
    EXPECT_FALSE(first.Unsubscribe(one));
    EXPECT_FALSE(first.Unsubscribe(Connection{}));
    first.Raise();
    second.Raise();
    EXPECT_EQ(calls, (std::vector<int>{2, 3}));

    EXPECT_TRUE(first.Unsubscribe(two));
    EXPECT_FALSE(first.HasSubscribers());
}

// Handlers may edit the list while it is being raised, but the edits show from the next raise on.
// In Raise(1) the first handler drops second and adds a new one, yet second still runs and the new
// one does not; Raise(2) then finds just first and the added handler.
TEST(EventTest, ARaiseUsesTheSubscribersItStartedWith) {
    std::vector<std::string> log;
    Event<int> event;
    // Declared before the handlers that capture them by reference: the values are assigned by
    // Subscribe further down and read when the handlers run.
    Connection second;
    Connection third;
    event.Subscribe([&](int n) {
        log.push_back("first " + std::to_string(n));
        if (n == 1) {
            event.Unsubscribe(second);                                                     // still called in this raise
            event.Subscribe([&](int m) { log.push_back("added " + std::to_string(m)); });  // not in this raise
        }
    });
    second = event.Subscribe([&](int n) { log.push_back("second " + std::to_string(n)); });
    third = event.Subscribe([&](int n) {
        log.push_back("third " + std::to_string(n));
        event.Unsubscribe(third);  // a handler removing itself
    });

    event.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "second 1", "third 1"}));
    log.clear();
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first 2", "added 2"}));
}

TEST(EventTest, HandlerExceptionStopsTheRaiseAndPropagates) {
    std::vector<int> calls;
    Event<> event;
    event.Subscribe([&] { calls.push_back(1); });
    event.Subscribe([] { throw std::runtime_error("handler"); });
    event.Subscribe([&] { calls.push_back(3); });
    // The exception leaves Raise itself, so the third handler is skipped and the caller has to
    // deal with the error.
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST(EventTest, MovedEventKeepsItsSubscribers) {
    int calls = 0;
    Event<> event;
    event.Subscribe([&] { ++calls; });
    Event<> moved(std::move(event));
    moved.Raise();
    EXPECT_EQ(calls, 1);
}

// Four threads add 200 lasting subscriptions each while another thread keeps raising. A list
// update that overwrote a concurrent one would leave fewer than 800 at the end.
TEST(ThreadSafeEventTest, ConcurrentSubscribersAndRaisesLoseNothing) {
    ThreadSafeEvent<int> event;
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    // Atomic because the handlers run on the raiser thread while this thread also resets and reads
    // the sum.
    std::atomic<long> raisedSum{0};
    std::atomic<bool> stop{false};

    // A raiser running all the time: every raise sees some consistent list.
    std::thread raiser([&] {
        while (!stop.load()) event.Raise(1);
    });
    std::vector<std::thread> workers;
    // Used for their addresses alone, one owner key per thread. The vector has its full size from
    // the start, so the addresses stay put.
    std::vector<int> owners(kThreads);
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // Added and removed again in each round, so that removals compete with the
                // additions of the other threads.
                const Connection temporary = event.Subscribe([&](int) {});
                event.Subscribe(&owners[t], [&](int n) { raisedSum += n; });
                EXPECT_TRUE(event.Unsubscribe(temporary));
            }
        });
    for (auto& worker : workers) worker.join();
    // The raiser must have ended before the sum is reset, or a raise still under way could add to
    // it and spoil the exact count below.
    stop = true;
    raiser.join();

    EXPECT_EQ(event.SubscriberCount(), static_cast<std::size_t>(kThreads * kPerThread));
    raisedSum = 0;
    event.Raise(1);
    // Each lasting handler adds 1 in this single raise, which gives 4 * 200 = 800; the temporary
    // ones would add nothing even if they were left.
    EXPECT_EQ(raisedSum.load(), kThreads * kPerThread);
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(event.UnsubscribeAll(&owners[t]), static_cast<std::size_t>(kPerThread));
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(ThreadSafeEventTest, HandlerMayChangeTheEventDuringARaise) {
    ThreadSafeEvent<> event;
    int calls = 0;
    Connection self;
    self = event.Subscribe([&] {
        ++calls;
        event.Unsubscribe(self);  // would deadlock if the raise held the lock
        event.Subscribe([&] { ++calls; });
    });
    event.Raise();
    event.Raise();
    // The first raise calls the original handler, which replaces itself; the second calls just the
    // replacement. A raise that picked up the new handler at once would count 2 after the first
    // raise and 3 after the second.
    EXPECT_EQ(calls, 2);
}
