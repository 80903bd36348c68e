/*
 * Tests of the addressable system against the small catalog that the fixture writes. A load
 * returns a handle at once, a frame or WaitForCompletion finishes it, and Release gives the asset
 * back. Handles for one address share one asset, followed here through BuildCount and
 * ReferenceCount. A failed load keeps its exception in the handle and leaves no reference behind.
 * The other tests cover label lookups, batches, refused catalogs and instances, whose release goes
 * through the copy instead of a handle.
 */
#include "AssetsFixture.hpp"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/addressables/RemoteProviderException.hpp"
#include "engine/addressables/SpriteAsset.hpp"
#include "engine/addressables/TextAsset.hpp"
#include "engine/world/PngCodec.hpp"

namespace corvane::assets_test {

// The eight bytes are two pixels of four channels: red, green, blue, alpha. The sprite test reads
// the second pixel back and expects 255 in channel 2 and 128 in channel 3, so the bytes and that
// test change together.
void AssetsTest::WriteImage(const std::string& relative) {
    std::filesystem::create_directories((folder / relative).parent_path());
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 0, 255, 128};
    engine::PngCodec::WriteFile((folder / relative).string(), 2, 1, pixels);
}

using engine::Addressables;
using engine::AsyncOperationStatus;
using engine::GameObject;

TEST_F(AssetsTest, LoadsFinishNextFrameAndShareOneAssetUntilTheLastRelease) {
    auto first = Addressables::LoadAssetAsync<GameObject>("Popups/Generic");
    // Requesting a load does no work yet; the status stays None until the frame is stepped.
    EXPECT_EQ(first.Status(), AsyncOperationStatus::None);
    Frame();
    ASSERT_EQ(first.Status(), AsyncOperationStatus::Succeeded);
    GameObject* asset = first.Result();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->name(), "GenericPopup") << "objects bear the asset's name, not its address";
    EXPECT_FALSE(asset->activeInHierarchy());
    EXPECT_EQ(Probe::awakes, 0) << "a loaded template runs no callbacks";

    // The address wrapped in an AssetReference leads to the same asset, and WaitForCompletion
    // finishes the load without a frame. The reference count goes from 1 to 2 while the build
    // count stays at 1.
    auto second = Addressables::LoadAssetAsync<GameObject>(engine::AssetReference("Popups/Generic"));
    EXPECT_EQ(second.WaitForCompletion(), asset);
    EXPECT_EQ(Addressables::BuildCount("Popups/Generic"), 1);
    EXPECT_EQ(Addressables::ReferenceCount("Popups/Generic"), 2);

    // The raw pointer cannot tell whether its object still exists. The ObjectRef turns false on
    // destruction, so it can be asked after the last release.
    engine::ObjectRef<GameObject> ref(asset);
    first.Release();
    EXPECT_TRUE(ref) << "another handle still holds it";
    EXPECT_FALSE(first.IsValid());
    EXPECT_THROW(first.Release(), std::logic_error);
    second.Release();
    EXPECT_FALSE(ref);
    EXPECT_EQ(Addressables::ReferenceCount("Popups/Generic"), 0);

    // A load released before it ran never takes the asset, and its task does not hang.
    auto dropped = Addressables::LoadAssetAsync<GameObject>("Popups/Generic");
    // The task is taken while the handle is still valid. It outlives the handle and must end as
    // faulted, or code awaiting it would wait forever.
    const async::Task<GameObject*> droppedTask = dropped.Task();
    dropped.Release();
    Frame();
    EXPECT_TRUE(droppedTask.IsFaulted());
    EXPECT_EQ(Addressables::ReferenceCount("Popups/Generic"), 0);

    // Loaded again after the last release: built anew.
    auto third = Addressables::LoadAssetAsync<GameObject>("Popups/Generic");
    third.WaitForCompletion();
    // Two builds in all: one shared by the first two handles and one for this load. The dropped
    // load in between added none.
    EXPECT_EQ(Addressables::BuildCount("Popups/Generic"), 2);
    third.Release();
}

TEST_F(AssetsTest, ConfigurationObjectIsTheComponentOfThatKindAndTheWrongKindFails) {
    auto config = Addressables::LoadAssetAsync<TestConfig>("Configs/Test");
    // The result is a component on the loaded object, so it belongs to the asset and may be used
    // only until the handle is released.
    TestConfig* loaded = config.WaitForCompletion();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Lives, 5);
    EXPECT_EQ(loaded->Title, "Hello");
    EXPECT_EQ(loaded->gameObject().name(), "TestConfig");
    config.Release();

    auto text = Addressables::LoadAssetAsync<engine::TextAsset>("Text/base");
    ASSERT_NE(text.WaitForCompletion(), nullptr);
    EXPECT_EQ(text.Result()->text(), "Greeting = Hi\n");
    text.Release();

    // Two ways to be the wrong kind: a prefab whose object carries no TestConfig, and a text
    // asset, which is no object with components at all.
    for (const char* address : {"Popups/Generic", "Text/base"}) {
        SCOPED_TRACE(address);
        // Emptied in each pass, so that the single exception line expected below belongs to this
        // load.
        engine::Console::ClearCaptured();
        auto wrong = Addressables::LoadAssetAsync<TestConfig>(address);
        Frame();
        EXPECT_EQ(wrong.Status(), AsyncOperationStatus::Failed);
        EXPECT_EQ(wrong.Result(), nullptr);
        EXPECT_TRUE(wrong.Task().IsFaulted());
        EXPECT_THROW(std::rethrow_exception(wrong.OperationException()), std::invalid_argument);
        EXPECT_EQ(Addressables::ReferenceCount(address), 0) << "a failed load holds nothing";
        EXPECT_EQ(Lines(engine::LogChannel::Exception).size(), 1u) << "failures reach the global handler";
        // The handle of a failed load is still valid and is released like any other, although the
        // reference count is already 0.
        wrong.Release();
    }
    auto sprite = Addressables::LoadAssetAsync<engine::SpriteAsset>("Levels/1");
    ASSERT_NE(sprite.WaitForCompletion(), nullptr);
    EXPECT_EQ(sprite.Result()->width(), 2);
    EXPECT_EQ(sprite.Result()->height(), 1);
    EXPECT_EQ(sprite.Result()->Pixel(1, 0)[2], 255);
    EXPECT_EQ(sprite.Result()->Pixel(1, 0)[3], 128);
    sprite.Release();
    // This catalog entry points to text/base.txt: the file exists and can be read, but does not
    // decode as an image.
    auto broken = Addressables::LoadAssetAsync<engine::SpriteAsset>("Levels/Broken");
    EXPECT_EQ(broken.WaitForCompletion(), nullptr) << "a file that is no image fails the load";
    broken.Release();

    // An unknown address does not throw at the call. It gives a handle that completes as Failed
    // with a null result.
    auto unknown = Addressables::LoadAssetAsync<GameObject>("No/Such");
    EXPECT_EQ(unknown.WaitForCompletion(), nullptr);
    EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Failed);
}

TEST_F(AssetsTest, LabelsGiveLocationsAndBatchLoadsWithInjectedFailures) {
    auto lookup = Addressables::LoadResourceLocationsAsync("critical");
    const auto locations = lookup.WaitForCompletion();
    // Both entries carry the label, and they are expected in the order in which the fixture's
    // catalog lists them.
    ASSERT_EQ(locations.size(), 2u);
    EXPECT_EQ(locations[0].PrimaryKey, "Popups/Generic");
    EXPECT_EQ(locations[1].PrimaryKey, "Views/Camera");
    ASSERT_EQ(locations[0].Dependencies.size(), 1u);
    // The catalog names the bundle "popups"; the location gives it as the path
    // "bundles/popups.bundle".
    EXPECT_EQ(locations[0].Dependencies[0].InternalId, "bundles/popups.bundle");
    EXPECT_TRUE(Addressables::LoadResourceLocationsAsync("nothing").WaitForCompletion().empty());

    std::vector<std::string> seen;
    // The callback receives each loaded asset in the order of the locations. It holds seen by
    // reference, so seen must outlive the batch.
    auto batch =
        Addressables::LoadAssetsAsync<GameObject>(locations, [&](GameObject* asset) { seen.push_back(asset->name()); });
    Frame();
    ASSERT_EQ(batch.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(seen, (std::vector<std::string>{"GenericPopup", "AppCamera"}));
    batch.Release();
    EXPECT_EQ(Addressables::ReferenceCount("Popups/Generic"), 0);

    // A label switch fails every asset carrying it; an address switch only that one.
    for (const char* key : {"critical", "Views/Camera"}) {
        SCOPED_TRACE(key);
        // "critical" hits both assets, "Views/Camera" only the second. In that pass Popups/Generic
        // could load on its own, so its count of 0 shows that the failed batch gave back what it
        // had already taken.
        Addressables::SetFailure(key, Addressables::FailureKind::Remote);
        auto failing = Addressables::LoadAssetsAsync<GameObject>(locations);
        Frame();
        EXPECT_EQ(failing.Status(), AsyncOperationStatus::Failed);
        EXPECT_THROW(std::rethrow_exception(failing.OperationException()), engine::RemoteProviderException);
        EXPECT_EQ(Addressables::ReferenceCount("Popups/Generic"), 0) << "what the batch took is given back";
        failing.Release();
        // A switch stays on until it is cleared. Left on, "critical" would make the next pass fail
        // for the wrong reason and would break the recovery load after the loop.
        Addressables::ClearFailures();
    }
    // The same locations load again once the switches are off, so an earlier failure is not
    // remembered.
    auto recovered = Addressables::LoadAssetsAsync<GameObject>(locations);
    EXPECT_EQ(recovered.WaitForCompletion().size(), 2u);
    recovered.Release();
}

TEST_F(AssetsTest, MalformedCatalogKeepsThePreviousOne) {
    // Where these catalogs name an asset it is "A", so finding "Popups/Generic" after each attempt
    // proves that the fixture's catalog is still in force.
    const std::vector<std::pair<const char*, std::string>> bad = {
        {"not json", "{ nope"},
        {"no assets", R"({"other": []})"},
        {"duplicate address",
         R"({"assets": [{"address": "A", "kind": "prefab"}, {"address": "A", "kind": "prefab"}]})"},
        {"file outside", R"({"assets": [{"address": "A", "kind": "text", "file": "../secret.txt"}]})"},
        {"absolute file", R"({"assets": [{"address": "A", "kind": "text", "file": "/etc/passwd"}]})"},
        {"address not a string", R"({"assets": [{"address": 7, "kind": "prefab"}]})"},
        {"labels not strings", R"({"assets": [{"address": "A", "kind": "prefab", "labels": [1]}]})"},
        {"size not a number", R"({"assets": [{"address": "A", "kind": "prefab", "downloadSize": "big"}]})"},
        {"size beyond 64 bits", R"({"assets": [{"address": "A", "kind": "prefab", "downloadSize": 1e300}]})"},
        {"negative size", R"({"assets": [{"address": "A", "kind": "prefab", "downloadSize": -1}]})"},
        {"bundle size a fraction",
         R"({"assets": [{"address": "A", "kind": "prefab", "bundles": ["b"]}], "bundles": {"b": {"downloadSize": 0.5}}})"},
        {"asset pack not a string", R"({"assets": [], "assetPacks": {"b": 3}})"},
    };
    for (const auto& [what, text] : bad) {
        SCOPED_TRACE(what);
        Write("bad.json", text);
        engine::Console::ClearCaptured();
        EXPECT_FALSE(Addressables::LoadCatalog((folder / "bad.json").string()));
        EXPECT_TRUE(Addressables::Locate("Popups/Generic").has_value());
        // Asserted, since the next line reads element 0. One refused catalog gives exactly one
        // error line, and that line names the file.
        ASSERT_EQ(Lines(engine::LogChannel::Error).size(), 1u);
        EXPECT_NE(Lines(engine::LogChannel::Error)[0].find((folder / "bad.json").string()), std::string::npos)
            << Lines(engine::LogChannel::Error)[0];
    }
    engine::Console::ClearCaptured();
    EXPECT_FALSE(Addressables::LoadCatalog((folder / "missing.json").string()));
    EXPECT_EQ(Lines(engine::LogChannel::Error).size(), 1u);

    // Sizes up to the largest 64-bit number are fine, and their sum stops there.
    Write("big.json",
          R"({"assets": [{"address": "A", "kind": "prefab", "bundles": ["b"], "downloadSize": 9223372036854775807}],
                         "bundles": {"b": {"downloadSize": 9223372036854775807}}})");
    // Asserted, because the lookup of "A" below is dereferenced and has a value only if this
    // catalog took the place of the fixture's.
    ASSERT_TRUE(Addressables::LoadCatalog((folder / "big.json").string()));
    // The asset's own 9223372036854775807 bytes and the same number for its bundle are added. The
    // plain sum would overflow, so the total is held at the maximum.
    EXPECT_EQ(Addressables::GetDownloadSizeAsync(*Addressables::Locate("A")).WaitForCompletion(),
              std::numeric_limits<std::int64_t>::max());
}

TEST_F(AssetsTest, AConfigurationThatCannotBeReadFailsItsLoadNamingTheFile) {
    // The reader's error (say a member of the wrong type) and a JSON library error it lets through alike.
    Write("configs/test.json", R"({"Lives": "many", "Title": "Hello"})");
    auto load = Addressables::LoadAssetAsync<TestConfig>("Configs/Test");
    EXPECT_EQ(load.WaitForCompletion(), nullptr);
    ASSERT_EQ(load.Status(), AsyncOperationStatus::Failed);
    try {
        std::rethrow_exception(load.OperationException());
    } catch (const std::runtime_error& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find((folder / "configs" / "test.json").string()), std::string::npos) << text;
        EXPECT_NE(text.find("Configs/Test"), std::string::npos) << text;
    }
    load.Release();
    EXPECT_EQ(Addressables::ReferenceCount("Configs/Test"), 0);
}

TEST_F(AssetsTest, InstantiationCopiesUnderTheParentAndReleaseInstanceGivesBack) {
    GameObject* parent = GameObject::Create("Canvas");
    auto handle = Addressables::InstantiateAsync("Popups/Generic", &parent->transform());
    Frame();
    GameObject* copy = handle.Result();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "GenericPopup");
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    // The prefab has one Probe on its root and one on its child, and the copy wakes both. The
    // loaded template adds nothing to the count.
    EXPECT_EQ(Probe::awakes, 2);
    engine::ObjectRef<GameObject> copyRef(copy);
    // The reference is given back at once, but the copy is destroyed only with the next frame. The
    // second call therefore still gets a live object, and answers false because that copy was
    // already released.
    EXPECT_TRUE(Addressables::ReleaseInstance(copy));
    EXPECT_EQ(Addressables::ReferenceCount("Popups/Generic"), 0);
    EXPECT_FALSE(Addressables::ReleaseInstance(copy));
    Frame();
    EXPECT_FALSE(copyRef) << "the copy is destroyed with the frame";
}

}  // namespace corvane::assets_test
