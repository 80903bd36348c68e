// Text stored in the user data (the preferences store holds it as written, or as an older version or a
// damaged file left it): read back as every kind of value and as the game's stored objects.

#include <map>
#include <string>

#include "FuzzSupport.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "level/LevelMetaData.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/userdata/LocalUserData.hpp"
#include "services/userdata/UserDataJson.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvane::fuzz::QuietLog();
    const std::string text(corvane::fuzz::Text(data, size));
    engine::PlayerPrefsStore store{std::filesystem::path()};  // in memory
    corvane::StavoPlayerPrefs prefs(store);
    corvane::LocalUserData userData(prefs);
    store.SetString("Qor.CompletedLevels", text);
    store.SetString("Qor.LevelStars", text);
    store.SetString("Qor.Level.Normal.MetaData", text);
    corvane::fuzz::Refusable([&] {
        (void)userData.GetInt("Qor.CompletedLevels");
        (void)userData.GetFloat("Qor.CompletedLevels");
        (void)userData.GetBool("Qor.CompletedLevels");
        (void)userData.GetString("Qor.CompletedLevels");
    });
    corvane::fuzz::Refusable([&] {
        std::map<int32_t, int32_t> stars;
        (void)userData.TryGetObject("Qor.LevelStars", stars);
    });
    corvane::fuzz::Refusable([&] {
        corvane::LevelMetaDataRecord record;
        std::string error;
        (void)corvane::UserDataJson::TryRead(text, record, error);
    });
    return 0;
}
