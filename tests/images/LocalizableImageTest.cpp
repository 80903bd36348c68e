/*
 * Checks how UiLocalizableImage picks its sprite: the text found under its key names a resource,
 * the variant for the current language is preferred, and the picture stays as it is when nothing
 * usable is found. A test registers sprites in engine::Resources, calls Start to load a table and
 * hand the service to CorvaneService, then sets a key or calls Localize and compares Sprite().
 * Names that contain a path are turned down with a warning.
 */
#include <gtest/gtest.h>

#include "common/CleanEngineTest.hpp"

#include <memory>
#include <string>

#include "app/CorvaneService.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/Resources.hpp"
#include "engine/StaticReset.hpp"
#include "engine/addressables/TextAsset.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "model/Contexts.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "ui/images/UiLocalizableImage.hpp"
#include "ui/localization/LocalizationService.hpp"

namespace corvane {
namespace {

class LocalizableImageTest : public testsupport::CleanEngineTest {
protected:
    void TearDown() override {
        // CorvaneService was given the address of the service member, so it is cleared before the
        // fixture is destroyed.
        CorvaneService::Instance().Localization(nullptr);
        CleanEngineTest::TearDown();
    }
    static std::shared_ptr<engine::Sprite> Sprite(const std::string& name) {
        auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2));
        sprite->SetName(name);
        engine::Resources::Add<engine::Sprite>(name, sprite);
        return sprite;
    }
    void Start(const char* language, const std::string& base) {
        // The table and the system language are in place before Init, which gets neither as an
        // argument.
        engine::Resources::Add("base", std::make_shared<engine::TextAsset>(base));
        engine::Application::SetSystemLanguage(language);
        service.Init(Contexts::sharedInstance(), prefs);
        CorvaneService::Instance().Localization(&service);
    }
    static UiLocalizableImage& Image(const std::shared_ptr<engine::Sprite>& authored) {
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Logo");
        object->AddComponent<engine::Image>().SetSprite(authored);
        return object->AddComponent<UiLocalizableImage>();
    }

    // Declaration order matters: prefs is built over store, so store has to come first.
    engine::PlayerPrefsStore store{std::filesystem::path()};
    StavoPlayerPrefs prefs{store};
    LocalizationService service;
};

TEST_F(LocalizableImageTest, TheLanguagesPictureWhenThereIsOneElseTheNamedOne) {
    const auto authored = Sprite("Authored");
    const auto logo = Sprite("Logo");
    const auto french = Sprite("Logo_French");
    UiLocalizableImage& image = Image(authored);
    image.LocalizeImageKey("MainMenu.DefaultLogo.SpritePath");
    EXPECT_EQ(image.Sprite(), authored);  // nothing before the texts are published

    Start("French", "MainMenu.DefaultLogo.SpritePath = Logo\nOther = Missing\n");
    image.Localize();
    EXPECT_EQ(image.Sprite(), french);
    // No Logo_German is registered, so the plain name from the table, Logo, is used.
    service.Language("German");
    image.Localize();
    EXPECT_EQ(image.Sprite(), logo);
    image.LocalizeImageKey("Other");  // neither resource: the picture stays
    EXPECT_EQ(image.Sprite(), logo);
}

TEST_F(LocalizableImageTest, ANameWithAPathIsRefusedAndThePictureStays) {
    const auto authored = Sprite("Authored");
    // A sprite of this name does exist, so stripping the path from any of the three names would
    // show up as a changed picture.
    Sprite("secret");
    Start("English", "a = ../secret\nb = images/secret\nc = C:\\\\secret\n");
    UiLocalizableImage& image = Image(authored);
    for (const char* key : {"a", "b", "c"}) {
        image.LocalizeImageKey(key);
        EXPECT_EQ(image.Sprite(), authored) << key;
    }
    int refused = 0;
    // Counts only lines with this phrase, so other warnings can't disturb the expected one per
    // key.
    for (const std::string& line : engine::Console::Captured(engine::LogChannel::Warning))
        refused += line.find("which is no resource name") != std::string::npos ? 1 : 0;
    EXPECT_EQ(refused, 3);
    EXPECT_TRUE(UiLocalizableImage::IsResourceName("Logo_German"));
    EXPECT_FALSE(UiLocalizableImage::IsResourceName(""));
}

}  // namespace
}  // namespace corvane
