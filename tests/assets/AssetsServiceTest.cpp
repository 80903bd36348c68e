/*
 * Tests the game's own layer over the engine's assets: the Assets helpers for cached resources and
 * instantiation, AddressablesService with its cache check and failure handler, and the catalog
 * collection read from JSON. They reuse the AssetsTest fixture, so the addresses, sizes and pack
 * names in the cases come from its catalog. Results are checked together with the engine's
 * reference counts and captured log, which show who still holds an asset and where an error was
 * reported. RecordingLogger stands in for the game's logger and separates what the service logs
 * from what the engine prints.
 */
#include "AssetsFixture.hpp"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/Resources.hpp"
#include "engine/addressables/RemoteProviderException.hpp"
#include "engine/addressables/ResourceManager.hpp"
#include "services/assets/AddressablesService.hpp"
#include "services/assets/Assets.hpp"

namespace corvane::assets_test {

using engine::Addressables;
using engine::AsyncOperationStatus;
using engine::GameObject;

namespace {

// A plain struct is enough for a resource. The clip text marks the version, so a test can tell
// which instance it was given.
struct Sound {
    std::string clip;
};

// A template object handed out by the built-in resources (owned by the engine, so not deleted by the pointer).
std::shared_ptr<GameObject> TemplateObject(const std::string& name) {
    GameObject* object = GameObject::Create(name);
    // Gives Assets::Instantiate<Probe> a component to find on the copy.
    object->AddComponent<Probe>();
    return std::shared_ptr<GameObject>(object, [](GameObject*) {});
}

// Keeps only the error texts, copied out of the views because a view need not outlive the call.
// Both Assert forms just hand back the condition.
class RecordingLogger : public ILogger {
public:
    std::vector<std::string> errors;
    void Debug(std::string_view) override {}
    void Info(std::string_view) override {}
    void Warn(std::string_view) override {}
    void Error(std::string_view text) override { errors.emplace_back(text); }
    bool Assert(bool condition, std::string_view) override { return condition; }
    bool Assert(const std::function<bool()>& condition, std::string_view) override { return condition(); }
};

}  // namespace

TEST_F(AssetsTest, ResourceCacheKeepsHitsAndMissesUntilCleared) {
    engine::Resources::Add("click", std::make_shared<Sound>(Sound{"v1"}));
    const auto cached = Assets::Load<Sound>(true, "click");
    ASSERT_NE(cached, nullptr);
    // The miss is remembered as well. That is why the same lookup still gives null further down,
    // after "missing" has been added.
    EXPECT_EQ(Assets::Load<Sound>(true, "missing"), nullptr);

    // The resources change underneath: cached lookups keep what they found (and what they did not find).
    engine::Resources::Add("click", std::make_shared<Sound>(Sound{"v2"}));
    engine::Resources::Add("missing", std::make_shared<Sound>(Sound{"late"}));
    // Compares pointers: the cache returns the very object found first, still "v1", not an equal
    // one.
    EXPECT_EQ(Assets::Load<Sound>(true, "click"), cached);
    EXPECT_EQ(Assets::Load<Sound>(true, "missing"), nullptr);
    EXPECT_EQ(Assets::Load<Sound>(false, "click")->clip, "v2") << "an uncached load always asks the resources";

    Assets::ClearCaches();
    EXPECT_EQ(Assets::CacheCount(), 0u);
    EXPECT_EQ(Assets::Load<Sound>(true, "click")->clip, "v2");
    EXPECT_EQ(Assets::Load<Sound>(true, "missing")->clip, "late");

    engine::Resources::Add("click", std::make_shared<Sound>(Sound{"v3"}));
    // The lookup of "click" above put "v2" back into the cache, so getting "v3" afterwards shows
    // that StaticReload empties it too.
    Assets::StaticReload();
    EXPECT_EQ(Assets::Load<Sound>(true, "click")->clip, "v3");
}

TEST_F(AssetsTest, InstantiatedResourceCopiesBearTheAssetsName) {
    // The resource is registered as a function that makes the template, not as a finished object.
    engine::Resources::Register<GameObject>("Qor Popup", [] { return TemplateObject("Qor Popup"); });
    GameObject* parent = GameObject::Create("Parent");
    GameObject* copy = Assets::Instantiate<GameObject>(true, "Qor Popup", &parent->transform());
    EXPECT_EQ(copy->name(), "Qor Popup");
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    // Asking for a component type still copies the whole object; the result is the component on
    // that copy, reached here back to its object's name.
    Probe* component = Assets::Instantiate<Probe>(true, "Qor Popup");
    EXPECT_EQ(component->gameObject().name(), "Qor Popup");

    // The failure is reported twice: as an exception to the caller, and as one error line that
    // ends with the requested name.
    EXPECT_THROW(Assets::Instantiate<GameObject>(true, "Nothing"), std::runtime_error);
    const auto errors = Lines(engine::LogChannel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "The Object you want to instantiate is null. Nothing");
}

TEST_F(AssetsTest, AssetReferenceInstantiationRunsCallbacksOnceTheTreeIsWhole) {
    GameObject* parent = GameObject::Create("Canvas");
    // Filled in by the call. The copy is the return value, while this handle stands for the load
    // behind it.
    engine::AsyncOperationHandle<GameObject*> handle;
    GameObject* copy =
        Assets::InstantiateAssetReference(engine::AssetReference("Popups/Generic"), handle, &parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "GenericPopup");
    EXPECT_EQ(Probe::awakes, 2);
    // Had the root woken while the tree was still being copied, it would have counted 0 children.
    EXPECT_EQ(copy->GetComponent<Probe>()->childrenAtAwake, 1) << "the child existed when the root woke";
    // The caller owns the load: the asset stays until it releases the handle.
    EXPECT_EQ(Addressables::ReferenceCount("Popups/Generic"), 1);
    handle.Release();
    EXPECT_EQ(Addressables::ReferenceCount("Popups/Generic"), 0);
    EXPECT_TRUE(copy->IsAlive()) << "releasing the load leaves the copy";

    engine::AsyncOperationHandle<GameObject*> failed;
    // The handle is set although the call throws, so the caller can still read the failed status
    // from it.
    EXPECT_THROW(Assets::InstantiateAssetReference(engine::AssetReference("No/Such"), failed, nullptr),
                 std::runtime_error);
    EXPECT_EQ(failed.Status(), AsyncOperationStatus::Failed);
}

TEST_F(AssetsTest, AsyncAssetReferenceInstantiationAwaitsTheLoad) {
    GameObject* parent = GameObject::Create("Canvas");
    // The task yields the copy, while the handle belongs to the load and is what the caller must
    // release.
    auto [task, handle] =
        Assets::InstantiateAssetReferenceAsync(engine::AssetReference("Popups/Generic"), &parent->transform());
    EXPECT_FALSE(task.IsCompleted());
    Frame();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    GameObject* copy = task.Result();
    EXPECT_EQ(copy->name(), "GenericPopup");
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    // A second copy from the same, already finished load.
    async::Task<GameObject*> again = Assets::InstantiateAssetReferenceAsync(handle, nullptr);
    ASSERT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_NE(again.Result(), copy);
    // Two copies exist but the count is 1: the load holds the asset, the copies do not.
    EXPECT_EQ(Addressables::ReferenceCount("Popups/Generic"), 1);
    handle.Release();

    // Set only after the first load was given back, so the next request has to load again and
    // meets the failure.
    Addressables::SetFailure("Popups/Generic");
    auto [failing, failingHandle] =
        Assets::InstantiateAssetReferenceAsync(engine::AssetReference("Popups/Generic"), nullptr);
    Frame();
    EXPECT_TRUE(failing.IsFaulted());
    // Reading the result of a faulted task throws the stored error.
    EXPECT_THROW(failing.Result(), std::runtime_error);
    failingHandle.Release();
}

TEST_F(AssetsTest, CacheCheckDependsOnThePlatform) {
    AddressablesService service(std::make_shared<RecordingLogger>());
    // The three locations differ in what would have to be fetched: a bundle of 100 bytes in a
    // pack, nothing at all, and 2048 bytes of the asset's own.
    const engine::ResourceLocation popup = *Addressables::Locate("Popups/Generic");  // bundle in "popup_pack"
    const engine::ResourceLocation camera = *Addressables::Locate("Views/Camera");   // no bundle, no download
    const engine::ResourceLocation config = *Addressables::Locate("Configs/Test");   // 2048 bytes to download
    using engine::RuntimePlatform;
    struct Case {
        RuntimePlatform platform;
        bool packOnDevice;
        engine::ResourceLocation location;
        bool cached;
    };
    // On the Linux player both assets count as cached, even the config with its 2048 bytes. On
    // Android the popup depends on whether its pack has a path on the device, and the camera,
    // having no bundle, is cached without one. On the iPhone the bytes still to download decide:
    // 2048 and 100 mean no, 0 means yes.
    const std::vector<Case> cases = {
        {RuntimePlatform::LinuxPlayer, false, popup, true},
        {RuntimePlatform::LinuxPlayer, false, config, true},
        {RuntimePlatform::Android, false, popup, false},
        {RuntimePlatform::Android, true, popup, true},
        {RuntimePlatform::Android, false, camera, true},
        {RuntimePlatform::IPhonePlayer, false, config, false},
        {RuntimePlatform::IPhonePlayer, false, camera, true},
        {RuntimePlatform::IPhonePlayer, false, popup, false},  // its bundle still has 100 bytes to fetch
    };
    for (const Case& c : cases) {
        // The platform's number times 100, plus 10 if the pack is on the device: platform number 3
        // with the pack would print 310.
        SCOPED_TRACE(static_cast<int>(c.platform) * 100 + (c.packOnDevice ? 10 : 0));
        SCOPED_TRACE(c.location.PrimaryKey);
        engine::Application::SetPlatform(c.platform);
        // Set in each pass, with nullopt taking away the path that an earlier case may have left.
        Addressables::SetAssetPackPath("popup_pack",
                                       c.packOnDevice ? std::optional<std::string>("/packs/popup") : std::nullopt);
        async::Task<bool> check = service.IsAssetCachedAsync(c.location);
        // The check is asynchronous, and one frame must be enough to complete it in all the cases.
        Frame();
        ASSERT_TRUE(check.IsCompletedSuccessfully());
        EXPECT_EQ(check.Result(), c.cached);
    }
}

TEST_F(AssetsTest, GlobalHandlerLogsRemoteFailuresAndRaisesOthers) {
    auto logger = std::make_shared<RecordingLogger>();
    AddressablesService service(logger);
    service.Init();

    // A remote failure nested inside another error still counts as remote.
    try {
        try {
            throw engine::RemoteProviderException("bundle download failed");
        } catch (...) {
            // Must be called while the inner exception is being handled, since it stores that one
            // inside the new error. The outer runtime_error alone does not look remote, so the
            // handler has to follow the chain.
            std::throw_with_nested(std::runtime_error("load failed"));
        }
    } catch (...) {
        EXPECT_NO_THROW(service.OnResourceManagerException("op", std::current_exception()));
    }
    ASSERT_EQ(logger->errors.size(), 1u);
    // The messages of the chain are joined from the outermost to the innermost.
    EXPECT_EQ(logger->errors[0], "load failed ---> bundle download failed");

    // An error with no remote failure in its chain is thrown back to the caller and not logged.
    EXPECT_THROW(service.OnResourceManagerException("op", std::make_exception_ptr(std::logic_error("other"))),
                 std::logic_error);

    // Through the addressable system: a remote failure is logged only, any other reaches the error log.
    Addressables::SetFailure("Views/Camera", Addressables::FailureKind::Remote);
    auto remote = Addressables::LoadAssetAsync<GameObject>("Views/Camera");
    Frame();
    // One line from the direct call above and one from this load. The logic_error in between added
    // none, or there would be three.
    EXPECT_EQ(logger->errors.size(), 2u);
    EXPECT_TRUE(Lines(engine::LogChannel::Exception).empty());
    // Changes the kind of failure for the same address, so the two loads differ in nothing else.
    Addressables::SetFailure("Views/Camera", Addressables::FailureKind::Error);
    auto plain = Addressables::LoadAssetAsync<GameObject>("Views/Camera");
    Frame();
    // Still 2: this failure bypassed the logger and appears once in the engine's exception channel
    // instead.
    EXPECT_EQ(logger->errors.size(), 2u);
    EXPECT_EQ(Lines(engine::LogChannel::Exception).size(), 1u);
    remote.Release();
    plain.Release();
}

// Uses no fixture, because reading the collection needs neither a frame nor a loaded catalog.
TEST(AssetCatalogsTest, ShippedCollectionNamesEveryCatalogsReferences) {
    AddressableAssetsCatalogCollection collection;
    // An exact number, so it has to be raised or lowered whenever a catalog is added to the
    // collection or taken out.
    EXPECT_EQ(collection.Catalogs().size(), 53u);
    std::vector<std::string> unknown;
    // Sets one single reference and one list. "Nope" matches no catalog: it is reported through
    // unknown and does not stop the others from being read.
    collection.Read(nlohmann::json{{"Configs", {{"AppConfigRef", "Configs/AppConfig"}}},
                                   {"Idle", {{"BuildingRefs", {"Idle/B0", "Idle/B1"}}}},
                                   {"Nope", nlohmann::json::object()}},
                    &unknown);
    EXPECT_EQ(collection.Configs.AppConfigRef.RuntimeKey(), "Configs/AppConfig");
    // The JSON does not mention this reference, so it keeps no valid key.
    EXPECT_FALSE(collection.Configs.ServiceConfigRef.RuntimeKeyIsValid());
    ASSERT_EQ(collection.Idle.BuildingRefs.size(), 2u);
    EXPECT_EQ(unknown, (std::vector<std::string>{"Nope"}));

    // The shipped data: every catalog is present and every reference in it is filled.
    AddressableAssetsCatalogCollection shipped;
    // The path is built from the source directory given at compile time, so the test does not
    // depend on the working directory.
    ASSERT_TRUE(
        shipped.Load(std::string(CORVANE_SOURCE_DIR) + "/data/catalogs/AddressableAssetsCatalogCollection.json"));
    EXPECT_EQ(shipped.View.AppCameraRef.RuntimeKey(), "View/AppCamera");
    EXPECT_EQ(shipped.PreWarm.PreWarmConfigRef.RuntimeKey(), "PreWarm/PreWarmConfig");
    EXPECT_EQ(shipped.Gdpr.PolicyAgreementPopupNativeiOSRef.RuntimeKey(), "Gdpr/PolicyAgreementPopupNativeiOS");
}

TEST_F(AssetsTest, ABrokenCatalogFileIsRefusedNamingTheFileAndTheMember) {
    struct Case {
        const char* what;
        const char* text;  // null: no file at all
        // The text that the error must contain. For a bad value it is the path to the member, with
        // list positions counted from 0: in ["Idle/B0", false] the second element is
        // BuildingRefs[1].
        const char* member;
    };
    const Case cases[] = {
        {"missing", nullptr, "cannot read"},
        {"not JSON", "{ nope", "is not a JSON object"},
        {"a reference that is no address", R"({"Level": {"LevelCompleteParticlesRef": 7}})",
         "member \"Level.LevelCompleteParticlesRef\""},
        {"a list with a number", R"({"Idle": {"BuildingRefs": ["Idle/B0", false]}})",
         "member \"Idle.BuildingRefs[1]\""},
        {"a catalog that is no object", R"({"Configs": "Configs/App"})", "member \"Configs\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = (folder / "collection.json").string();
        // The same path is used for all cases, so the file of the case before is removed first.
        // Removing a file that is not there is no error.
        std::filesystem::remove(file);
        if (c.text) Write("collection.json", c.text);
        AddressableAssetsCatalogCollection collection;
        // A marker set before the load. It would be lost if Load cleared or overwrote the
        // collection before finding the mistake.
        collection.Configs.AppConfigRef = engine::AssetReference("Configs/Before");
        std::string error;
        EXPECT_FALSE(collection.Load(file, &error));
        EXPECT_NE(error.find(file), std::string::npos) << error;
        EXPECT_NE(error.find(c.member), std::string::npos) << error;
        EXPECT_EQ(collection.Configs.AppConfigRef.RuntimeKey(), "Configs/Before") << "a refused file changes nothing";
    }
    std::string error;
    AddressableAssetsCatalogCollection collection;
    // A directory does exist, so it gets a message of its own instead of the "cannot read" of an
    // absent file.
    EXPECT_FALSE(collection.Load(folder.string(), &error));
    EXPECT_NE(error.find("is a directory"), std::string::npos) << error;
}

}  // namespace corvane::assets_test
