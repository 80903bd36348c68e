/*
 * Exercises the engine's process-wide services: the reset registry, the console, the resource
 * cache, the device facts and the global random state, together with the mathematical value types.
 * The services keep static state, so each test counts on the clean start its fixture gives and
 * reads exact contents, not differences. The value types share nothing and are simply compared
 * with results worked out by hand.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.hpp"
#include "engine/Application.hpp"
#include "engine/Math.hpp"
#include "engine/Profiler.hpp"
#include "engine/Random.hpp"
#include "engine/Resources.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"

using namespace engine;

class EngineServicesTest : public EngineTest {};

TEST_F(EngineServicesTest, ResetsRegisterOncePerNameAndRunInPhaseOrder) {
    std::vector<std::string> ran;
    // Registered first but run last: the phase decides the order, and the default phase used below
    // comes before this one.
    StaticReset::Register(
        "test.late", [&] { ran.push_back("late"); }, StaticReset::Phase::BeforeSceneLoad);
    StaticReset::Register("test.early", [&] { ran.push_back("early"); });
    // A name that is already taken keeps its first callback, so "duplicate" never appears in the
    // list.
    StaticReset::Register("test.early", [&] { ran.push_back("duplicate"); });
    EXPECT_TRUE(StaticReset::IsRegistered("test.early"));
    StaticReset::RunAll();
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "late"}));
    // The callbacks write to a local vector by reference, so they have to be removed before the
    // test returns; a later reset would write to a vector that is gone.
    StaticReset::Unregister("test.early");
    StaticReset::Unregister("test.late");
    EXPECT_FALSE(StaticReset::IsRegistered("test.early"));
    // An empty callback is refused at registration, not when a reset tries to call it.
    EXPECT_THROW(StaticReset::Register("test.empty", nullptr), std::invalid_argument);
}

TEST_F(EngineServicesTest, ConsoleCapturesEachChannelFromAnyThread) {
    std::vector<std::string> sunk;
    // A sink is handed the lines of all channels along with the channel, and this one keeps the
    // warnings.
    auto sink = Console::AddSink([&](LogChannel channel, std::string_view line) {
        if (channel == LogChannel::Warning) sunk.emplace_back(line);
    });
    Console::Log("plain");
    Console::LogWarning("careful");
    // Joining the thread before the checks makes sure its line has been written by then.
    std::thread([] { Console::LogError("from a worker"); }).join();
    Console::LogException(std::runtime_error("boom"));
    Console::RemoveSink(sink);
    // Removing the sink stops the forwarding but not the capture, so "after" is found among the
    // warnings and not in sunk.
    Console::LogWarning("after");

    EXPECT_EQ(Console::Captured(LogChannel::Log), (std::vector<std::string>{"plain"}));
    EXPECT_EQ(Console::Captured(LogChannel::Warning), (std::vector<std::string>{"careful", "after"}));
    EXPECT_EQ(Console::Captured(LogChannel::Error), (std::vector<std::string>{"from a worker"}));
    // An exception is captured by the text of its what().
    EXPECT_EQ(Console::Captured(LogChannel::Exception), (std::vector<std::string>{"boom"}));
    EXPECT_EQ(sunk, (std::vector<std::string>{"careful"}));
}

TEST_F(EngineServicesTest, ResourcesBuildOnceAndUnloadOnlyWhatNobodyHolds) {
    // Counts runs of the factory, which is called when a load finds nothing in the cache and not
    // at registration.
    int built = 0;
    Resources::Register<std::string>("base", [&] {
        ++built;
        return std::make_shared<std::string>("table");
    });
    auto held = Resources::Load<std::string>("base");
    ASSERT_TRUE(held);
    EXPECT_EQ(*held, "table");
    // The same pointer comes back, so the second load was served from the cache.
    EXPECT_EQ(Resources::Load<std::string>("base"), held);
    EXPECT_EQ(Resources::Load<int>("base"), nullptr);  // names are per type
    EXPECT_EQ(Resources::Load<std::string>("missing"), nullptr);

    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0u);  // still held
    held.reset();
    // With held released, the cache is the only owner left, and that is what makes the table
    // unused.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
    EXPECT_EQ(Resources::CachedCount(), 0u);
    // Unloading drops the object but keeps the registration, so this load runs the factory a
    // second time.
    Resources::Load<std::string>("base");
    EXPECT_EQ(built, 2);
    // Calls are counted whether or not they free anything; the first one freed nothing.
    EXPECT_EQ(Resources::unloadCalls(), 2u);
}

TEST_F(EngineServicesTest, DeviceFactsAreSettableAndResetBetweenTests) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
    Screen::SetSize(720, 1280);
    // Until a safe area is set, it follows the screen and covers it whole.
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 720, 1280));
    Screen::SetSafeArea(Rect(0, 50, 720, 1130));
    // The bottom edge of 50 plus the height of 1130 gives 1180.
    EXPECT_EQ(Screen::safeArea().yMax(), 1180);
    EXPECT_THROW(Screen::SetSize(0, 10), std::invalid_argument);

    // The numbers themselves are pinned, so reordering the enumerators fails here.
    EXPECT_EQ(static_cast<int>(NetworkReachability::NotReachable), 0);
    EXPECT_EQ(static_cast<int>(NetworkReachability::ReachableViaCarrierDataNetwork), 1);
    EXPECT_EQ(static_cast<int>(NetworkReachability::ReachableViaLocalAreaNetwork), 2);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Application::SetSystemLanguage("German");
    Application::SetGCMode(GCMode::Disabled);
    Application::OpenURL("market://details?id=com.corvane.qor");
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_EQ(Application::OpenedURLs(), (std::vector<std::string>{"market://details?id=com.corvane.qor"}));
    EXPECT_EQ(Application::gcMode(), GCMode::Disabled);

    // A reset in the middle of the test stands for the change from one test to the next: the
    // values set above must fall back to their defaults.
    StaticReset::RunAll();
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_TRUE(Application::OpenedURLs().empty());
    EXPECT_EQ(Application::systemLanguage(), "English");
    EXPECT_EQ(Application::gcMode(), GCMode::Enabled);
    EXPECT_EQ(Time::targetFrameRate(), -1);
}

TEST_F(EngineServicesTest, ValueTypesBehaveLikeValues) {
    EXPECT_EQ(Vector2(1, 2) + Vector2(3, 4), Vector2(4, 6));
    // Right crossed with up gives forward, which fixes the left-handed axes.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector2Int(2, 3) * 2, Vector2Int(4, 6));
    EXPECT_TRUE(Vector2Int(1, 5) < Vector2Int(2, 0));  // ordered, so usable as map keys
    // 0.5 * 255 is 127.5, which is rounded to 128 and not cut off to 127.
    EXPECT_EQ(Color32::FromColor(Color(1, 0.5f, 0, 1)), Color32(255, 128, 0, 255));
    EXPECT_EQ(Color32(255, 0, 0, 255).ToColor(), Color::red());
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_FALSE(r.Contains({10, 5}));  // the maximum edge is outside
    // The arguments are centre and size, so the box reaches from -1 to 1; taking in x = 3 moves
    // that one side and leaves the others.
    Bounds b(Vector3::zero(), Vector3(2, 2, 2));
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    Quaternion q = Quaternion::Euler(0, 90, 0);
    // A quarter turn about the vertical axis takes forward to right, which also fixes the
    // direction of positive angles.
    Vector3 turned = q * Vector3::forward();
    EXPECT_NEAR(turned.x, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.z, 0.0f, 1e-5f);
    // Three different angles, so axes mixed up on the way to the quaternion and back would show.
    Vector3 e = Quaternion::Euler(10, 20, 30).eulerAngles();
    EXPECT_NEAR(e.x, 10.0f, 1e-3f);
    EXPECT_NEAR(e.y, 20.0f, 1e-3f);
    EXPECT_NEAR(e.z, 30.0f, 1e-3f);
    // Halves go to the nearest even number, so 2.5 goes down and 3.5 goes up.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
}

TEST_F(EngineServicesTest, GlobalRandomStateRepeatsForASeed) {
    Random::InitState(1234);
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::Range(0, 100));
    Random::InitState(1234);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Range(0, 100), first[static_cast<std::size_t>(i)]);
    EXPECT_EQ(Random::seed(), 1234);
    // An empty range gives back its bound instead of failing.
    EXPECT_EQ(Random::Range(5, 5), 5);
    float f = Random::Range(2.0f, 3.0f);
    EXPECT_GE(f, 2.0f);
    // The upper bound is allowed as a result for floats.
    EXPECT_LE(f, 3.0f);
    EXPECT_GE(Profiler::GetTotalAllocatedMemoryLong(), 0);
}
