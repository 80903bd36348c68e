/*
 * Steps a LoaderCollection through frames by hand, with loaders whose loads end only when a test
 * opens their gate. A test adds loaders, calls PrepareLoading and Load in that order, then
 * alternates Finish or Fail with Frame, because the collection reacts to an ended load in a later
 * frame. Loaders write their starts into one shared journal, so the tests can check order and
 * overlap. Progress steps, garbage collector mode and captured console lines show the rest of the
 * collection's behaviour.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/loading/LoaderCollection.hpp"
#include "app/systems/RecursiveDependencyException.hpp"
#include "async/CompletionSource.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/StaticReset.hpp"
#include "services/profiling/PerformanceService.hpp"

namespace corvane::loading_test {

// Shared by the loaders of one test: what happened, in order.
struct Journal {
    std::vector<std::string> events;
    LoaderCollection* collection = nullptr;
};

// A loader whose load waits until the test lets it finish (or fail).
class ControlledLoader : public Loader {
public:
    explicit ControlledLoader(Journal& journal) : journal_(journal) {}
    ControlledLoader(Journal& journal, std::string name) : Loader(std::move(name)), journal_(journal) {}

    // Writes the start line before the first suspension. RunningCount already includes this
    // loader, so the first one to start writes running=1.
    async::Task<void> Load(LoaderCollection& loaders) override {
        journal_.events.push_back("start " + TypeName() + " running=" + std::to_string(loaders.RunningCount()));
        OnStart(loaders);
        co_await gate_.Task();
        // Read after the gate opens, so one gate serves both outcomes and the error leaves through
        // the loader's own task.
        if (fail_) throw std::runtime_error("load failed: " + TypeName());
    }
    virtual void OnStart(LoaderCollection&) {}

    void Finish() { gate_.TrySetResult(); }
    void Fail() {
        // Set before the gate opens: the waiting Load may resume inside TrySetResult and would
        // otherwise miss the flag and end normally.
        fail_ = true;
        gate_.TrySetResult();
    }

protected:
    // Held by reference, so the journal must outlive each loader built with it.
    Journal& journal_;

private:
    async::CompletionSource<void> gate_;
    bool fail_ = false;
};

struct A : LoaderBase<A, ControlledLoader> {
    using LoaderBase::LoaderBase;
};
struct B : LoaderBase<B, ControlledLoader> {
    using LoaderBase::LoaderBase;
};
struct C : LoaderBase<C, ControlledLoader> {
    using LoaderBase::LoaderBase;
    using After = LoadAfter<A>;
};
// X waits for A because A names it in LoadBefore.
struct X;
struct ABefore : LoaderBase<ABefore, ControlledLoader> {
    using LoaderBase::LoaderBase;
    using Before = LoadBefore<X>;
};
struct X : LoaderBase<X, ControlledLoader> {
    using LoaderBase::LoaderBase;
};

// Priority: H waits for P; P, Q and R wait for G.
struct G : LoaderBase<G, ControlledLoader> {
    using LoaderBase::LoaderBase;
};
struct P : LoaderBase<P, ControlledLoader> {
    using LoaderBase::LoaderBase;
    using After = LoadAfter<G>;
};
struct Q : LoaderBase<Q, ControlledLoader> {
    using LoaderBase::LoaderBase;
    using After = LoadAfter<G>;
};
struct R : LoaderBase<R, ControlledLoader> {
    using LoaderBase::LoaderBase;
    using After = LoadAfter<G>;
};
// Names P alone; its need for G follows through P, which makes the chain G, P, H.
struct H : LoaderBase<H, ControlledLoader> {
    using LoaderBase::LoaderBase;
    using After = LoadAfter<P>;
};

// Faulty declarations.
struct RepeatAfter : LoaderBase<RepeatAfter, ControlledLoader> {
    using LoaderBase::LoaderBase;
    using After = LoadAfter<A, A>;
};
struct RepeatBefore : LoaderBase<RepeatBefore, ControlledLoader> {
    using LoaderBase::LoaderBase;
    using Before = LoadBefore<B, B>;
};
struct CycleB;
struct CycleA : LoaderBase<CycleA, ControlledLoader> {
    using LoaderBase::LoaderBase;
    using After = LoadAfter<CycleB>;
};
struct CycleB : LoaderBase<CycleB, ControlledLoader> {
    using LoaderBase::LoaderBase;
    using After = LoadAfter<CycleA>;
};
struct Unregistered : LoaderBase<Unregistered, ControlledLoader> {
    using LoaderBase::LoaderBase;
};
struct NeedsUnregistered : LoaderBase<NeedsUnregistered, ControlledLoader> {
    using LoaderBase::LoaderBase;
    using After = LoadAfter<Unregistered>;
};
// A Before entry need not be registered: this type prepares and loads normally, while the After
// entry of NeedsUnregistered makes PrepareLoading throw.
struct BeforeUnregistered : LoaderBase<BeforeUnregistered, ControlledLoader> {
    using LoaderBase::LoaderBase;
    using Before = LoadBefore<Unregistered>;
};

struct WatchesA;
struct D;
// Records, when it starts, whether A already reports itself loaded.
struct WatchesA : LoaderBase<WatchesA, ControlledLoader> {
    using LoaderBase::LoaderBase;
    using After = LoadAfter<A>;
    // The entry is written during this loader's start, which lets a test see whether A was marked
    // loaded before or after its successors started.
    void OnStart(LoaderCollection& loaders) override {
        journal_.events.push_back(std::string("A.IsLoaded=") + (loaders.GetLoader<A>().IsLoaded() ? "true" : "false"));
    }
};

// A is not listed, yet D depends on it twice over, through C and through WatchesA.
struct D : LoaderBase<D, ControlledLoader> {
    using LoaderBase::LoaderBase;
    using After = LoadAfter<C, WatchesA>;
};

// The tests expect one step for each loader that ends successfully; a failed load adds none.
struct CountingProgress : ILoadingProgress {
    int steps = 0;
    void NextStep() override { ++steps; }
};

class LoaderCollectionTest : public ::testing::Test {
public:
    void SetUp() override {
        // Clears static state left by an earlier test before the frame host is bound and capture
        // starts, so that both apply to this test.
        engine::StaticReset::RunAll();
        engine::FrameHost::Instance().Bind();
        engine::Console::SetEcho(false);
        engine::Console::StartCapture();
        profiler = std::make_unique<PerformanceService>([] { return std::int64_t{0}; });
        loaders = std::make_unique<LoaderCollection>(*profiler);
        journal.collection = loaders.get();
    }
    void TearDown() override {
        engine::StaticReset::RunAll();
        loaders.reset();
        engine::Console::SetEcho(true);
    }

    template <class T>
    T& Add() {
        // The collection owns the loader. The reference stays valid until loaders is reset, and
        // tests use it to open the gate.
        return loaders->Emplace<T>(journal);
    }
    static void Frame(int frames = 1) { engine::FrameHost::Instance().StepFrames(frames); }
    std::vector<std::string> Starts() const {
        std::vector<std::string> result;
        // Searching backwards from position 0 can match only at the start of the text, so this is
        // a prefix test that drops the A.IsLoaded entries.
        for (const std::string& event : journal.events)
            if (event.rfind("start ", 0) == 0) result.push_back(event);
        return result;
    }
    static std::vector<std::string> Names(const std::vector<Loader*>& list) {
        std::vector<std::string> result;
        for (const Loader* loader : list) result.push_back(loader->TypeName());
        return result;
    }

    // Members are destroyed in reverse order, so the collection goes first, then the profiler, and
    // the journal that the loaders refer to goes last.
    Journal journal;
    CountingProgress progress;
    std::unique_ptr<PerformanceService> profiler;
    std::unique_ptr<LoaderCollection> loaders;
};

using Strings = std::vector<std::string>;

TEST_F(LoaderCollectionTest, StartsReadyLoadersTogetherAndLaterOnesWhenTheirPredecessorsFinish) {
    A& a = Add<A>();
    B& b = Add<B>();
    C& c = Add<C>();
    loaders->PrepareLoading<A>(&progress);
    EXPECT_EQ(Names(loaders->SortedOrder()), (Strings{"loading_test.A", "loading_test.B", "loading_test.C"}));

    async::Task<void> load = loaders->Load();
    EXPECT_EQ(engine::Application::gcMode(), engine::GCMode::Disabled);
    EXPECT_TRUE(Starts().empty()) << "loading begins a frame later";
    Frame();
    // One start per pass: A ran up to its wait before B started.
    EXPECT_EQ(Starts(), (Strings{"start loading_test.A running=1", "start loading_test.B running=2"}));

    a.Finish();
    EXPECT_EQ(Starts().size(), 2u) << "a finish is noticed in a later frame";
    Frame();
    EXPECT_TRUE(a.IsLoaded());
    // A has left the count, so running=2 is B, still waiting, plus C.
    EXPECT_EQ(Starts().back(), "start loading_test.C running=2");
    EXPECT_EQ(progress.steps, 1);

    b.Finish();
    c.Finish();
    Frame();
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(progress.steps, 3);
    EXPECT_EQ(engine::Application::gcMode(), engine::GCMode::Enabled);
    // Every loader's load was measured, in the order the loads ended.
    ASSERT_EQ(profiler->Snapshot().Items.size(), 3u);
    // A ended first, then B, then C. The profiler shows the bare type name, without the
    // loading_test prefix that TypeName gives.
    EXPECT_EQ(profiler->Snapshot().Items[0].Name, "A");
}

TEST_F(LoaderCollectionTest, EmptyCollectionFinishesAfterOnePassWithoutAStep) {
    // A is given as the priority type though it was never added, and preparation accepts that.
    loaders->PrepareLoading<A>(&progress);
    async::Task<void> load = loaders->Load();
    Frame();
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(progress.steps, 0);
    EXPECT_EQ(engine::Application::gcMode(), engine::GCMode::Enabled);
}

TEST_F(LoaderCollectionTest, LoadBeforeOnOneLoaderEqualsLoadAfterOnTheOther) {
    // X is registered first but waits for ABefore, exactly as if X declared LoadAfter<ABefore>.
    X& x = Add<X>();
    ABefore& a = Add<ABefore>();
    loaders->PrepareLoading<X>(&progress);
    EXPECT_EQ(Names(loaders->SortedOrder()), (Strings{"loading_test.ABefore", "loading_test.X"}));
    EXPECT_EQ(loaders->TotalLoadersBefore<X>(), 1);
    async::Task<void> load = loaders->Load();
    Frame();
    EXPECT_EQ(Starts(), (Strings{"start loading_test.ABefore running=1"}));
    a.Finish();
    Frame();
    EXPECT_EQ(Starts().back(), "start loading_test.X running=1");
    x.Finish();
    Frame();
    EXPECT_TRUE(load.IsCompletedSuccessfully());
}

TEST_F(LoaderCollectionTest, HighPriorityLoaderAndWhatItWaitsForStartFirst) {
    G& g = Add<G>();
    Add<Q>();
    Add<P>();
    Add<R>();
    Add<H>();
    // H cannot start before P has ended, so its priority shows only in the loaders it waits for,
    // first G and then P.
    loaders->PrepareLoading<H>(&progress);
    async::Task<void> load = loaders->Load();
    Frame();
    EXPECT_EQ(Starts(), (Strings{"start loading_test.G running=1"}));
    g.Finish();
    Frame();
    // P, Q and R became ready together; P (awaited by H) goes first although Q stands before it.
    EXPECT_EQ(Starts(), (Strings{"start loading_test.G running=1", "start loading_test.P running=1",
                                 "start loading_test.Q running=2", "start loading_test.R running=3"}));
}

TEST_F(LoaderCollectionTest, FinishSubscribersSeeTheLoaderNotYetLoadedAndSuccessorsStartFirst) {
    A& a = Add<A>();
    Add<WatchesA>();
    loaders->PrepareLoading<A>(&progress);
    async::Task<void> load = loaders->Load();
    Frame();
    // Starts as true so that the check below also fails if the subscriber is never called.
    bool loadedInSubscriber = true;
    a.OnLoaderFinished.Subscribe([&](Loader& finished) { loadedInSubscriber = finished.IsLoaded(); });
    a.Finish();
    Frame();
    EXPECT_FALSE(loadedInSubscriber);
    // The last entry comes from WatchesA starting, so within one frame subscribers and successors
    // still see A unloaded, and only then does A turn loaded.
    EXPECT_EQ(journal.events.back(), "A.IsLoaded=false");
    EXPECT_TRUE(a.IsLoaded());
}

TEST_F(LoaderCollectionTest, ThrowingLoaderNeverFinishesAndBlocksWhatWaitsForIt) {
    A& a = Add<A>();
    B& b = Add<B>();
    C& c = Add<C>();
    loaders->PrepareLoading<A>(&progress);
    async::Task<void> load = loaders->Load();
    Frame();
    a.Fail();
    b.Finish();
    // One frame is enough to notice a finish; five give C ample chance to start if the failure
    // were taken for one.
    Frame(5);
    EXPECT_FALSE(a.IsLoaded());
    EXPECT_TRUE(b.IsLoaded());
    EXPECT_EQ(Starts().size(), 2u) << "C waits for the failed A and never starts";
    EXPECT_FALSE(c.IsLoaded());
    // Load stays pending, since A never counts as finished and C is never started; the one
    // progress step below comes from B.
    EXPECT_FALSE(load.IsCompleted());
    EXPECT_EQ(progress.steps, 1);
    EXPECT_EQ(engine::Application::gcMode(), engine::GCMode::Disabled) << "the collector stays off";
    const auto errors = engine::Console::Captured(engine::LogChannel::Exception);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("load failed: loading_test.A"), std::string::npos);
}

TEST_F(LoaderCollectionTest, StopLoadingStartsNothingMoreAndCompletesWhenTheRunningOnesFinish) {
    A& a = Add<A>();
    Add<C>();
    loaders->PrepareLoading<A>(&progress);
    async::Task<void> load = loaders->Load();
    Frame();
    loaders->StopLoading();
    a.Finish();
    // The first frame notices that A ended and the second gives C a further chance to start. C no
    // longer has anything to wait for but stays unstarted, and Load completes without it.
    Frame(2);
    EXPECT_EQ(Starts().size(), 1u);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
}

TEST_F(LoaderCollectionTest, DeclarationErrorsAreRaisedAtPreparation) {
    struct Case {
        const char* what;
        std::function<void(LoaderCollectionTest&)> fill;
        std::string message;  // expected start of the message
    };
    const std::vector<Case> cases = {
        {"repeated LoadAfter",
         [](LoaderCollectionTest& t) {
             t.Add<A>();
             t.Add<RepeatAfter>();
         },
         "loading_test.RepeatAfter has repeated dependencies"},
        {"repeated LoadBefore",
         [](LoaderCollectionTest& t) {
             t.Add<B>();
             t.Add<RepeatBefore>();
         },
         "loading_test.RepeatBefore has repeated dependencies"},
        {"unregistered LoadAfter", [](LoaderCollectionTest& t) { t.Add<NeedsUnregistered>(); },
         "The given key 'loading_test.Unregistered' was not present in the dictionary."},
        {"cycle",
         [](LoaderCollectionTest& t) {
             // The search enters the cycle at CycleA, goes to CycleB and meets CycleA again. The
             // stack in the message marks both mentions of CycleA and indents each level by one
             // more space.
             t.Add<CycleA>();
             t.Add<CycleB>();
         },
         "Dependency Recursion found: loading_test.CycleA \n\nStack:\nloading_test.CycleA <<< \n \xE2\x86\xB3 "
         "loading_test.CycleB\n  \xE2\x86\xB3 loading_test.CycleA <<<"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loaders.reset();
        // Each case gets its own collection, since a faulty loader left from the last case would
        // raise its error again.
        loaders = std::make_unique<LoaderCollection>(*profiler);
        journal.events.clear();
        c.fill(*this);
        try {
            loaders->PrepareLoading<A>(&progress);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        EXPECT_TRUE(journal.events.empty());
    }
}

TEST_F(LoaderCollectionTest, KeyedByRunTimeType) {
    Add<A>();
    // The second A is refused and not counted: the total of 2 below is the first A and B.
    EXPECT_THROW(Add<A>(), std::invalid_argument);
    EXPECT_THROW(loaders->GetLoader<B>(), std::out_of_range);
    // The pointer's static type is Loader, so finding the object again as a B proves that the key
    // comes from the object itself.
    std::unique_ptr<Loader> asBase = std::make_unique<B>(journal);
    Loader& added = loaders->Add(std::move(asBase));
    EXPECT_EQ(&loaders->GetLoader<B>(), &added);
    EXPECT_EQ(loaders->Count(), 2u);
}

TEST_F(LoaderCollectionTest, BeforeOnlyTypeLeavesAnEntryThatBlocksNothing) {
    BeforeUnregistered& only = Add<BeforeUnregistered>();
    loaders->PrepareLoading<A>(&progress);
    async::Task<void> load = loaders->Load();
    Frame();
    only.Finish();
    Frame();
    EXPECT_TRUE(load.IsCompletedSuccessfully());
}

TEST_F(LoaderCollectionTest, DiagnosticsCountWhatIsStillAwaited) {
    // C waits for A; WatchesA waits for A too; a diamond through them is counted once.
    A& a = Add<A>();
    // C is the only loader here with a name. WatchesA is still loading too, but the expected line
    // lists just c_step.
    loaders->Emplace<C>(journal, "c_step");
    Add<WatchesA>();
    Add<D>();
    loaders->PrepareLoading<A>(&progress);
    // A, C and WatchesA make 3. Once A has ended, the same call gives 2, since finished loaders
    // are left out.
    EXPECT_EQ(loaders->TotalLoadersBefore<D>(), 3);
    EXPECT_EQ(loaders->TotalLoadersBefore<A>(), 0);
    async::Task<void> load = loaders->Load();
    Frame();
    a.Finish();
    Frame();
    EXPECT_EQ(loaders->TotalLoadersBefore<D>(), 2);
    // Earlier log lines would shift the indexes used below.
    engine::Console::ClearCaptured();
    loaders->PrintStillLoading();
    const auto lines = engine::Console::Captured(engine::LogChannel::Log);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Still loading: c_step, ");
    EXPECT_NE(lines[1].find("waits for: loading_test.C, loading_test.WatchesA\n"), std::string::npos) << lines[1];
}

}  // namespace corvane::loading_test

namespace corvane::loading_test {

struct Kinded : LoaderBase<Kinded, ControlledLoader> {
    using LoaderBase::LoaderBase;
    using Kind = LoaderKind<LoaderType::AsyncAddressables>;
    LibraryLogger* LoggerForTest() const { return Logger(); }
};

TEST_F(LoaderCollectionTest, DeclarationsAreReadFromTheClass) {
    struct Case {
        const Loader* loader;
        bool hasAfter;
        bool hasBefore;
        std::vector<std::string> after;
        std::vector<std::string> before;
    };
    // Built without a collection: the declarations belong to the class and can be read before any
    // registration.
    const A a(journal);
    const C c(journal);
    const ABefore before(journal);
    const std::vector<Case> cases = {
        {&a, false, false, {}, {}},
        {&c, true, false, {"loading_test.A"}, {}},
        {&before, false, true, {}, {"loading_test.X"}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.loader->TypeName());
        // Null means that the class declares no such list. The assertion ends the test on a
        // mismatch, so the lists below are not read through a null pointer.
        ASSERT_EQ(item.loader->PreviousLoaders() != nullptr, item.hasAfter);
        ASSERT_EQ(item.loader->NextLoaders() != nullptr, item.hasBefore);
        std::vector<std::string> names;
        if (item.hasAfter)
            for (const LoaderTypeRef& type : *item.loader->PreviousLoaders()) names.push_back(type.Name);
        EXPECT_EQ(names, item.after);
        names.clear();
        if (item.hasBefore)
            for (const LoaderTypeRef& type : *item.loader->NextLoaders()) names.push_back(type.Name);
        EXPECT_EQ(names, item.before);
        EXPECT_FALSE(item.loader->Info().HasKind);
    }

    const Kinded unnamed(journal);
    const Kinded named(journal, "kinded_step");
    EXPECT_EQ(unnamed.Info().Kind, LoaderType::AsyncAddressables);
    EXPECT_FALSE(unnamed.Name().has_value());
    EXPECT_EQ(unnamed.LoggerForTest(), nullptr) << "only named loaders have a logger";
    EXPECT_EQ(named.Name().value(), "kinded_step");
    ASSERT_NE(named.LoggerForTest(), nullptr);
    // The logger takes the type name, not the given name kinded_step.
    EXPECT_EQ(named.LoggerForTest()->Name(), "loading_test.Kinded");
    EXPECT_EQ(ToString(&named), "loading_test.Kinded");
    EXPECT_EQ(named.Type(), std::type_index(typeid(Kinded)));
}

}  // namespace corvane::loading_test
