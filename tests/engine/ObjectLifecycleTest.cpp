/*
 * Drives objects, their behaviours and transforms through whole frames and checks the exact order
 * in which callbacks arrive. Probe writes its callbacks into a log the test owns, and its hooks
 * let a test destroy, wake or create things in the middle of a walk. A typical test builds a small
 * tree, calls host.Step() to settle it, clears the log, acts, steps again and compares the log
 * with a literal list. Within a Step, starts come before updates, updates before tween hooks, then
 * come destruction and last the freeing of memory.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/ObjectRegistry.hpp"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Writes "<name>.<callback>" for every lifecycle callback; `freed` is set by the destructor.
class Probe : public Cloneable<Probe, Behaviour> {
public:
    // The log is borrowed and used without a null check; several probes share one, which is what
    // makes their relative order visible.
    Probe(Log* log, std::string name) : log_(log), name_(std::move(name)) {}
    // Used when a template is instantiated. The copy shares the log but adds a prime to its name,
    // so "root" logs as "root'" and the two can be told apart. freed_ is left null on purpose: the
    // end of a copy must not set the flag that watches the original.
    Probe(const Probe& other)
        : Cloneable(other),
          onAwake(other.onAwake),
          onUpdate(other.onUpdate),
          onDestroy(other.onDestroy),
          value(other.value),
          log_(other.log_),
          name_(other.name_ + "'") {}
    ~Probe() override {
        if (freed_) *freed_ = true;
    }
    void WatchFree(bool* flag) { freed_ = flag; }
    // Each hook runs after its callback has been logged, so whatever the hook sets off appears
    // later in the log. It is handed the probe it runs on, which lets a hook copied from a
    // template act on the copy. An empty hook is skipped.
    std::function<void(Probe&)> onAwake, onUpdate, onDestroy;
    int value = 0;

protected:
    void Awake() override {
        record("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { record("OnEnable"); }
    void Start() override { record("Start"); }
    void Update() override {
        record("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { record("OnDisable"); }
    void OnDestroy() override {
        record("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }

private:
    void record(const char* what) { log_->push_back(name_ + "." + what); }
    Log* log_;
    std::string name_;
    bool* freed_ = nullptr;
};

class Plain : public Component {};  // no Clone: cannot sit in a template
class Marker : public Behaviour {};
class Heir : public Probe {  // updates through the class it derives from
public:
    using Probe::Probe;
};

}  // namespace

class ObjectLifecycleTest : public EngineTest {
protected:
    // The host is a single instance shared by the tests, while the log below belongs to the
    // fixture object, which googletest builds anew for each test.
    FrameHost& host = FrameHost::Instance();
    Log log;
};

TEST_F(ObjectLifecycleTest, AddComponentAwakesAtOnceAndStartsInTheNextFrame) {
    auto* object = GameObject::Create("a");
    object->AddComponent<Probe>(&log, "a");
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
    host.Step();
    host.Step();
    // Two steps give one Start but two Updates, and the first Update comes in the same frame as
    // Start.
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(ObjectLifecycleTest, ActiveStateDrivesAwakeEnableAndDisable) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child");
    child->transform().SetParent(&parent->transform());
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // activeSelf is the object's own flag and stays true; activeInHierarchy also needs the
    // ancestors to be active. Keeping them apart lets the child come back by itself when the
    // parent does.
    EXPECT_TRUE(child->activeSelf());

    auto& probe = child->AddComponent<Probe>(&log, "c");
    host.Step();
    EXPECT_TRUE(log.empty());  // an inactive object's behaviour neither awakes nor updates

    parent->SetActive(true);
    EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable"}));
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    parent->SetActive(false);
    parent->SetActive(true);
    // Awake appears once, on the first activation. After that, toggling the behaviour and toggling
    // an ancestor look the same to it: one OnDisable and one OnEnable per round.
    EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));

    // Moving under an inactive parent deactivates.
    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    child->transform().SetParent(&hidden->transform());
    EXPECT_EQ(log.back(), "c.OnDisable");
    EXPECT_FALSE(child->activeInHierarchy());
}

// A callback of an activation may destroy what the activation has still to reach, and even have it freed at
// once: the rest of the walk passes over it.
TEST_F(ObjectLifecycleTest, AnActivationPassesOverWhatItsCallbacksDestroy) {
    // The first pass leaves the destroyed memory in place until later, the second releases it
    // inside the callback, where a walk still holding plain pointers to it would read freed
    // memory.
    for (const bool freeAtOnce : {false, true}) {
        log.clear();
        auto* root = GameObject::Create("root");
        root->SetActive(false);
        auto* first = GameObject::Create("first");
        auto* second = GameObject::Create("second");
        // Both objects go under the inactive root before they get their probes, so nothing awakes
        // until the root is switched on. The walk then meets k, d and s in that order, and k can
        // destroy the two still ahead of it.
        first->transform().SetParent(&root->transform());
        second->transform().SetParent(&root->transform());
        auto& killer = first->AddComponent<Probe>(&log, "k");
        auto& doomed = first->AddComponent<Probe>(&log, "d");
        auto& later = second->AddComponent<Probe>(&log, "s");
        bool doomedFreed = false, laterFreed = false;
        doomed.WatchFree(&doomedFreed);
        later.WatchFree(&laterFreed);
        killer.onAwake = [&](Probe&) {
            Object::DestroyImmediate(&doomed);
            Object::DestroyImmediate(second);
            if (freeAtOnce) ObjectRegistry::Instance().FreeDestroyed();
        };
        root->SetActive(true);
        // d and s leave no entry at all, not even OnDisable or OnDestroy: a behaviour that never
        // awoke gets no farewell. k still receives its OnEnable after destroying its neighbours.
        EXPECT_EQ(log, (Log{"k.Awake", "k.OnEnable"})) << "freed at once: " << freeAtOnce;
        EXPECT_EQ(doomedFreed, freeAtOnce);
        EXPECT_EQ(laterFreed, freeAtOnce);
        EXPECT_TRUE(first->activeInHierarchy());
        Object::DestroyImmediate(root);
    }
}

TEST_F(ObjectLifecycleTest, DestroyRunsAtTheEndOfTheFrameAndFreesAfterIt) {
    auto* object = GameObject::Create("victim");
    auto* child = GameObject::Create("child");
    child->transform().SetParent(&object->transform());
    bool freed = false;
    auto& probe = object->AddComponent<Probe>(&log, "v");
    probe.WatchFree(&freed);
    child->AddComponent<Probe>(&log, "c");
    // Raw pointers say nothing once the object is gone; an ObjectRef turns false, so it can be
    // asked after the frame that frees its target.
    ObjectRef<GameObject> ref(object);
    ObjectRef<GameObject> childRef(child);
    host.Step();
    log.clear();

    // Starts as true so that the check below fails if the hook never runs, or runs when the
    // reference is already empty.
    bool freedDuringTweens = true;
    probe.onUpdate = [&](Probe&) {
        Object::Destroy(object);
        Object::Destroy(object);  // twice is once
    };
    host.AddTweenHook([&](float, float) {
        // Still alive after the update that destroyed it: the end of the frame has not come.
        if (ref) freedDuringTweens = freed;
    });
    host.Step();
    EXPECT_FALSE(freedDuringTweens);
    EXPECT_TRUE(freed);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);  // children go with their parent
    // c still updates in the frame in which v destroyed their tree, since Destroy only queues. At
    // the end of the frame the parent's probe gets both farewell calls before the child's, and the
    // doubled Destroy adds no second set.
    EXPECT_EQ(log, (Log{"v.Update", "c.Update", "v.OnDisable", "v.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_TRUE(GameObject::All().empty());
}

TEST_F(ObjectLifecycleTest, DestroyImmediateCallsBackAtOnceButFreesOnlyAfterTheFrame) {
    auto* target = GameObject::Create("target");
    bool freed = false;
    auto& victim = target->AddComponent<Probe>(&log, "t");
    victim.WatchFree(&freed);
    // Created after the target, so in the shared frame t updates first and k destroys it
    // afterwards; that is why t.Update is in the expected log.
    auto& killer = GameObject::Create("killer")->AddComponent<Probe>(&log, "k");
    host.Step();
    log.clear();

    Probe* dangling = &victim;  // as a listener list would still hold it
    bool sawDestroyed = false;
    int valueSeenByListener = -1;
    killer.onUpdate = [&](Probe&) {
        Object::DestroyImmediate(target);
        // Asking a destroyed object whether it is alive works here because its memory stays until
        // the frame is over.
        sawDestroyed = !target->IsAlive();
    };
    host.AddTweenHook([&](float, float) {
        // Later in the same frame the memory is still there: reading it is safe (ASan would catch otherwise).
        dangling->value = 7;
        valueSeenByListener = dangling->value;
    });
    host.Step();
    EXPECT_TRUE(sawDestroyed);
    EXPECT_EQ(valueSeenByListener, 7);
    EXPECT_TRUE(freed);
    // The callbacks ran inside the update, before the tweens.
    EXPECT_EQ(log, (Log{"t.Update", "k.Update", "t.OnDisable", "t.OnDestroy"}));
}

TEST_F(ObjectLifecycleTest, DestroyingOutsideAFrameFreesAtTheNextFrame) {
    auto* object = GameObject::Create("x");
    bool freed = false;
    object->AddComponent<Probe>(&log, "x").WatchFree(&freed);
    Object::DestroyImmediate(object);
    EXPECT_FALSE(freed);
    // One entry is pending although the object carries a Transform and a Probe: components go with
    // their object and are not counted apart.
    EXPECT_EQ(ObjectRegistry::Instance().pendingFreeCount(), 1u);
    host.Step();
    EXPECT_TRUE(freed);
}

TEST_F(ObjectLifecycleTest, DestroyingAComponentKeepsItsObject) {
    auto* object = GameObject::Create("holder");
    auto& probe = object->AddComponent<Probe>(&log, "p");
    Object::Destroy(&probe);
    EXPECT_NE(object->GetComponent<Probe>(), nullptr);  // until the end of the frame
    // The queued probe still lives through this whole frame, so it starts and updates once before
    // it is disabled and destroyed.
    host.Step();
    EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(object->IsAlive());
    EXPECT_EQ(log, (Log{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.OnDisable", "p.OnDestroy"}));
    // An object cannot exist without its transform, so destroying that alone is refused with an
    // exception; the object itself has to be destroyed.
    EXPECT_THROW(Object::Destroy(&object->transform()), std::logic_error);
}

// The second Destroy arrives while the end-of-frame destruction is already running. One Step must
// clear both objects, so requests added during that pass have to be handled in the same pass, not
// left for the next frame.
TEST_F(ObjectLifecycleTest, OnDestroyMayDestroyOthersInTheSameFrame) {
    auto* first = GameObject::Create("first");
    auto* second = GameObject::Create("second");
    first->AddComponent<Probe>(&log, "1").onDestroy = [&](Probe&) { Object::Destroy(second); };
    second->AddComponent<Probe>(&log, "2");
    Object::Destroy(first);
    host.Step();
    EXPECT_TRUE(GameObject::All().empty());
}

TEST_F(ObjectLifecycleTest, InstantiateCopiesTheTreeAndCallsBackAfterItIsBuilt) {
    auto* templ = GameObject::Create("Cell");
    auto* part = GameObject::Create("Part");
    part->transform().SetParent(&templ->transform());
    part->transform().SetLocalPosition({1, 2, 3});
    // Switched off before it gets its probe, so the part's probe never awakes in the template, and
    // its copy carries the same inactive flag.
    part->SetActive(false);
    auto& rootProbe = templ->AddComponent<Probe>(&log, "root");
    rootProbe.value = 42;
    part->AddComponent<Probe>(&log, "part");
    templ->SetActive(false);  // templates usually sit inactive
    log.clear();

    auto* parent = GameObject::Create("Board");
    bool childSeenInAwake = false;
    // Set after the template's own probe has already awoken, so this hook first runs in the copy,
    // which receives it through the copy constructor.
    rootProbe.onAwake = [&](Probe& self) {
        // The copy's Awake sees the whole copy already built.
        Transform* copyPart = self.transform().Find("Part");
        childSeenInAwake = copyPart && copyPart->gameObject().GetComponent<Probe>() != nullptr;
    };
    auto* copy = GameObject::Instantiate(*templ, &parent->transform());
    EXPECT_NE(copy, templ);
    EXPECT_EQ(copy->name(), "Cell");
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    EXPECT_FALSE(copy->activeSelf());  // copied inactive: no callbacks yet
    EXPECT_TRUE(log.empty());
    // The copy took over the template's inactive flag, so this call is what sets off its first
    // Awake. By then the tree is complete, and the hook can find "Part" below itself.
    copy->SetActive(true);
    EXPECT_TRUE(childSeenInAwake);
    EXPECT_EQ(log, (Log{"root'.Awake", "root'.OnEnable"}));  // the inactive part stays asleep

    Transform* copyPart = copy->transform().Find("Part");
    ASSERT_NE(copyPart, nullptr);
    // The copied tree must have its own part; a shared one would let changes to the copy reach the
    // template.
    EXPECT_NE(copyPart, &part->transform());
    EXPECT_EQ(copyPart->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->GetComponent<Probe>()->value, 42);
    // The template itself is untouched.
    EXPECT_EQ(templ->transform().childCount(), 1);
    EXPECT_EQ(rootProbe.value, 42);
}

TEST_F(ObjectLifecycleTest, InstantiateOfAnActiveTemplateAwakesParentsBeforeChildren) {
    auto* templ = GameObject::Create("T");
    auto* child = GameObject::Create("C");
    child->transform().SetParent(&templ->transform());
    templ->AddComponent<Probe>(&log, "t");
    child->AddComponent<Probe>(&log, "c");
    log.clear();
    // Given a component, Instantiate copies the whole object that holds it and returns the
    // matching component of the copy. The children come along, as the c' entries show.
    auto* probe = GameObject::Instantiate(*templ->GetComponent<Probe>());
    ASSERT_NE(probe, nullptr);
    EXPECT_NE(probe, templ->GetComponent<Probe>());
    // The walk finishes Awake and OnEnable on the parent before it goes down, so a child may rely
    // on a parent that is already set up.
    EXPECT_EQ(log, (Log{"t'.Awake", "t'.OnEnable", "c'.Awake", "c'.OnEnable"}));
}

TEST_F(ObjectLifecycleTest, InstantiateOfAComponentWithoutCloneFailsAndLeavesNothing) {
    auto* templ = GameObject::Create("T");
    templ->AddComponent<Plain>();
    std::size_t before = GameObject::All().size();
    EXPECT_THROW(GameObject::Instantiate(*templ), std::logic_error);
    // The failure comes after the call has begun, so the unchanged count shows that no half-built
    // copy stays registered.
    EXPECT_EQ(GameObject::All().size(), before);
}

TEST_F(ObjectLifecycleTest, ComponentLookups) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    a->transform().SetParent(&root->transform());
    b->transform().SetParent(&a->transform());
    auto& deep = b->AddComponent<Probe>(&log, "deep");
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), &deep);
    EXPECT_EQ(deep.GetComponent<Transform>(), &b->transform());
    // The search upwards begins with the object itself, so b finds its own transform and not that
    // of a.
    EXPECT_EQ(b->GetComponentInParent<Transform>(), &b->transform());
    a->SetActive(false);
    // With a switched off, the probe two levels down counts as inactive too and is skipped unless
    // the caller passes true. FindObjectOfType follows the same rule.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), &deep);
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(true), &deep);
    a->SetActive(true);
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(), &deep);
    auto& marker = a->GetOrAddComponent<Marker>();
    EXPECT_EQ(&a->GetOrAddComponent<Marker>(), &marker);
    // The lookup goes by base class: Marker is a Behaviour and counts, the Transform is not. The
    // single result also shows that the second GetOrAddComponent added nothing.
    EXPECT_EQ(a->GetComponents<Behaviour>().size(), 1u);
    EXPECT_EQ(GameObject::Find("b"), b);
    // A path is relative to the transform it is called on and names one child per slash; a missing
    // step gives null instead of an exception.
    EXPECT_EQ(root->transform().Find("a/b"), &b->transform());
    EXPECT_EQ(root->transform().Find("a/x"), nullptr);
}

TEST_F(ObjectLifecycleTest, TransformHierarchyAndWorldPositions) {
    auto* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    auto* child = GameObject::Create("child");
    child->transform().SetPosition({12, 4, 0});

    child->transform().SetParent(&parent->transform());  // world position stays
    EXPECT_EQ(child->transform().position(), Vector3(12, 4, 0));
    // The local position is worked out backwards from the world position: (12 - 10) / 2 = 1 and (4
    // - 0) / 2 = 2, with the parent at x = 10 and scaled by 2.
    EXPECT_EQ(child->transform().localPosition(), Vector3(1, 2, 0));

    auto* other = GameObject::Create("other");
    other->transform().SetLocalPosition({1, 0, 0});
    other->transform().SetParent(&parent->transform(), false);  // local values stay
    // Here the local value is kept and the world position follows: 10 + 1 * 2 = 12.
    EXPECT_EQ(other->transform().position(), Vector3(12, 0, 0));

    EXPECT_EQ(child->transform().GetSiblingIndex(), 0);
    child->transform().SetAsLastSibling();
    EXPECT_EQ(child->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(parent->transform().GetChild(0), &other->transform());
    // An index below zero is clamped to the first place. GetChild is stricter and throws when the
    // index is out of range.
    child->transform().SetSiblingIndex(-5);
    EXPECT_EQ(child->transform().GetSiblingIndex(), 0);

    // The child already sits under this parent, so the move would close a loop in the tree, and
    // walks up or down would never end.
    EXPECT_THROW(parent->transform().SetParent(&child->transform()), std::invalid_argument);
    EXPECT_THROW(parent->transform().GetChild(2), std::out_of_range);

    Object::DestroyImmediate(child);
    // The child leaves its parent's list at once, without waiting for the frame in which its
    // memory is freed.
    EXPECT_EQ(parent->transform().childCount(), 1);
}

TEST_F(ObjectLifecycleTest, RotationAppliesToChildren) {
    auto* parent = GameObject::Create("parent");
    // A quarter turn about z carries (1, 0, 0) to (0, 1, 0). The sine and cosine are rounded, so
    // the results are compared with a small tolerance.
    parent->transform().SetRotation(Quaternion::Euler(0, 0, 90));
    auto* child = GameObject::Create("child");
    child->transform().SetParent(&parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});
    Vector3 world = child->transform().position();
    EXPECT_NEAR(world.x, 0.0f, 1e-5f);
    EXPECT_NEAR(world.y, 1.0f, 1e-5f);
    Vector3 back = parent->transform().InverseTransformPoint(world);
    EXPECT_NEAR(back.x, 1.0f, 1e-5f);
    EXPECT_NEAR(back.y, 0.0f, 1e-5f);
}

TEST_F(ObjectLifecycleTest, OnlyObjectsKeptAcrossScenesSurviveAnUnload) {
    auto* kept = GameObject::Create("kept");
    auto* keptChild = GameObject::Create("keptChild");
    keptChild->transform().SetParent(&kept->transform());
    Object::DontDestroyOnLoad(keptChild);  // marks the whole tree through its root
    auto* scene = GameObject::Create("scene");
    ObjectRef<GameObject> sceneRef(scene);
    ObjectRegistry::Instance().UnloadScene();
    // The unload destroys without a frame: the reference is empty before any Step. The Step
    // further down shows that the kept pair also survives the following frame.
    EXPECT_FALSE(sceneRef);
    EXPECT_TRUE(kept->IsAlive());
    EXPECT_TRUE(kept->keptAcrossScenes());
    host.Step();
    EXPECT_EQ(GameObject::All().size(), 2u);
}

TEST_F(ObjectLifecycleTest, BehavioursAddedDuringAFrameStartInTheNextOne) {
    auto& spawner = GameObject::Create("spawner")->AddComponent<Probe>(&log, "s");
    host.Step();
    log.clear();
    spawner.onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        GameObject::Create("late")->AddComponent<Probe>(&log, "l");
    };
    host.Step();
    // The newcomer awakes and is enabled inside the running update but gets neither Start nor
    // Update in this frame.
    EXPECT_EQ(log, (Log{"s.Update", "l.Awake", "l.OnEnable"}));
    log.clear();
    host.Step();
    // Pending starts run before the whole update walk, so l.Start comes ahead of s.Update even
    // though s is older.
    EXPECT_EQ(log, (Log{"l.Start", "s.Update", "l.Update"}));

    // A disabled behaviour does not start until it is enabled.
    auto& sleeper = GameObject::Create("sleeper")->AddComponent<Probe>(&log, "z");
    sleeper.SetEnabled(false);
    log.clear();
    host.Step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "z.Start"), 0);
    sleeper.SetEnabled(true);
    host.Step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "z.Start"), 1);
}

TEST_F(ObjectLifecycleTest, UpdatesFollowTheirBehavioursAsOthersComeAndGo) {
    // Behaviours without an update of their own among those with one (or one inherited); some go, leaving gaps
    // in the engine's update list that are closed after the frame, and a later one joins at the end.
    auto& first = GameObject::Create("first")->AddComponent<Probe>(&log, "a");
    auto* plain = GameObject::Create("plain");
    plain->AddComponent<Marker>();
    auto& second = GameObject::Create("second")->AddComponent<Probe>(&log, "b");
    auto* sleeper = GameObject::Create("sleeper");
    sleeper->SetActive(false);
    // Added while its object is off, z takes its place in the update order now, before c exists.
    // That place matters further down.
    sleeper->AddComponent<Probe>(&log, "z");
    host.Step();
    EXPECT_EQ(log,
              (Log{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update", "b.Update"}));

    Object::Destroy(plain);
    Object::Destroy(&first);
    host.Step();
    log.clear();
    second.gameObject().AddComponent<Probe>(&log, "c");
    host.Step();
    host.Step();
    EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable", "c.Start", "b.Update", "c.Update", "b.Update", "c.Update"}));

    // A behaviour that waited inactive starts once its object is active, after those already running.
    log.clear();
    sleeper->SetActive(true);
    host.Step();
    // z updates between b and c: the order goes by when a behaviour was added, not by when it
    // first awoke.
    EXPECT_EQ(log, (Log{"z.Awake", "z.OnEnable", "z.Start", "b.Update", "z.Update", "c.Update"}));

    log.clear();
    // Heir declares no Update itself. An engine that looked only at the most derived class would
    // leave it out of the walk.
    GameObject::Create("heir")->AddComponent<Heir>(&log, "h");
    host.Step();
    host.Step();
    EXPECT_EQ(log, (Log{"h.Awake", "h.OnEnable", "h.Start", "b.Update", "z.Update", "c.Update", "h.Update", "b.Update",
                        "z.Update", "c.Update", "h.Update"}));
}

TEST_F(ObjectLifecycleTest, ABehaviourLeftIdleForFramesUpdatesAgainHoweverItComesBack) {
    // The update walk learns which behaviours are idle and passes over them; each way of coming back must
    // bring the behaviour into the next walk (or, when it happens during a walk, into this one for those
    // further on, as before).
    struct Case {
        const char* name;
        // The first function puts the probe to sleep and the second brings it back. Both get the
        // object, its probe and the parent, so that a case can act on whichever level it is about.
        std::function<void(GameObject&object, Probe&probe, GameObject&holder)> idle, wake;
    };
    const Case cases[] = {
        {"disabled, then enabled", [](GameObject&, Probe& p, GameObject&) { p.SetEnabled(false); },
         [](GameObject&, Probe& p, GameObject&) { p.SetEnabled(true); }},
        {"object off, then on", [](GameObject& o, Probe&, GameObject&) { o.SetActive(false); },
         [](GameObject& o, Probe&, GameObject&) { o.SetActive(true); }},
        {"parent off, then on", [](GameObject&, Probe&, GameObject& h) { h.SetActive(false); },
         [](GameObject&, Probe&, GameObject& h) { h.SetActive(true); }},
        {"moved under an inactive object, then back to the root",
         [](GameObject& o, Probe&, GameObject&) {
             GameObject* off = GameObject::Create("off");
             off->SetActive(false);
             o.transform().SetParent(&off->transform());
         },
         [](GameObject& o, Probe&, GameObject&) { o.transform().SetParent(nullptr); }},
        {"disabled while off, enabled while off, then on",
         [](GameObject& o, Probe& p, GameObject&) {
             p.SetEnabled(false);
             o.SetActive(false);
         },
         [](GameObject& o, Probe& p, GameObject&) {
             p.SetEnabled(true);
             FrameHost::Instance().Step();  // still off: a walk passes it by once more
             o.SetActive(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        auto* holder = GameObject::Create("holder");
        auto* object = GameObject::Create("o");
        object->transform().SetParent(&holder->transform());
        auto& probe = object->AddComponent<Probe>(&log, "p");
        host.Step();
        c.idle(*object, probe, *holder);
        // Two idle frames give the walk time to notice the sleeping probe and start passing over
        // it; waking it sooner might not exercise the way back.
        host.Step();
        host.Step();
        log.clear();
        c.wake(*object, probe, *holder);
        host.Step();
        // Exactly one update: zero would mean the walk still skips the probe, two that coming back
        // listed it twice. The extra Step in the last case adds none, as the object is still off
        // then.
        EXPECT_EQ(std::count(log.begin(), log.end(), "p.Update"), 1);
        Object::Destroy(holder);
        // In the case that moves it back to the root, the object is no longer under the holder and
        // would outlive it, so it is destroyed by name as well. For the other cases the second
        // request is harmless.
        Object::Destroy(object);
        host.Step();
    }

    // Woken by a behaviour further up the list during the walk: it updates in the same walk. One that
    // had not started yet starts in the next frame's walk.
    log.clear();
    auto& waker = GameObject::Create("waker")->AddComponent<Probe>(&log, "w");
    auto* sleeper = GameObject::Create("sleeper");
    auto& late = sleeper->AddComponent<Probe>(&log, "s");
    auto* fresh = GameObject::Create("fresh");
    fresh->SetActive(false);
    fresh->AddComponent<Probe>(&log, "f");
    // s starts in this frame while f stays asleep, having never awoken. This difference decides
    // what each does when the waker switches both on.
    host.Step();
    sleeper->SetActive(false);
    host.Step();
    host.Step();
    log.clear();
    waker.onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        sleeper->SetActive(true);
        fresh->SetActive(true);
    };
    host.Step();
    // s has started before and lies ahead of the walk, so it updates right away. f only awakes and
    // is enabled, because the starts of this frame are already over.
    EXPECT_EQ(log, (Log{"w.Update", "s.OnEnable", "f.Awake", "f.OnEnable", "s.Update"}));
    log.clear();
    host.Step();
    EXPECT_EQ(log, (Log{"f.Start", "w.Update", "s.Update", "f.Update"}));
    EXPECT_TRUE(late.isActiveAndEnabled());
}

TEST_F(ObjectLifecycleTest, AWalkOverManyBehavioursUpdatesEachRunningOneOnceInOrder) {
    // Long runs of idle behaviours (objects off, classes without an update) between running ones, which the walk
    // passes over in bulk; behaviours woken or put to sleep by an update further up the list, next to the waker
    // and far from it, are seen as they are when the walk reaches them.
    std::vector<GameObject*> objects;
    Log expected;
    for (int i = 0; i < 41; ++i) {
        GameObject* object = GameObject::Create("o" + std::to_string(i));
        objects.push_back(object);
        const std::string name = std::to_string(i);
        // Every seventh object from 3 on (3, 10, 17 and so on) gets a Marker, which has no update.
        // It stays active, so the walk must pass it by for its class and not for its state.
        if (i % 7 == 3) {
            object->AddComponent<Marker>();
            continue;
        }
        object->AddComponent<Probe>(&log, name);
        // Switches off 1, 6, 11 and so on, and the whole block from 10 to 29. They have awoken by
        // now but not started, as no Step has run yet.
        if (i % 5 == 1 || (i > 9 && i < 30)) object->SetActive(false);
    }
    host.Step();
    log.clear();
    host.Step();
    for (int i = 0; i < 41; ++i)
        if (i % 7 != 3 && i % 5 != 1 && !(i > 9 && i < 30)) expected.push_back(std::to_string(i) + ".Update");
    EXPECT_EQ(log, expected);

    // 0 wakes its neighbour 2 and 4 wakes 11 (far off, across idle ones), both asleep since they started: they
    // update in this walk; 32 puts 33 and 40 to sleep.
    objects[2]->SetActive(false);
    objects[11]->SetActive(true);
    host.Step();
    host.Step();
    objects[11]->SetActive(false);
    host.Step();
    objects[0]->GetComponent<Probe>()->onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        objects[2]->SetActive(true);
    };
    objects[4]->GetComponent<Probe>()->onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        objects[11]->SetActive(true);
    };
    objects[32]->GetComponent<Probe>()->onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        objects[33]->SetActive(false);
        objects[40]->SetActive(false);
    };
    log.clear();
    host.Step();
    // 2 follows its waker directly, while 11 is enabled during 4's update but waits for its place
    // after 9. 33 and 40 are disabled during 32's update, before the walk reaches them, so neither
    // updates.
    EXPECT_EQ(log, (Log{"0.Update", "2.OnEnable", "2.Update", "4.Update", "11.OnEnable", "5.Update", "7.Update",
                        "8.Update", "9.Update", "11.Update", "30.Update", "32.Update", "33.OnDisable", "40.OnDisable",
                        "34.Update", "35.Update", "37.Update", "39.Update"}));
}
