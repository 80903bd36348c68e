#pragma once

#include <memory>
#include <string>
#include <vector>

#include "level/LevelFixture.hpp"
#include "meta/skins/PrefabSkinConfig.hpp"
#include "meta/skins/SkinFeature.hpp"
#include "meta/skins/SkinService.hpp"
#include "model/types/SkinData.hpp"
#include "services/config/ISkinsConfig.hpp"
#include "services/time/ITimeProvider.hpp"
#include "services/ltv/LtvService.hpp"
#include "services/time/TimeService.hpp"

namespace corvane::skintest {

// A skin record of any type.
class TestSkin : public SkinData {
public:
    TestSkin(std::string type, std::string id, SkinUnlockType way, int32_t order = 0, bool byDefault = false)
        : type_(std::move(type)) {
        Id = std::move(id);
        UnlockType = way;
        UnlockOrder = order;
        UnlockedByDefault = byDefault;
    }
    std::string Type() const override { return type_; }

private:
    std::string type_;
};

class TestCatalogue : public ISkinsConfig {
public:
    const std::vector<std::shared_ptr<SkinData>>& GetSkins() const override { return skins; }
    const SkinPageList& SkinPages() const override { return pages; }
    std::shared_ptr<TestSkin> Add(std::string type, std::string id, SkinUnlockType way, int32_t order = 0,
                                  bool byDefault = false) {
        auto skin = std::make_shared<TestSkin>(std::move(type), std::move(id), way, order, byDefault);
        skins.push_back(skin);
        return skin;
    }
    std::vector<std::shared_ptr<SkinData>> skins;
    SkinPageList pages;
};

// UTC the test moves.
class TestClock : public ITimeProvider {
public:
    engine::DateTime Now() const override { return utc; }
    engine::DateTime UtcNow() const override { return utc; }
    float DeltaTime() const override { return 0.0f; }
    float TimeScale() const override { return 1.0f; }
    void SetTimeScale(float) override {}
    engine::DateTime utc{2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
};

// The level test's world (store, user data, active game "Qor", recording tracking hub) with skin settings,
// a catalogue the test fills and a clock it moves; Run starts the skin feature over them.
class SkinTest : public leveltest::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        catalogue.skins.clear();
        UseSkinWorld();
    }

    void UseSkinWorld() {
        TimeService::SetInstance(std::make_shared<TimeService>(clock));
        C().config->ReplaceSkinConfig(&settings);
        C().config->ReplaceSkinsConfig(&catalogue);
        Game().ReplaceCompletedLevels(completedLevels);
    }

    void Run() { StartFeature<SkinFeature>(); }

    // A new run of the app over the same store (the catalogue keeps its records).
    void RestartSkins() {
        Restart();
        UseSkinWorld();
        Run();
    }

    GameEntity* Skin(const std::string& id) { return Game().GetEntityWithSkinId(id); }
    std::string Stored(const std::string& suffix) { return userData->GetString("Qor.Skin." + suffix); }
    const SkinSelectedComponent& Selected(const std::string& type) {
        return Game().GetEntityWithSkinSelected(type)->skinSelected();
    }

    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>();
    PrefabSkinConfig settings;
    TestCatalogue catalogue;
    int32_t completedLevels = 0;
};

}  // namespace corvane::skintest
