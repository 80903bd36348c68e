/*
 * Builds small trees of systems and checks the order in which their phases run, using a shared
 * trace that the test systems write to. Add and Insert declare records in a container,
 * CommitChanges turns them into phase lists, and Run calls one phase and returns the lines it
 * produced. An insertion may name a target feature elsewhere in the tree and neighbours to stand
 * after or before, and several tests follow such records through commits and removals. The rest
 * cover error texts, duplicates, cycles, a commit made while the tree runs, reactive calls, direct
 * edits of the phase lists and printing.
 */
#include "app/systems/Systems.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/systems/Feature.hpp"
#include "app/systems/TopologySort.hpp"
#include "ecs/EcsException.hpp"
#include "engine/Console.hpp"

namespace {

// Every test system writes "<phase>:<name>" here when one of its phases runs.
std::vector<std::string>& Trace() {
    // One vector serves the whole program and outlives each test, so whoever reads it has to clear
    // old lines first.
    static std::vector<std::string> lines;
    return lines;
}

// Writes one line per phase and takes the name from SystemName, which the derived class supplies.
// Tests need many separate types because a tree refuses two systems of the same type, and this
// base keeps those types down to a name.
class Recorder : public ecs::IInitializeSystem,
                 public ecs::IExecuteSystem,
                 public ecs::ICleanupSystem,
                 public ecs::ITearDownSystem {
public:
    void Initialize() override { Trace().push_back("I:" + std::string(SystemName())); }
    void Execute() override { Trace().push_back("E:" + std::string(SystemName())); }
    void Cleanup() override { Trace().push_back("C:" + std::string(SystemName())); }
    void TearDown() override { Trace().push_back("T:" + std::string(SystemName())); }
};

// Execute only, to show that a system stands only in the phase lists it implements.
class ExecuteOnly : public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("ExecuteOnly")

public:
    void Execute() override { Trace().push_back("E:ExecuteOnly"); }
};

class ReactiveProbe : public ecs::IReactiveSystem {
    ECS_SYSTEM_NAME("ReactiveProbe")

public:
    // Stays silent, so the trace shows just the reactive calls.
    void Execute() override {}
    void Activate() override { Trace().push_back("activate"); }
    void Deactivate() override { Trace().push_back("deactivate"); }
    void Clear() override { Trace().push_back("clear"); }
};

// Each use defines a new class and with it a new type identity. The second argument is the text
// that SystemName returns and that appears after the phase letter, as in "E:ASystem".
#define RECORDER(Name, Printed)          \
    class Name final : public Recorder { \
        ECS_SYSTEM_NAME(Printed)         \
    };

RECORDER(ASystem, "ASystem")
RECORDER(BSystem, "BSystem")
RECORDER(CSystem, "CSystem")
RECORDER(XSystem, "XSystem")
RECORDER(YSystem, "YSystem")

#define FEATURE(Name)                      \
    class Name : public corvane::Feature { \
        ECS_SYSTEM_NAME(#Name)             \
                                           \
    public:                                \
        using Feature::Feature;            \
    };

FEATURE(RootFeature)
FEATURE(TargetFeature)
FEATURE(OtherFeature)
FEATURE(AbsentFeature)

}  // namespace

// Same short names in different namespaces: different systems.
class SpreadSystem final : public Recorder {
    ECS_SYSTEM_NAME("SpreadSystem")
};
namespace Qor {
class SpreadSystem final : public Recorder {
    ECS_SYSTEM_NAME("Qor.SpreadSystem")
};
class CheckCompleteSystem final : public Recorder {
    ECS_SYSTEM_NAME("Qor.CheckCompleteSystem")
};
}  // namespace Qor
namespace Vandrel {
class CheckCompleteSystem final : public Recorder {
    ECS_SYSTEM_NAME("Vandrel.CheckCompleteSystem")
};
}  // namespace Vandrel

namespace corvane {
namespace {

using Lines = std::vector<std::string>;

template <class T>
std::shared_ptr<T> Make() {
    return std::make_shared<T>();
}

class SystemsTest : public ::testing::Test {
protected:
    void SetUp() override { Trace().clear(); }

    // Takes the phase as a member function pointer, so the four phases share one path. Clearing
    // first drops lines left by earlier calls. The lines are copied before the second clear,
    // because Trace returns a reference to the shared vector. If no system ran, the result is
    // empty.
    static Lines Run(Systems& systems, void (Systems::*phase)()) {
        Trace().clear();
        (systems.*phase)();
        Lines lines = Trace();
        Trace().clear();
        return lines;
    }
    static Lines Executed(Systems& systems) { return Run(systems, &Systems::Execute); }

    // Returns the message of an EcsException thrown by fn, or "no error" if fn returns normally.
    // Exceptions of other types are not caught here and fail the test.
    template <class Fn>
    static std::string ErrorText(Fn&& fn) {
        try {
            fn();
        } catch (const ecs::EcsException& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(SystemsTest, SequenceKeepsCallOrderInEveryPhase) {
    RootFeature root;
    // ExecuteOnly stands between B and C to show that the other phases skip it without disturbing
    // the order around it.
    root.Add(Make<ASystem>()).Add(Make<BSystem>()).Add(Make<ExecuteOnly>()).Add(Make<CSystem>());

    // Nothing runs before the first commit.
    EXPECT_TRUE(Executed(root).empty());
    root.CommitChanges();

    EXPECT_EQ(Run(root, &Systems::Initialize), (Lines{"I:ASystem", "I:BSystem", "I:CSystem"}));
    EXPECT_EQ(Executed(root), (Lines{"E:ASystem", "E:BSystem", "E:ExecuteOnly", "E:CSystem"}));
    EXPECT_EQ(Run(root, &Systems::Cleanup), (Lines{"C:ASystem", "C:BSystem", "C:CSystem"}));
    EXPECT_EQ(Run(root, &Systems::TearDown), (Lines{"T:ASystem", "T:BSystem", "T:CSystem"}));
    EXPECT_EQ(root.AllSystems().size(), 4u);
}

TEST_F(SystemsTest, UnconstrainedInsertIntoSelfStaysWhereItWasMadeAndLeavesTheChain) {
    RootFeature root;
    auto b = Make<BSystem>();
    root.Add(Make<ASystem>()).Add(b);
    // With no target given, the record belongs to the container it is called on. It keeps its
    // place between B and C, unlike an insertion into the root made by another feature, which goes
    // to the end.
    root.Insert(Make<XSystem>(), std::nullopt);
    root.Add(Make<CSystem>());
    root.CommitChanges();

    EXPECT_EQ(Executed(root), (Lines{"E:ASystem", "E:BSystem", "E:XSystem", "E:CSystem"}));
    // C chains after B, the last added system, not after the inserted X.
    const auto& c = *root.LastAdded();
    EXPECT_EQ(c->After, (std::vector<std::type_index>{TypeOf<BSystem>()}));
}

// F holds A, B, C in sequence; the record of X arrives from a feature added after F.
class InsertingFeature : public Feature {
    ECS_SYSTEM_NAME("InsertingFeature")

public:
    // The build function runs inside the constructor, so the records are declared before the
    // feature joins a tree and count as declared by this feature.
    explicit InsertingFeature(std::function<void(InsertingFeature&)> build) { build(*this); }
};

// One insertion and the Execute order expected in the target, which holds A, B and C beforehand.
struct PlaceCase {
    const char* name;
    std::function<void(InsertingFeature&)> insert;
    Lines targetOrder;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

// SystemsTest brings the trace handling, and WithParamInterface adds GetParam without a second
// test base class.
class InsertPlacement : public SystemsTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(InsertPlacement, LandsWhereItsConstraintsSay) {
    const PlaceCase& c = GetParam();
    RootFeature root;
    auto target = std::make_shared<TargetFeature>();
    target->Add(Make<ASystem>()).Add(Make<BSystem>()).Add(Make<CSystem>());
    root.Add(target).Add(std::make_shared<InsertingFeature>(c.insert));
    root.CommitChanges();
    // Runs the target by itself, so the order can't be affected by anything the root holds next to
    // it.
    EXPECT_EQ(Executed(*target), c.targetOrder);
}

// The template arguments of Insert are the target, the system to stand after and the system to
// stand before; void leaves out the "after" side. Naming B as "before" puts X directly ahead of
// it: A, X, B, C. Naming A as "after" without a "before" does not put X next to A: C still comes
// first, and X ends up last.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertPlacement,
    ::testing::Values(PlaceCase{"AfterAndBefore",
                                [](InsertingFeature& f) { f.Insert<TargetFeature, ASystem, BSystem>(Make<XSystem>()); },
                                {"E:ASystem", "E:XSystem", "E:BSystem", "E:CSystem"}},
                      PlaceCase{"BeforeOnly",
                                [](InsertingFeature& f) { f.Insert<TargetFeature, void, BSystem>(Make<XSystem>()); },
                                {"E:ASystem", "E:XSystem", "E:BSystem", "E:CSystem"}},
                      PlaceCase{"BeforeFirst",
                                [](InsertingFeature& f) { f.Insert<TargetFeature, void, ASystem>(Make<XSystem>()); },
                                {"E:XSystem", "E:ASystem", "E:BSystem", "E:CSystem"}},
                      PlaceCase{"AfterOnlyGoesToTheEnd",
                                [](InsertingFeature& f) { f.Insert<TargetFeature, ASystem>(Make<XSystem>()); },
                                {"E:ASystem", "E:BSystem", "E:CSystem", "E:XSystem"}},
                      PlaceCase{"NoConstraintsGoesToTheEnd",
                                [](InsertingFeature& f) { f.Insert<TargetFeature>(Make<XSystem>()); },
                                {"E:ASystem", "E:BSystem", "E:CSystem", "E:XSystem"}},
                      // Constraints naming no system of the target have no effect.
                      PlaceCase{
                          "ForeignConstraints",
                          [](InsertingFeature& f) { f.Insert<TargetFeature, YSystem, OtherFeature>(Make<XSystem>()); },
                          {"E:ASystem", "E:BSystem", "E:CSystem", "E:XSystem"}},
                      // The type_index form.
                      PlaceCase{"TypeIndexForm",
                                [](InsertingFeature& f) {
                                    // The arguments follow the system in the order target, after,
                                    // before, so X goes between B and C.
                                    f.Insert(Make<XSystem>(), TypeOf<TargetFeature>(), TypeOf<BSystem>(),
                                             TypeOf<CSystem>());
                                },
                                {"E:ASystem", "E:BSystem", "E:XSystem", "E:CSystem"}},
                      // Two insertions before the same system keep the order they were made in.
                      PlaceCase{"TwoBeforeTheSame",
                                [](InsertingFeature& f) {
                                    f.Insert<TargetFeature, void, BSystem>(Make<XSystem>());
                                    f.Insert<TargetFeature, void, BSystem>(Make<YSystem>());
                                },
                                {"E:ASystem", "E:XSystem", "E:YSystem", "E:BSystem", "E:CSystem"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemsTest, InsertBeforeANestedFeature) {
    // The target runs A, then the nested feature (holding Y), then C; X must go between A and the feature.
    RootFeature root;
    auto target = std::make_shared<TargetFeature>();
    auto nested = std::make_shared<OtherFeature>();
    nested->Add(Make<YSystem>());
    target->Add(Make<ASystem>()).Add(nested).Add(Make<CSystem>());
    // The inserting feature comes before its target here, so the insertion must work whichever of
    // the two the tree holds first. The "before" neighbour is the nested feature's own type, not a
    // system inside it.
    root.Add(std::make_shared<InsertingFeature>(
        [](InsertingFeature& f) { f.Insert<TargetFeature, ASystem, OtherFeature>(Make<XSystem>()); }));
    root.Add(target);
    root.CommitChanges();
    EXPECT_EQ(Executed(root), (Lines{"E:ASystem", "E:XSystem", "E:YSystem", "E:CSystem"}));
}

TEST_F(SystemsTest, InsertionTakesEffectOnlyAtTheNextCommit) {
    RootFeature root;
    auto target = std::make_shared<TargetFeature>();
    target->Add(Make<ASystem>()).Add(Make<BSystem>()).Add(Make<CSystem>());
    root.Add(target);
    root.CommitChanges();

    root.Add(std::make_shared<InsertingFeature>(
        [](InsertingFeature& f) { f.Insert<TargetFeature, ASystem, BSystem>(Make<XSystem>()); }));
    // The insertion is already recorded, but the target still runs the lists built by the last
    // commit.
    EXPECT_EQ(Executed(*target), (Lines{"E:ASystem", "E:BSystem", "E:CSystem"}));

    root.CommitChanges();
    EXPECT_EQ(Executed(*target), (Lines{"E:ASystem", "E:XSystem", "E:BSystem", "E:CSystem"}));
}

TEST_F(SystemsTest, LaterFeatureInsertingIntoTheRootPutsTheSystemLast) {
    RootFeature root;
    root.Add(Make<ASystem>());
    root.Add(std::make_shared<InsertingFeature>([](InsertingFeature& f) {
        f.Add(Make<BSystem>());
        // The request is made before C joins the root, yet X runs after C. An insertion from
        // another feature without neighbours goes behind the whole added sequence, not to the
        // point where it was made.
        f.Insert<RootFeature>(Make<XSystem>());
    }));
    root.Add(Make<CSystem>());
    root.CommitChanges();
    EXPECT_EQ(Executed(root), (Lines{"E:ASystem", "E:BSystem", "E:CSystem", "E:XSystem"}));
}

TEST_F(SystemsTest, InsertIntoAFeatureOutsideTheTreeStaysUnplacedUntilATreeHoldsIt) {
    auto inserting = std::make_shared<InsertingFeature>([](InsertingFeature& f) {
        f.Add(Make<ASystem>());
        f.Insert<AbsentFeature>(Make<XSystem>());
    });
    RootFeature root;
    root.Add(inserting);
    root.CommitChanges();
    EXPECT_EQ(Executed(root), (Lines{"E:ASystem"}));
    // The last declared record is X. A null CurrentFeature marks it as waiting for a target, which
    // is why it did not run above.
    EXPECT_EQ(inserting->DeclaredRecords().back()->CurrentFeature, nullptr);

    // A bigger tree that holds the target places it there.
    OtherFeature outer;
    auto absent = std::make_shared<AbsentFeature>();
    absent->Add(Make<BSystem>());
    outer.Add(absent).Add(std::make_shared<RootFeature>());
    root.Remove(inserting);
    outer.Add(inserting);
    // X was left unplaced by the earlier commit in the other tree, but its request was kept, so
    // this commit can still honour it. B was added to the target directly, and X follows it.
    outer.CommitChanges();
    EXPECT_EQ(Executed(*absent), (Lines{"E:BSystem", "E:XSystem"}));
}

// The game's tree is committed on its own first: its insertion into an app-level feature stays unplaced until
// the app tree holding both is committed, and leaves that feature again when the game is removed.
TEST_F(SystemsTest, SubtreeCommitThenWholeTreeThenRemoval) {
    auto game = std::make_shared<InsertingFeature>([](InsertingFeature& f) {
        f.Add(Make<ASystem>());
        f.Insert<TargetFeature, BSystem, CSystem>(Make<XSystem>());
    });
    game->CommitChanges();
    // The target is not in this tree, so X is left out while A runs normally; a missing target
    // raises no error.
    EXPECT_EQ(Executed(*game), (Lines{"E:ASystem"}));

    RootFeature app;
    auto consent = std::make_shared<TargetFeature>();
    consent->Add(Make<BSystem>()).Add(Make<CSystem>());
    app.Add(consent).Add(game);
    app.CommitChanges();
    // The consent feature was added first, so its systems run first, with X among them. The game's
    // own A comes after, although the game declared X as well.
    EXPECT_EQ(Executed(app), (Lines{"E:BSystem", "E:XSystem", "E:CSystem", "E:ASystem"}));

    app.Remove(game);
    // The lists keep the old order until the next commit.
    EXPECT_EQ(Executed(*consent), (Lines{"E:BSystem", "E:XSystem", "E:CSystem"}));
    app.CommitChanges();
    EXPECT_EQ(Executed(app), (Lines{"E:BSystem", "E:CSystem"}));

    // X went back into the feature that declared it.
    const auto& x = game->DeclaredRecords().back();
    EXPECT_EQ(x->CurrentFeature, game.get());
    // The link is checked from both ends: X names the game as its holder, and the game's own list
    // contains X again.
    EXPECT_NE(std::find(game->PlacementList().begin(), game->PlacementList().end(), x), game->PlacementList().end());
}

TEST_F(SystemsTest, RemovalGivesBackSystemsOfNestedFeatures) {
    // Outer declares Inner; Inner inserted X into the target. Removing Outer returns X too.
    auto inner =
        std::make_shared<InsertingFeature>([](InsertingFeature& f) { f.Insert<TargetFeature>(Make<XSystem>()); });
    auto outer = std::make_shared<OtherFeature>();
    outer->Add(inner);
    RootFeature root;
    auto target = std::make_shared<TargetFeature>();
    target->Add(Make<ASystem>());
    root.Add(target).Add(outer);
    root.CommitChanges();
    EXPECT_EQ(Executed(*target), (Lines{"E:ASystem", "E:XSystem"}));

    // The root declares the outer feature, not X or the inner one, so the removal has to search
    // nested features for records placed elsewhere.
    root.Remove(outer);
    root.CommitChanges();
    EXPECT_EQ(Executed(*target), (Lines{"E:ASystem"}));
    EXPECT_EQ(inner->DeclaredRecords().back()->CurrentFeature, inner.get());
    // The target's record is the one left in the root.
    EXPECT_EQ(root.DeclaredRecords().size(), 1u);
}

TEST_F(SystemsTest, RemovingASystemInTheMiddleOfTheSequence) {
    RootFeature root;
    auto b = Make<BSystem>();
    root.Add(Make<ASystem>()).Add(b).Add(Make<CSystem>());
    root.CommitChanges();
    // C was chained after B when it was added, so this takes out a middle link. A must still come
    // before C afterwards.
    root.Remove(b);
    root.CommitChanges();
    EXPECT_EQ(Executed(root), (Lines{"E:ASystem", "E:CSystem"}));
    // A later Add chains after C.
    root.Add(Make<XSystem>());
    root.CommitChanges();
    EXPECT_EQ(Executed(root), (Lines{"E:ASystem", "E:CSystem", "E:XSystem"}));
}

// The messages name the container the call was made on and the operation. A refused call must also
// leave the declared records unchanged, which the last line checks: the root still holds just the
// child feature.
TEST_F(SystemsTest, ErrorTexts) {
    RootFeature root;
    auto child = std::make_shared<TargetFeature>();
    auto grandchild = Make<ASystem>();
    child->Add(grandchild);
    root.Add(child);

    EXPECT_EQ(ErrorText([&] { root.Add(nullptr); }),
              "Null reference sent to RootFeature::Add\nCheck for Null reference before adding systems");
    EXPECT_EQ(ErrorText([&] { root.Insert<TargetFeature>(nullptr); }),
              "Null reference sent to RootFeature::Insert\nCheck for Null reference before inserting systems");
    EXPECT_EQ(ErrorText([&] { root.Remove(Make<Qor::SpreadSystem>()); }),
              "There is no system Qor.SpreadSystem in RootFeature,\nWhen removing system be sure that it exists");
    // Only the container that declared a system can remove it.
    EXPECT_EQ(ErrorText([&] { root.Remove(grandchild); }),
              "There is no system ASystem in RootFeature,\nWhen removing system be sure that it exists");
    // Removing null is quietly ignored, while Add and Insert raise an error for it.
    EXPECT_EQ(ErrorText([&] { root.Remove(nullptr); }), "no error");
    EXPECT_EQ(root.DeclaredRecords().size(), 1u);
}

struct DuplicateCase {
    const char* name;
    std::function<void(RootFeature&)> build;
    std::string error;  // empty: commits fine
};

void PrintTo(const DuplicateCase& c, std::ostream* out) { *out << c.name; }

class Duplicates : public SystemsTest, public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(Duplicates, SameTypeTwiceInOneTreeIsRefused) {
    RootFeature root;
    // This runs outside ErrorText, so an EcsException thrown by Add or Insert would fail the test;
    // the refusal has to come from CommitChanges.
    GetParam().build(root);
    EXPECT_EQ(ErrorText([&] { root.CommitChanges(); }), GetParam().error.empty() ? "no error" : GetParam().error);
}

// Two systems count as the same if their C++ types match, whichever instance, feature or kind of
// call brought them in. Features are checked too, and the root itself takes part, so a child of
// the root's type is refused. The last case shares class names across namespaces and must commit
// without an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, Duplicates,
    ::testing::Values(
        DuplicateCase{"TwoInstancesInOneFeature", [](RootFeature& r) { r.Add(Make<ASystem>()).Add(Make<ASystem>()); },
                      "System ASystem has been added twice\nDon't add the same system twice."},
        DuplicateCase{"InDifferentFeatures",
                      [](RootFeature& r) {
                          auto f = std::make_shared<TargetFeature>();
                          f->Add(Make<Qor::SpreadSystem>());
                          r.Add(Make<Qor::SpreadSystem>()).Add(f);
                      },
                      "System Qor.SpreadSystem has been added twice\nDon't add the same system twice."},
        DuplicateCase{"InsertedWhereItIsAlreadyAdded",
                      [](RootFeature& r) {
                          // One X is added to the feature directly and a second is inserted into
                          // it from the root, so the clash appears once the insertion is resolved.
                          auto f = std::make_shared<TargetFeature>();
                          f->Add(Make<XSystem>());
                          r.Add(f).Insert<TargetFeature>(Make<XSystem>());
                      },
                      "System XSystem has been added twice\nDon't add the same system twice."},
        DuplicateCase{"FeatureOfTheRootsType", [](RootFeature& r) { r.Add(std::make_shared<RootFeature>()); },
                      "System RootFeature has been added twice\nDon't add the same system twice."},
        DuplicateCase{"SameShortNameOtherNamespace",
                      [](RootFeature& r) {
                          r.Add(Make<SpreadSystem>()).Add(Make<Qor::SpreadSystem>());
                          r.Add(Make<Qor::CheckCompleteSystem>()).Add(Make<Vandrel::CheckCompleteSystem>());
                      },
                      ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemsTest, SameShortNamesRunAsTwoSystems) {
    RootFeature root;
    auto f = std::make_shared<TargetFeature>();
    f->Add(Make<Vandrel::CheckCompleteSystem>());
    root.Add(Make<Qor::CheckCompleteSystem>()).Add(f);
    // The neighbour is the Vandrel class inside the target, while the root holds a Qor class with
    // the same short name. Matching by short name would confuse the two.
    root.Insert<TargetFeature, Vandrel::CheckCompleteSystem>(Make<Qor::SpreadSystem>());
    root.Add(Make<SpreadSystem>());
    root.CommitChanges();
    // The nested feature runs in its place in the root's sequence, so its two systems come between
    // the root's first and last ones.
    EXPECT_EQ(Executed(root), (Lines{"E:Qor.CheckCompleteSystem", "E:Vandrel.CheckCompleteSystem", "E:Qor.SpreadSystem",
                                     "E:SpreadSystem"}));
}

TEST_F(SystemsTest, CycleRaisesRecursionAndLeavesThatContainerEmpty) {
    RootFeature root;
    auto f = std::make_shared<TargetFeature>();
    f->Add(Make<ASystem>()).Add(Make<BSystem>());
    root.Add(f);
    // A valid commit first fills the feature's lists, so the empty lists checked at the end result
    // from the failed commit.
    root.CommitChanges();
    // X must follow B and precede A, which B follows.
    root.Insert<TargetFeature, BSystem, ASystem>(Make<XSystem>());
    // The exception type is part of the check, so this catches it directly instead of using
    // ErrorText.
    try {
        root.CommitChanges();
        FAIL() << "no recursion error";
    } catch (const RecursiveDependencyException<Systems::Record>& error) {
        // The stack lists systems in the order they would have to run: A is followed by B, B by X
        // and X by A again. The repeated name is marked at both ends of the loop.
        EXPECT_EQ(std::string(error.what()),
                  "Dependency Recursion found: ASystem \n\nStack:\nASystem <<< \n \xE2\x86\xB3 BSystem"
                  "\n  \xE2\x86\xB3 XSystem\n   \xE2\x86\xB3 ASystem <<<");
    }
    // A failed commit leaves no partly sorted order behind in the container with the cycle.
    EXPECT_TRUE(f->AllSystems().empty());
    EXPECT_TRUE(f->ExecuteSystems().empty());
}

// Switches features during execution, as the game switcher does: removes one feature, adds another and
// commits the tree that is running.
class SwitchingSystem : public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("SwitchingSystem")

public:
    // The old feature is held weakly, so the switcher does not prolong its life. The next feature
    // is owned here until Execute passes it to the root.
    SwitchingSystem(Systems& root, std::weak_ptr<ecs::ISystem> old, std::shared_ptr<ecs::ISystem> next)
        : _root(root), _old(std::move(old)), _next(std::move(next)) {}

    void Execute() override {
        Trace().push_back("E:SwitchingSystem");
        // Locking succeeds while the old feature exists. Once it is gone, later runs write their
        // trace line and skip the switch, so the moved-out next feature is not added again.
        if (auto old = _old.lock()) {
            _root.Remove(old);
            _root.Add(std::move(_next));
            // Drops the local reference before the commit. If the feature is still alive
            // afterwards, something other than this function is keeping it.
            old.reset();
            _root.CommitChanges();
            // Still alive while the tree that ran it is running.
            aliveDuringRun = !_old.expired();
        }
    }

    bool aliveDuringRun = false;

private:
    Systems& _root;
    std::weak_ptr<ecs::ISystem> _old;
    std::shared_ptr<ecs::ISystem> _next;
};

TEST_F(SystemsTest, CommitDuringExecutionIsSafe) {
    auto root = std::make_shared<RootFeature>();
    auto oldFeature = std::make_shared<TargetFeature>();
    oldFeature->Add(Make<ASystem>());
    auto nextFeature = std::make_shared<OtherFeature>();
    nextFeature->Add(Make<BSystem>());
    // Watches the old feature's lifetime without extending it.
    std::weak_ptr<ecs::ISystem> watch = oldFeature;

    auto switcher = std::make_shared<SwitchingSystem>(*root, oldFeature, nextFeature);
    // The old feature, the switcher, then a system that runs once the lists are rebuilt.
    root->Add(oldFeature).Add(switcher);
    // With no neighbours given, C goes last, so the first run starts from the list [old, switcher,
    // C].
    root->Insert<RootFeature>(Make<CSystem>());
    root->CommitChanges();
    // The test gives up its own references, so the outcome depends on the tree and the switcher
    // alone.
    oldFeature.reset();
    nextFeature.reset();

    // The rebuilt list is [switcher, C, next]: after the switcher (index 1) the loop reads index 2 of it.
    EXPECT_EQ(Executed(*root), (Lines{"E:ASystem", "E:SwitchingSystem", "E:BSystem"}));
    // The flag was set during the run. Now that the run is over, the old feature must be gone, so
    // it was kept just for that time.
    EXPECT_TRUE(switcher->aliveDuringRun);
    EXPECT_TRUE(watch.expired());
    // A fresh run starts at index 0 of the rebuilt list and reaches C, which the previous run
    // passed over when the list changed beneath it.
    EXPECT_EQ(Executed(*root), (Lines{"E:SwitchingSystem", "E:CSystem", "E:BSystem"}));
}

TEST_F(SystemsTest, ReactiveCallsReachNestedContainers) {
    RootFeature root;
    auto f = std::make_shared<TargetFeature>();
    f->Add(Make<ReactiveProbe>());
    root.Add(Make<ASystem>()).Add(f);
    root.CommitChanges();

    // The calls go to the root, while the probe sits one level down in the feature. A is not
    // reactive and adds no lines.
    root.ActivateReactiveSystems();
    root.ClearReactiveSystems();
    root.DeactivateReactiveSystems();
    // The trace is read directly, so one comparison covers the three calls and their order.
    EXPECT_EQ(Trace(), (Lines{"activate", "clear", "deactivate"}));
}

TEST_F(SystemsTest, AddInternalAndRemoveInternalWorkOnThePhaseLists) {
    RootFeature root;
    auto only = Make<ExecuteOnly>();
    // This fills the phase lists at once, so the system runs below without a commit. Null is
    // skipped, which the count of 1 confirms.
    root.AddInternal(only).AddInternal(nullptr);
    EXPECT_EQ(root.ExecuteSystems().size(), 1u);
    EXPECT_TRUE(root.InitializeSystems().empty());
    EXPECT_EQ(Executed(root), (Lines{"E:ExecuteOnly"}));
    // Takes the system out of the general list and its phase list right away, again without a
    // commit.
    root.RemoveInternal(only);
    EXPECT_TRUE(root.AllSystems().empty());
    EXPECT_TRUE(root.ExecuteSystems().empty());
}

TEST_F(SystemsTest, PrintWritesThePlacementTree) {
    RootFeature root;
    auto f = std::make_shared<TargetFeature>();
    f->Add(Make<Qor::SpreadSystem>());
    root.Add(Make<ASystem>()).Add(f).Add(Make<CSystem>());
    root.CommitChanges();

    // Lines captured earlier would spoil the exact comparison, so the console is reset before
    // capturing starts.
    engine::Console::Reset();
    engine::Console::SetEcho(false);
    engine::Console::StartCapture();
    root.Print();
    engine::Console::StopCapture();
    // Each level of nesting adds one tab, and a feature's own line comes before its contents:
    // Qor.SpreadSystem is two levels below the root and gets two tabs.
    EXPECT_EQ(engine::Console::Captured(engine::LogChannel::Log),
              (Lines{"RootFeature", "\tASystem", "\tTargetFeature", "\t\tQor.SpreadSystem", "\tCSystem"}));
    engine::Console::Reset();
}

TEST_F(SystemsTest, FeatureIgnoresItsName) {
    Feature named("Level");
    Feature unnamed;
    // The constructor accepts a name, but SystemName reports the class, so error texts and printed
    // trees would not show "Level".
    EXPECT_EQ(named.SystemName(), "Feature");
    EXPECT_EQ(unnamed.SystemName(), "Feature");
}

}  // namespace
}  // namespace corvane
