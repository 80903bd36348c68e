/*
 * Holds the catalogs as plain members and gives them one shared view by name. Catalogs() pairs
 * each member with the text of its field name through a pointer to the common base, and Read uses
 * that list to hand each object in the JSON data to the catalog of the same name. Load runs Read
 * on a copy and then assigns the whole collection, so every member type has to stay copyable. Code
 * that opens assets takes the references straight from the members, so loading has to come before
 * their first use.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/assets/catalogs/AdjustAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/AdsAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/AsyncLoadingAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/AudioAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/BlockedRegionsAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/CameraAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/ChallengeAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/ChallengeTavrineCorvaneChallengesAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/ChestsAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/ColorSelectorAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/ConfigsAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/CurrencyAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/CurrencyTavrineCorvaneCurrencyAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/ForceUpdateAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/GameAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/GdprAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/GenericDebugPopupAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/GenericPopupAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/IdleAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/IdleTavrineCorvaneIdleAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/LevelAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/LevelCurrencyAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/LevelQorAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/LevelSelectorAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/LevelTavrineCorvaneLevelAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/LightingAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/LivesAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/MainMenuAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/MainMenuGameAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/MoveAndTimeAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/NoAdsAvailableAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/NoInternetAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/PhysicsAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/PreWarmAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/QorChallengeAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/QorCurrencyAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/QorGameUiAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/QorIdleAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/QorLevelAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/QorMainMenuAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/QorPlayFabAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/QorSkinAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/QorTutorialsAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/ReachabilityAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/SettingsAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/SkinAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/SkinTavrineCorvaneSkinsAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/StarsAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/ViewAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/ViewCorvaneAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/ViewTavrineCorvaneUIAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/WaterfallSegmentationAddressableAssetsCatalog.hpp"
#include "services/assets/catalogs/WebViewAddressableAssetsCatalog.hpp"

namespace corvane {

// One catalog of each kind: the names of every addressable asset that code opens. Read from a data file at
// start and immutable afterwards.
class AddressableAssetsCatalogCollection {
public:
    // A new catalog needs its include, a member here and a row in Catalogs(). Nothing ties the
    // member to the row when compiling: without the row the program still builds, but Read never
    // fills the catalog and its name in the data counts as unknown. The type must derive from
    // AddressableAssetsCatalog, because the row converts its address to that base pointer.
    AdjustAddressableAssetsCatalog Adjust;
    AdsAddressableAssetsCatalog Ads;
    AsyncLoadingAddressableAssetsCatalog AsyncLoading;
    AudioAddressableAssetsCatalog Audio;
    BlockedRegionsAddressableAssetsCatalog BlockedRegions;
    CameraAddressableAssetsCatalog Camera;
    ChallengeAddressableAssetsCatalog Challenge;
    // Shares a prefix with Challenge but is a separate member of the data. Read compares whole
    // names, so an object under "Challenge" fills only the member above and leaves this one as it
    // was.
    ChallengeTavrineCorvaneChallengesAddressableAssetsCatalog ChallengeTavrineCorvaneChallenges;
    ChestsAddressableAssetsCatalog Chests;
    ColorSelectorAddressableAssetsCatalog ColorSelector;
    // In the example given for Read below, the outer name "Configs" selects this member and the
    // inner object goes to this catalog's own Read. An error raised there gets "Configs" put
    // before the field name, so the message shows the full path.
    ConfigsAddressableAssetsCatalog Configs;
    CurrencyAddressableAssetsCatalog Currency;
    // The data has to spell this name out in full. A shortened "CurrencyTavrineCorvane" matches no
    // row, so its object is skipped and the name reported.
    CurrencyTavrineCorvaneCurrencyAddressableAssetsCatalog CurrencyTavrineCorvaneCurrency;
    ForceUpdateAddressableAssetsCatalog ForceUpdate;
    GameAddressableAssetsCatalog Game;
    GdprAddressableAssetsCatalog Gdpr;
    // This and GenericPopup are filled independently: data that names just one of them leaves the
    // other's references as they were.
    GenericDebugPopupAddressableAssetsCatalog GenericDebugPopup;
    GenericPopupAddressableAssetsCatalog GenericPopup;
    IdleAddressableAssetsCatalog Idle;
    IdleTavrineCorvaneIdleAddressableAssetsCatalog IdleTavrineCorvaneIdle;
    LevelAddressableAssetsCatalog Level;
    LevelCurrencyAddressableAssetsCatalog LevelCurrency;
    LevelTavrineCorvaneLevelAddressableAssetsCatalog LevelTavrineCorvaneLevel;
    LevelSelectorAddressableAssetsCatalog LevelSelector;
    // Not to be confused with QorLevel further down, which is another type. If the data swaps the
    // two names, no unknown-catalog warning appears, since both names exist, and each object goes
    // to the wrong catalog's Read.
    LevelQorAddressableAssetsCatalog LevelQor;
    LightingAddressableAssetsCatalog Lighting;
    LivesAddressableAssetsCatalog Lives;
    MainMenuAddressableAssetsCatalog MainMenu;
    // One of three similar names, with MainMenu and QorMainMenu. Renaming any of them means
    // changing the member, the text in its Catalogs() row and the data file together, because the
    // text is not derived from the member.
    MainMenuGameAddressableAssetsCatalog MainMenuGame;
    MoveAndTimeAddressableAssetsCatalog MoveAndTime;
    NoAdsAvailableAddressableAssetsCatalog NoAdsAvailable;
    NoInternetAddressableAssetsCatalog NoInternet;
    PhysicsAddressableAssetsCatalog Physics;
    PreWarmAddressableAssetsCatalog PreWarm;
    ReachabilityAddressableAssetsCatalog Reachability;
    SettingsAddressableAssetsCatalog Settings;
    SkinAddressableAssetsCatalog Skin;
    SkinTavrineCorvaneSkinsAddressableAssetsCatalog SkinTavrineCorvaneSkins;
    StarsAddressableAssetsCatalog Stars;
    // The prefix is part of the name in the data for this group. Dropping it goes unnoticed for
    // Challenge, Currency, Idle, Level, MainMenu and Skin, since members with those names exist
    // and would receive the object. For GameUi, PlayFab and Tutorials there is no such member, so
    // the name is reported as unknown.
    QorChallengeAddressableAssetsCatalog QorChallenge;
    QorCurrencyAddressableAssetsCatalog QorCurrency;
    QorGameUiAddressableAssetsCatalog QorGameUi;
    QorIdleAddressableAssetsCatalog QorIdle;
    QorLevelAddressableAssetsCatalog QorLevel;
    QorMainMenuAddressableAssetsCatalog QorMainMenu;
    QorPlayFabAddressableAssetsCatalog QorPlayFab;
    QorSkinAddressableAssetsCatalog QorSkin;
    QorTutorialsAddressableAssetsCatalog QorTutorials;
    ViewAddressableAssetsCatalog View;
    ViewCorvaneAddressableAssetsCatalog ViewCorvane;
    // Names match by exact case, and this one ends in "UI" while QorGameUi ends in "Ui".
    // "ViewTavrineCorvaneUi" in the data would be unknown.
    ViewTavrineCorvaneUIAddressableAssetsCatalog ViewTavrineCorvaneUI;
    WaterfallSegmentationAddressableAssetsCatalog WaterfallSegmentation;
    // As for every catalog, a null in the data is not an object and makes Read throw. To leave a
    // catalog empty, omit its name or give it an empty object.
    WebViewAddressableAssetsCatalog WebView;

    // Every catalog under its field name, in declaration order.
    std::vector<std::pair<const char*, AddressableAssetsCatalog*>> Catalogs() {
        // The pointers lead into this very object, so the list is valid only while the collection
        // lives, and a copy needs a call of its own. Load relies on this: Read runs on the copy,
        // builds the list there and so fills the copy, not the original. Names must be unique,
        // because Read stops at the first match and a second row with the same name would never be
        // reached. With unique names the order of the rows does not change the result.
        return {{"Adjust", &Adjust},
                {"Ads", &Ads},
                {"AsyncLoading", &AsyncLoading},
                {"Audio", &Audio},
                {"BlockedRegions", &BlockedRegions},
                {"Camera", &Camera},
                {"Challenge", &Challenge},
                {"ChallengeTavrineCorvaneChallenges", &ChallengeTavrineCorvaneChallenges},
                {"Chests", &Chests},
                {"ColorSelector", &ColorSelector},
                {"Configs", &Configs},
                {"Currency", &Currency},
                {"CurrencyTavrineCorvaneCurrency", &CurrencyTavrineCorvaneCurrency},
                {"ForceUpdate", &ForceUpdate},
                {"Game", &Game},
                {"Gdpr", &Gdpr},
                {"GenericDebugPopup", &GenericDebugPopup},
                {"GenericPopup", &GenericPopup},
                {"Idle", &Idle},
                {"IdleTavrineCorvaneIdle", &IdleTavrineCorvaneIdle},
                {"Level", &Level},
                {"LevelCurrency", &LevelCurrency},
                {"LevelTavrineCorvaneLevel", &LevelTavrineCorvaneLevel},
                {"LevelSelector", &LevelSelector},
                {"LevelQor", &LevelQor},
                {"Lighting", &Lighting},
                {"Lives", &Lives},
                {"MainMenu", &MainMenu},
                {"MainMenuGame", &MainMenuGame},
                {"MoveAndTime", &MoveAndTime},
                {"NoAdsAvailable", &NoAdsAvailable},
                {"NoInternet", &NoInternet},
                {"Physics", &Physics},
                {"PreWarm", &PreWarm},
                {"Reachability", &Reachability},
                {"Settings", &Settings},
                {"Skin", &Skin},
                {"SkinTavrineCorvaneSkins", &SkinTavrineCorvaneSkins},
                {"Stars", &Stars},
                {"QorChallenge", &QorChallenge},
                {"QorCurrency", &QorCurrency},
                {"QorGameUi", &QorGameUi},
                {"QorIdle", &QorIdle},
                {"QorLevel", &QorLevel},
                {"QorMainMenu", &QorMainMenu},
                {"QorPlayFab", &QorPlayFab},
                {"QorSkin", &QorSkin},
                {"QorTutorials", &QorTutorials},
                {"View", &View},
                {"ViewCorvane", &ViewCorvane},
                {"ViewTavrineCorvaneUI", &ViewTavrineCorvaneUI},
                {"WaterfallSegmentation", &WaterfallSegmentation},
                {"WebView", &WebView}};
    }

    // Fills the catalogs from an object of catalog objects ({"Configs": {"AppConfigRef": "Configs/App"}}).
    // Fields the data does not name stay empty; names the collection does not know are reported in `unknown`.
    // A catalog or field of the wrong form throws std::runtime_error naming it ("member \"Configs.AppConfigRef\"").
    void Read(const nlohmann::json& data, std::vector<std::string>* unknown = nullptr);
    // The collection from a JSON file; false (the error logged, kept in `error` when given, and the collection
    // unchanged) when the file is missing, not JSON, or has a member of the wrong form. The error names the
    // file and the member.
    bool Load(const std::string& path, std::string* error = nullptr);
};

}  // namespace corvane
