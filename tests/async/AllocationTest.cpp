// Counts heap allocations made by the running thread, to check that the per-frame paths allocate nothing.
#include "AsyncFixture.hpp"
#include "async/Async.hpp"
#include "events/Event.hpp"
#include "events/ThreadSafeEvent.hpp"

#include <cstdlib>
#include <new>

namespace {
// One counter per thread, so allocations on other threads cannot disturb a measurement.
thread_local long allocations = 0;
}

// Replaces the global allocation function for the whole test program, so allocations inside the
// standard containers and std::function count as well.
void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Memory now comes from malloc, so the matching delete must hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace async;

namespace {

using AllocationTest = asynctest::AsyncTest;

// Takes a difference, so allocations made before the call do not matter.
template <typename F>
long AllocationsIn(F&& f) {
    const long before = allocations;
    f();
    return allocations - before;
}

}  // namespace

TEST_F(AllocationTest, FrameLoopsAndTimersAllocateNothingPerPump) {
    int frames = 0;
    auto everyFrame = [&frames]() -> Task<void> {
        for (;;) {
            ++frames;
            co_await Yield();
        }
    };
    // Stays false, and the clock stays at 0, so the wait and the timer are still pending during
    // the measured pumps.
    bool ready = false;
    auto loop = everyFrame();
    auto polled = WaitUntil([&ready] { return ready; });
    auto timer = Delay(1000.0);
    Pump(3);  // warm up: the posted-item buffers reach their size
    Scheduler::Main().Post([] {});
    Pump(2);

    EXPECT_EQ(AllocationsIn([&] { Pump(50); }), 0);
    // One run at the call itself, then one per pump: 1 + 3 + 2 + 50 = 56.
    EXPECT_EQ(frames, 56);
}

TEST_F(AllocationTest, RaisingAnUnchangedEventAllocatesNothing) {
    int calls = 0;
    events::Event<int, const std::string&> event;
    events::ThreadSafeEvent<int> safe;
    for (int i = 0; i < 3; ++i) {
        event.Subscribe([&calls](int, const std::string&) { ++calls; });
        safe.Subscribe([&calls](int) { ++calls; });
    }
    // Built outside the measurement and too long for the usual small-string buffer, so a raise
    // that copied it would show up as an allocation.
    const std::string text(64, 'x');
    EXPECT_EQ(AllocationsIn([&] {
                  for (int i = 0; i < 10; ++i) {
                      event.Raise(i, text);
                      safe.Raise(i);
                  }
              }),
              0);
    // Ten rounds with three handlers on each of two events: 10 * (3 + 3) = 60.
    EXPECT_EQ(calls, 60);
    // The counter does see allocations: changing the list copies it.
    EXPECT_GT(AllocationsIn([&] { event.Subscribe([](int, const std::string&) {}); }), 0);
}
