/*
 * Builds the star graphics in code and wires them to their views. UiPart creates a centred child
 * and Picture puts a tinted sprite on it; the two builders combine these and pass the resulting
 * images and stars to StarBarView or LevelEndStarsView. Register ties the bar's builder to its
 * prefab name. The order in which stars are added matters, because both views pair them with
 * thresholds by index.
 */
#include "puzzle/stars/StarPrefabs.hpp"

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Sprite.hpp"
#include "puzzle/stars/LevelEndStarsView.hpp"
#include "puzzle/stars/StarBarView.hpp"
#include "puzzle/stars/StarView.hpp"

namespace Qor {

namespace {

constexpr float BarWidth = 600.0f;
constexpr float BarHeight = 40.0f;
constexpr float StarSize = 90.0f;

// The child is anchored to its parent's centre, so position counts from there, with positive x to
// the right and positive y up.
engine::GameObject& UiPart(engine::GameObject& parent, const char* name, engine::Vector2 size,
                           engine::Vector2 position) {
    engine::GameObject* child = engine::GameObject::CreateWith<engine::RectTransform>(name);
    child->transform().SetParent(&parent.transform(), false);
    auto& rect = static_cast<engine::RectTransform&>(child->transform());
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return *child;
}

engine::Image& Picture(engine::GameObject& object, const char* sprite, engine::Color color) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(engine::Resources::Load<engine::Sprite>(sprite));
    image.SetColor(color);
    // Purely decorative: raycasts pass through, so the stars and the bar do not take presses meant
    // for what lies behind them.
    image.raycastTarget = false;
    return image;
}

}  // namespace

void StarPrefabs::BuildStarBar(engine::GameObject& root) {
    static_cast<engine::RectTransform&>(root.transform()).SetSizeDelta({BarWidth, StarSize});
    auto& view = root.AddComponent<StarBarView>();
    // Added before the bar because later siblings are drawn on top; in the other order the dark
    // plate would cover the fill.
    Picture(UiPart(root, "Plate", {BarWidth, BarHeight}, {0, 0}), "UiStarBar", engine::Color(0, 0, 0, 0.35f));
    auto& bar =
        Picture(UiPart(root, "Bar", {BarWidth, BarHeight}, {0, 0}), "UiStarBar", engine::Color(1.0f, 0.8f, 0.16f, 1));
    // The fill amount has an effect only on a filled image, so StarBarView depends on this type.
    // The empty start matches the state its Reset restores.
    bar.type = engine::Image::Type::Filled;
    bar.fillMethod = engine::Image::FillMethod::Horizontal;
    bar.fillOrigin = 0;
    bar.SetFillAmount(0);
    view.BarImage = &bar;
    // The stars sit at the middle, three quarters and the end of the bar.
    const float places[] = {0.5f, 0.75f, 1.0f};
    for (float place : places) {
        // Places count from the bar's left end while positions count from its centre: 0.5, 0.75
        // and 1 become x = 0, 150 and 300. The last star is centred on the right end and reaches
        // 45 units past it.
        engine::GameObject& star = UiPart(root, "Star", {StarSize, StarSize}, {BarWidth * (place - 0.5f), 0});
        Picture(star, "UiStarEmpty", engine::Color::white());
        engine::GameObject& full = UiPart(star, "FullStar", {StarSize, StarSize}, {0, 0});
        Picture(full, "UiStarFull", engine::Color::white());
        // The lit picture lies over the empty one and starts switched off, so a new star shows as
        // not reached.
        full.SetActive(false);
        auto& starView = star.AddComponent<StarView>();
        starView.FullStar = &full;
        // Pushed from left to right, which has to match the ascending order of the thresholds.
        view.StarViews.push_back(&starView);
    }
}

void StarPrefabs::BuildLevelEndStars(engine::GameObject& parent, float y) {
    engine::GameObject& row = UiPart(parent, "Stars", {3 * 150.0f, 150.0f}, {0, y});
    auto& view = row.AddComponent<LevelEndStarsView>();
    view._activeStar = engine::Resources::Load<engine::Sprite>("UiStarFull");
    view._inactiveStar = engine::Resources::Load<engine::Sprite>("UiStarEmpty");
    for (int i = 0; i < 3; ++i) {
        // The middle star stands a little higher and larger.
        const float size = i == 1 ? 150.0f : 120.0f;
        // Centres lie at -150, 0 and 150. The outer stars end 90 units from the middle and the
        // larger centre star reaches 75, leaving a gap of 15 on either side.
        engine::GameObject& star =
            UiPart(row, "Star", {size, size}, {static_cast<float>(i - 1) * 150.0f, i == 1 ? 20.0f : 0.0f});
        // Each star starts with the empty sprite; LevelEndStarsView picks the final one whenever
        // it is enabled.
        view._stars.push_back(&Picture(star, "UiStarEmpty", engine::Color::white()));
    }
}

void StarPrefabs::Register() {
    // Has to run before the "StarBar" prefab is asked for by name.
    engine::Addressables::RegisterUiPrefab("StarBar", [](engine::GameObject& root) { BuildStarBar(root); });
}

}  // namespace Qor
