#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.hpp"
#include "services/config/ISkinConfig.hpp"

namespace corvane {

// The skin settings asset ("QorSkinConfig"): members named like the properties. The three icon materials are
// objects {"Color": [r, g, b, a], "Greyscale": bool}; the cell templates a list of {"Type": way number,
// "Template": prefab name}. Read refuses a member of the wrong form, a negative price and a template list
// naming a way twice, each with an error naming the member.
class PrefabSkinConfig : public engine::Cloneable<PrefabSkinConfig, engine::Component>, public ISkinConfig {
public:
    PrefabSkinConfig() = default;
    PrefabSkinConfig(const PrefabSkinConfig&) = default;
    static void Read(PrefabSkinConfig& config, const nlohmann::json& data);

    // Reads the thirteen remote keys, each on its own: an unreadable one keeps its field and logs the field.
    void Update() override;

    int32_t AdReward() const override { return _adReward; }
    int32_t BaseThemeCost() const override { return _baseThemeCost; }
    int32_t ThemeCostIncrease() const override { return _themeCostIncrease; }
    int32_t SkinUnlockLevel() const override { return _skinUnlockLevel; }
    engine::Color TileBackgroundColor() const override { return _tileBackgroundColor; }
    const std::string& SkinUnlockOrder() const override { return _skinUnlockOrder; }
    const std::vector<int32_t>& SpecificThemeCost() const override { return _specificThemeCost; }
    const std::vector<SkinScreenViewConfig>& SelectionTemplates() const override { return _selectionTemplates; }
    std::shared_ptr<engine::Material> SkinProgressLockedIcon() const override { return _skinProgressLockedIcon; }
    std::shared_ptr<engine::Material> SkinProgressUnlockedIcon() const override { return _skinProgressUnlockedIcon; }
    std::shared_ptr<engine::Material> SkinProgressUnlockableIcon() const override {
        return _skinProgressUnlockableIcon;
    }
    bool ProgressionSkinsEnabled() const override { return _progressionSkinsEnabled; }
    int32_t MinLevelForProgressSkin() const override { return _minLevelForProgressSkin; }
    int32_t MinProgress() const override { return _minProgress; }
    int32_t MaxProgress() const override { return _maxProgress; }
    std::shared_ptr<engine::AudioClip> SkinFull() const override { return _skinFull; }
    bool ChestWithoutSkinsEnabled() const override { return _chestWithoutSkinsEnabled; }
    int32_t ChestLevelStart() const override { return _chestLevelStart; }
    int32_t ChestLevelInterval() const override { return _chestLevelInterval; }
    int32_t ChestMinCurrency() const override { return _chestMinCurrency; }
    int32_t ChestMaxCurrency() const override { return _chestMaxCurrency; }

    // Test and tool hooks.
    void SetSkinUnlockOrder(std::string order) { _skinUnlockOrder = std::move(order); }
    void SetCosts(int32_t base, int32_t increase, std::vector<int32_t> specific = {}) {
        _baseThemeCost = base;
        _themeCostIncrease = increase;
        _specificThemeCost = std::move(specific);
    }
    void SetProgress(int32_t minimum, int32_t maximum) {
        _minProgress = minimum;
        _maxProgress = maximum;
    }
    void SetProgressionSkinsEnabled(bool enabled) { _progressionSkinsEnabled = enabled; }
    void SetSkinUnlockLevel(int32_t level) { _skinUnlockLevel = level; }
    void SetMinLevelForProgressSkin(int32_t level) { _minLevelForProgressSkin = level; }
    void SetProgressMaterials(std::shared_ptr<engine::Material> locked, std::shared_ptr<engine::Material> unlocked,
                              std::shared_ptr<engine::Material> unlockable) {
        _skinProgressLockedIcon = std::move(locked);
        _skinProgressUnlockedIcon = std::move(unlocked);
        _skinProgressUnlockableIcon = std::move(unlockable);
    }

private:
    int32_t _adReward = 50;
    int32_t _baseThemeCost = 250;
    int32_t _themeCostIncrease = 250;
    int32_t _skinUnlockLevel = 3;
    engine::Color _tileBackgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::string _skinUnlockOrder;
    std::vector<int32_t> _specificThemeCost;
    std::vector<SkinScreenViewConfig> _selectionTemplates;
    std::shared_ptr<engine::Material> _skinProgressLockedIcon;
    std::shared_ptr<engine::Material> _skinProgressUnlockedIcon;
    std::shared_ptr<engine::Material> _skinProgressUnlockableIcon;
    bool _progressionSkinsEnabled = true;
    int32_t _minLevelForProgressSkin = 5;
    int32_t _minProgress = 20;
    int32_t _maxProgress = 35;
    std::shared_ptr<engine::AudioClip> _skinFull;
    bool _chestWithoutSkinsEnabled = false;
    int32_t _chestLevelStart = 10;
    int32_t _chestLevelInterval = 10;
    int32_t _chestMinCurrency = 50;
    int32_t _chestMaxCurrency = 150;
};

}  // namespace corvane
