#include "level/LevelService.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "analytics/tracking/Tracking.hpp"
#include "engine/Console.hpp"
#include "engine/StaticReset.hpp"
#include "level/ILevelProvider.hpp"
#include "level/LevelMetaData.hpp"
#include "analytics/tracking/QorTrackingExtension.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "services/backend/BackendService.hpp"
#include "services/config/ILevelConfig.hpp"
#include "services/config/IQorConfig.hpp"
#include "services/challenges/ChallengesService.hpp"
#include "services/userdata/IBackendUserData.hpp"

namespace corvane {

struct LevelService::State {
    Contexts* contexts = nullptr;
    std::string levelStarsKey;
    std::string bonusLevelStarsKey;
    // Read with every bonus item the selector binds: made once, not per lookup.
    std::string completedBonusLevelsKey;
    std::string levelMetaDataKey;
    // The play record SaveMetaData stored last, and the store's revision right after (0: none stored).
    LevelMetaDataRecord savedRecord;
    std::uint64_t savedRevision = 0;
    // Its stored text, a buffer kept across saves.
    std::string savedText;
    // A star map as parsed from the user data, with the stored text and the store's revision it was read at.
    // Any write to the store moves its revision (also one that goes straight into the preferences store, as
    // the cloud migration's do); the text is read again then, and parsed again only when it differs.
    struct StarCache {
        bool read = false;
        std::uint64_t revision = 0;
        bool stored = false;
        std::string text;
        std::map<int32_t, int32_t> stars;
    };
    StarCache levelStars;
    StarCache bonusLevelStars;
    // The bonus level whose play record is held in memory only (none while a normal level runs).
    std::optional<int32_t> bonusRecordLevel;
    // The last fraction a warning was written for, so a bad setting is reported once, not every frame.
    std::optional<float> warnedFraction;
    // The creation index of the CloudSaveLoaded flag entity the level values and the star caches were
    // last read for (-1: none). The flag is a unique entity made anew at every setting, so a different
    // index means a reload not yet read.
    int valuesReadForReload = -1;
    int starsReadForReload = -1;
};

namespace {

// The creation index of the CloudSaveLoaded flag entity, -1 while the flag is clear.
int ReloadMark(Contexts& c) {
    AppEntity* flag = c.app->cloudSaveLoadedEntity();
    return flag == nullptr ? -1 : flag->creationIndex();
}

// Whether the flag has been set again since `readFor`; marks it read (before any loading, so a catch-up
// reached again from inside the loads does nothing).
bool TakeReload(Contexts& c, int& readFor) {
    const int mark = ReloadMark(c);
    if (mark < 0 || mark == readFor) return false;
    readFor = mark;
    return true;
}

}  // namespace

std::unique_ptr<LevelService::State>& LevelService::StatePtr() {
    static std::unique_ptr<State> state;
    return state;
}

LevelService::State& LevelService::Get() {
    auto& state = StatePtr();
    if (!state) {
        engine::StaticReset::Register("LevelService", [] { StaticReload(); });
        auto made = std::make_unique<State>();
        made->contexts = &Contexts::sharedInstance();
        made->levelStarsKey = GameKey(".LevelStars");
        made->bonusLevelStarsKey = GameKey(".LevelBonusStars");
        made->completedBonusLevelsKey = CompletedBonusLevelsKey();
        made->levelMetaDataKey = LevelMetaDataKey();
        // The state is first used by the level feature's initial loads, which read the save the flag
        // stands for: only a later setting is a reload.
        made->valuesReadForReload = made->starsReadForReload = ReloadMark(*made->contexts);
        state = std::move(made);
    }
    return *state;
}

namespace {

bool IsNormal(GameContext& game) { return !game.hasLevelType() || game.levelType().Value == LevelService::NormalType; }
}  // namespace

void LevelService::StaticReload() { StatePtr().reset(); }

Contexts& LevelService::contexts() { return *Get().contexts; }

IBackendUserData& LevelService::UserData() {
    IBackendUserData* data = BackendService::Instance().GetUserData();
    if (data == nullptr) throw std::logic_error("LevelService: no user data (no backend has been registered)");
    return *data;
}

int32_t LevelService::Increment(int32_t n) { return n == std::numeric_limits<int32_t>::max() ? n : n + 1; }

std::string LevelService::GameKey(std::string_view suffix) {
    Contexts& c = StatePtr() ? *StatePtr()->contexts : Contexts::sharedInstance();
    AppEntity* active = c.app->activeGameEntity();
    if (active == nullptr || !active->hasGame())
        throw std::logic_error("LevelService: the level keys need an active game");
    return active->game().GameName + std::string(suffix);
}

std::string LevelService::CompletedLevelsKey() { return GameKey(".CompletedLevels"); }
std::string LevelService::HighestLevelKey() { return GameKey(".HighestLevel"); }
std::string LevelService::LevelMetaDataKey() { return GameKey(".Level.Normal.MetaData"); }
std::string LevelService::TotalLevelsKey() { return GameKey(".Level.TotalLevels"); }
std::string LevelService::TotalLevelStartKey() { return GameKey(".TotalLevelStart"); }
std::string LevelService::TotalLevelStartsFirstSessionKey() { return GameKey(".TotalLevelStartsFirstSession"); }
std::string LevelService::TotalLevelCompletesKey() { return GameKey(".TotalLevelCompletes"); }
std::string LevelService::TotalLevelCompletesFirstSessionKey() { return GameKey(".TotalLevelCompletesFirstSession"); }
std::string LevelService::TotalLevelRetriesKey() { return GameKey(".TotalLevelRetries"); }
std::string LevelService::CompletedBonusLevelsKey() { return GameKey(".CompletedBonusLevels"); }
const std::string& LevelService::LevelStarsKey() { return Get().levelStarsKey; }
const std::string& LevelService::BonusLevelStarsKey() { return Get().bonusLevelStarsKey; }

int32_t LevelService::LevelCount() { return contexts().game->levelCount().Value; }
int32_t LevelService::CurrentLevel() { return contexts().game->currentLevel().Value; }
int32_t LevelService::HighestLevel() { return contexts().game->highestLevel().Value; }
int32_t LevelService::CompletedLevels() { return contexts().game->completedLevels().Value; }
bool LevelService::IsAtLevelCap() { return HighestLevel() >= LevelCount() - 1; }

int32_t LevelService::RemovedLowerLevels() {
    State& state = Get();
    const float fraction = contexts().config->level()->RemovedLowerLevels();
    const int32_t count = LevelCount();
    const float product = fraction * static_cast<float>(count);
    const bool usable = std::isfinite(fraction) && fraction >= 0.0f && product < static_cast<float>(count);
    if (usable) return static_cast<int32_t>(product);
    if (!state.warnedFraction || *state.warnedFraction != fraction) {
        state.warnedFraction = fraction;
        engine::Console::LogWarning("RemovedLowerLevels fraction " + std::to_string(fraction) +
                                    (fraction < 0.0f ? " is below 0 and counts as 0"
                                                     : " leaves no level to repeat; the whole level range repeats"));
    }
    return 0;
}

int32_t LevelService::RepeatingLevelCount() { return LevelCount() - RemovedLowerLevels(); }

void LevelService::CreateRequest(int32_t level) { contexts().game->CreateEntity()->AddStartLevel(level); }

void LevelService::StartLevel(int32_t level) {
    CatchUpWithReload();
    level = std::max(level, 0);
    GameContext& game = *contexts().game;
    game.ReplaceHighestLevel(std::min(level, LevelCount()));
    game.ReplaceCompletedLevels(level);
    CreateRequest(level);
}

void LevelService::StartCurrentLevel() {
    CatchUpWithReload();
    CreateRequest(IsAtLevelCap() ? CompletedLevels() : HighestLevel());
}

bool LevelService::WouldContinueAdvance() {
    GameContext& game = *contexts().game;
    if (!game.isLevelComplete() || !IsNormal(game) || game.isQorFlagJustCompletedBonusLevel()) return false;
    if (game.hasQorLevelType() && game.qorLevelType().Value == BonusType) return false;
    if (!game.hasCurrentLevelMetaData() || !game.hasCompletedLevels()) return false;
    const auto& record = game.currentLevelMetaData();
    return record.Type == NormalType && record.Level == game.completedLevels().Value;
}

std::optional<int32_t> LevelService::AdvancePastWonLevel() {
    CatchUpWithReload();
    if (!WouldContinueAdvance()) return std::nullopt;
    const int32_t completed = Increment(CompletedLevels());
    contexts().game->ReplaceCompletedLevels(completed);
    return IsAtLevelCap() ? completed : Increment(HighestLevel());
}

void LevelService::StartNextLevel() {
    CatchUpWithReload();
    GameContext& game = *contexts().game;
    const std::optional<int32_t> next = AdvancePastWonLevel();
    game.ReplaceQorLevelType(std::string(NormalType));
    if (!next) {
        StartCurrentLevel();
        return;
    }
    CreateRequest(*next);
}

void LevelService::StartPreviousLevel() {
    CatchUpWithReload();
    GameContext& game = *contexts().game;
    const int32_t completed = std::max(CompletedLevels() - 1, 0);
    game.ReplaceCompletedLevels(completed);
    CreateRequest(completed < HighestLevel() ? HighestLevel() - 1 : completed);
}

void LevelService::SaveLevel() {
    CatchUpWithReload();
    GameContext& game = *contexts().game;
    game.ReplaceCompletedLevels(Increment(CompletedLevels()));
    game.ReplaceCurrentLevel(Increment(CurrentLevel()));
}

void LevelService::CleanUp() {
    GameContext& game = *contexts().game;
    game.isLevelReused(false);
    game.isLevelComplete(false);
    game.isLevelFailed(false);
    if (game.hasLevelProvider() && game.levelProvider().Value != nullptr) game.levelProvider().Value->CleanUp();
}

bool LevelService::IsStoringNormalMetaData() {
    GameContext& game = *contexts().game;
    if (!IsNormal(game)) return false;
    return !(game.hasQorLevelType() && game.qorLevelType().Value == BonusType);
}

std::string LevelService::MetaDataJson() {
    const auto& component = contexts().game->currentLevelMetaData();
    LevelMetaDataRecord record{component.Level, component.Type, component.Data ? *component.Data : LevelMetaData{}};
    return UserDataJson::Write(record);
}

bool LevelService::SaveMetaData() {
    State& state = Get();
    const auto& component = contexts().game->currentLevelMetaData();
    const LevelMetaData data = component.Data ? *component.Data : LevelMetaData{};
    IBackendUserData& store = UserData();
    LevelMetaDataRecord& saved = state.savedRecord;
    const LevelMetaData& was = saved.Data;
    if (state.savedRevision != 0 && state.savedRevision == store.Revision() && saved.Level == component.Level &&
        saved.Type == component.Type && was.Fails == data.Fails && was.Duration == data.Duration &&
        was.Retries == data.Retries && was.Skipped == data.Skipped && was.Hint == data.Hint)
        return false;
    saved.Level = component.Level;
    saved.Type = component.Type;
    saved.Data = data;
    saved.WriteJson(state.savedText);
    store.SetString(state.levelMetaDataKey, state.savedText, true);
    state.savedRevision = store.Revision();
    return true;
}

void LevelService::InitializeMetaData(int32_t level) {
    State& state = Get();
    GameContext& game = *contexts().game;
    const bool bonus = game.hasQorLevelType() && game.qorLevelType().Value == BonusType;
    if (bonus) {
        // A bonus level keeps its record in memory only; the stored normal record stays as it is.
        const bool same = state.bonusRecordLevel == level && game.hasCurrentLevelMetaData();
        state.bonusRecordLevel = level;
        if (!same) game.ReplaceCurrentLevelMetaData(level, std::string(NormalType), std::make_shared<LevelMetaData>());
        return;
    }
    if (state.bonusRecordLevel) {
        // Back from a bonus level: its record must not pass for the normal level's.
        state.bonusRecordLevel.reset();
        if (game.hasCurrentLevelMetaData()) game.RemoveCurrentLevelMetaData();
    }
    LoadMetaData();
    if (!game.hasCurrentLevelMetaData() || game.currentLevelMetaData().Type != NormalType ||
        game.currentLevelMetaData().Level != level)
        game.ReplaceCurrentLevelMetaData(level, std::string(NormalType), std::make_shared<LevelMetaData>());
}

void LevelService::InitializeChallengeMetaData(int32_t level) {
    GameContext& game = *contexts().game;
    Get().bonusRecordLevel.reset();
    try {
        const std::string text = ChallengesService::GetChallengeSave(contexts(), level).metaData;
        LevelMetaDataRecord record;
        std::string error;
        if (!text.empty() && UserDataJson::TryRead(text, record, error))
            game.ReplaceCurrentLevelMetaData(record.Level, std::string(ChallengeType),
                                             std::make_shared<LevelMetaData>(record.Data));
    } catch (const std::exception&) {
        // An unreadable challenge save leaves the record to the rule below.
    }
    if (!game.hasCurrentLevelMetaData() || game.currentLevelMetaData().Type != ChallengeType ||
        game.currentLevelMetaData().Level != level)
        game.ReplaceCurrentLevelMetaData(level, std::string(ChallengeType), std::make_shared<LevelMetaData>());
}

void LevelService::LoadMetaData() {
    IBackendUserData& data = UserData();
    const std::string key = LevelMetaDataKey();
    if (!data.HasKey(key)) return;
    if (data.GetString(key).empty()) return;
    LevelMetaDataRecord record;
    // An unreadable record (not JSON, or a number that does not fit its field) is reported and kept aside
    // under key + ".unreadable" by the user data; the level then starts a fresh record.
    if (!data.TryGetObject(key, record)) return;
    contexts().game->ReplaceCurrentLevelMetaData(record.Level, std::string(NormalType),
                                                 std::make_shared<LevelMetaData>(record.Data));
}

void LevelService::LoadCompletedLevels() {
    contexts().game->ReplaceCompletedLevels(UserData().GetInt(CompletedLevelsKey()));
}
void LevelService::LoadHighestLevel() { contexts().game->ReplaceHighestLevel(UserData().GetInt(HighestLevelKey())); }
void LevelService::LoadTotalLevels() { contexts().game->ReplaceTotalLevels(UserData().GetInt(TotalLevelsKey())); }
void LevelService::LoadTotalLevelStart() {
    contexts().gameState->ReplaceTotalLevelStarts(UserData().GetInt(TotalLevelStartKey()));
}
void LevelService::LoadTotalLevelStartsFirstSession() {
    contexts().gameState->ReplaceTotalLevelStartsFirstSession(UserData().GetInt(TotalLevelStartsFirstSessionKey()));
}
void LevelService::LoadTotalLevelCompletes() {
    contexts().gameState->ReplaceTotalLevelCompletes(UserData().GetInt(TotalLevelCompletesKey()));
}
void LevelService::LoadTotalLevelCompletesFirstSession() {
    contexts().gameState->ReplaceTotalLevelCompletesFirstSession(
        UserData().GetInt(TotalLevelCompletesFirstSessionKey()));
}
void LevelService::LoadTotalLevelRetries() {
    contexts().gameState->ReplaceTotalLevelRetries(UserData().GetInt(TotalLevelRetriesKey()));
}
void LevelService::LoadLevelHint() {
    IBackendUserData& data = UserData();
    if (data.HasKey(LevelHintKey)) contexts().game->ReplaceLevelHint(data.GetInt(LevelHintKey));
}

std::map<int32_t, int32_t> LevelService::GetStarsByLevel(const std::string& key) {
    IBackendUserData& data = UserData();
    std::map<int32_t, int32_t> stars;
    if (!data.HasKey(key)) return stars;
    std::string error;
    // A failed read keeps the unreadable text under key + ".unreadable" (the user data does that).
    if (!data.TryGetObject(key, stars, &error)) {
        engine::Console::LogWarning("Stars for " + key + " not found in UserData, returning empty. " + error);
        return {};
    }
    return stars;
}

std::map<int32_t, int32_t>& LevelService::StoredStars(bool bonus) {
    State& state = Get();
    CatchUpStarCaches();
    State::StarCache& cache = bonus ? state.bonusLevelStars : state.levelStars;
    const std::string& key = bonus ? state.bonusLevelStarsKey : state.levelStarsKey;
    IBackendUserData& data = UserData();
    // A revision of 0 says the store cannot tell its changes: the text is compared every time.
    const std::uint64_t revision = data.Revision();
    if (cache.read && revision != 0 && revision == cache.revision) return cache.stars;
    const bool stored = data.HasKey(key);
    std::string text = stored ? data.GetString(key) : std::string();
    if (!cache.read || stored != cache.stored || text != cache.text) {
        cache.stars = GetStarsByLevel(key);
        cache.stored = stored;
        cache.text = std::move(text);
        cache.read = true;
    }
    // Read after the parse: reporting an unreadable text writes a copy of it.
    cache.revision = data.Revision();
    return cache.stars;
}

void LevelService::StoreStars(bool bonus) {
    State& state = Get();
    State::StarCache& cache = bonus ? state.bonusLevelStars : state.levelStars;
    IBackendUserData& data = UserData();
    cache.text = UserDataJson::Write(cache.stars);
    data.SetString(bonus ? state.bonusLevelStarsKey : state.levelStarsKey, cache.text, true);
    cache.stored = cache.read = true;
    cache.revision = data.Revision();
}

int32_t LevelService::GetStarsForLevel(int32_t level) {
    const std::map<int32_t, int32_t>& stars = StoredStars(false);
    const auto it = stars.find(level);
    return it == stars.end() ? 0 : it->second;
}

int32_t LevelService::GetStarsForBonusLevel(int32_t level) {
    const std::map<int32_t, int32_t>& stars = StoredStars(true);
    const auto it = stars.find(level);
    return it == stars.end() ? 0 : it->second;
}

void LevelService::SetStarsForLevel(int32_t level, int32_t stars) {
    StoredStars(false)[level] = stars;
    StoreStars(false);
    UpdateAllStars();
}

void LevelService::SetStarsForBonusLevel(int32_t level, int32_t stars) {
    StoredStars(true)[level] = stars;
    StoreStars(true);
    UpdateAllStars();
}

void LevelService::ReloadStarCaches() {
    State& state = Get();
    state.levelStars.read = state.bonusLevelStars.read = false;
    StoredStars(false);
    StoredStars(true);
}

void LevelService::CatchUpStarCaches() {
    State& state = Get();
    if (TakeReload(*state.contexts, state.starsReadForReload)) ReloadStarCaches();
}

void LevelService::CatchUpWithReload() {
    // Called every frame by the level timer: with the flag clear it costs one lookup and makes no state.
    if (ReloadMark(StatePtr() ? *StatePtr()->contexts : Contexts::sharedInstance()) < 0) return;
    State& state = Get();
    if (!TakeReload(*state.contexts, state.valuesReadForReload)) return;
    LoadHighestLevel();
    LoadCompletedLevels();
    // A bonus or challenge level keeps a record of its own, which the normal level's stored one must
    // not replace.
    if (IsStoringNormalMetaData()) LoadMetaData();
    LoadTotalLevels();
    LoadTotalLevelStart();
    LoadTotalLevelStartsFirstSession();
    LoadTotalLevelCompletes();
    LoadTotalLevelCompletesFirstSession();
    LoadTotalLevelRetries();
    LoadLevelHint();
    CatchUpStarCaches();
}

void LevelService::UpdateAllStars() {
    CatchUpStarCaches();
    const int32_t bonusCount = GetCompletedBonusLevels();
    const int32_t completed = CompletedLevels();
    // The sum over the stored entries below the bounds: the same total as asking for every level below
    // them, without a walk that grows with the progress number.
    auto sum = [](const std::map<int32_t, int32_t>& stars, int32_t bound) {
        int64_t total = 0;
        for (auto it = stars.lower_bound(0); it != stars.end() && it->first < bound; ++it) total += it->second;
        return total;
    };
    int64_t total = sum(StoredStars(false), completed) + sum(StoredStars(true), bonusCount);
    const int32_t bonusImages = static_cast<int32_t>(contexts().config->qor()->BonusTextures().size());
    for (int32_t bonus = 0; bonus < bonusImages; ++bonus) {
        if (bonus >= bonusCount && total >= 24LL * bonus + 21) {
            UnlockBonusLevel(bonus);
            if (Tracking::Instance != nullptr) QorTrackingExtension::TrackBonusLevelUnlock(*Tracking::Instance, bonus);
        }
    }
    const int64_t clamped = std::min<int64_t>(total, std::numeric_limits<int32_t>::max());
    contexts().game->ReplaceQorCurrentStars(static_cast<int32_t>(clamped));
}

int32_t LevelService::GetCompletedBonusLevels() { return UserData().GetInt(Get().completedBonusLevelsKey); }
void LevelService::UnlockBonusLevel(int32_t level) {
    UserData().SetInt(Get().completedBonusLevelsKey, Increment(level), true);
}
bool LevelService::HasUnlockedBonusLevel(int32_t level) {
    return static_cast<int64_t>(GetCompletedBonusLevels()) - 1 >= level;
}

}  // namespace corvane
