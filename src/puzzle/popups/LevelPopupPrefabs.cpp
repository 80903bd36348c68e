/*
 * Builds the level-end popups and the main menu in code and registers the builders by name. A
 * popup builder adds its view to the root first, then BuildLevelEnd and BuildEndPanel create the
 * common parts and store them in that view, and the builder finally adds what is special to its
 * popup. The views work only through these stored references, so a part that is created but not
 * stored is neither revealed nor filled by them.
 */
#include "puzzle/challenges/ChallengeScreenPrefabs.hpp"
#include "puzzle/popups/LevelPopupPrefabs.hpp"

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Sprite.hpp"
#include "puzzle/popups/CurrentLevelView.hpp"
#include "puzzle/popups/LevelCompleteParticlesView.hpp"
#include "puzzle/popups/LevelCompletePopupView.hpp"
#include "puzzle/popups/LevelFailPopupView.hpp"
#include "puzzle/popups/QorLevelCompleteCurrencyPopupView.hpp"
#include "puzzle/skins/LevelCompleteSkinPopupView.hpp"
#include "puzzle/skins/SkinPrefabs.hpp"
#include "puzzle/skins/SkinProgressView.hpp"
#include "level/currency/BonusCurrencyView.hpp"
#include "meta/currency/CurrencyUiView.hpp"
#include "puzzle/selector/LevelSelectorPrefabs.hpp"
#include "puzzle/stars/StarPrefabs.hpp"
#include "ui/effects/FailEmojiView.hpp"
#include "ui/effects/SuccessEmojiView.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/menus/MenuPrefabs.hpp"
#include "ui/modal/UiPopup.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImageButton.hpp"
#include "ui/widgets/UiImage.hpp"

namespace corvane {

namespace {

// Child positions below are chosen for this panel size, so a change here calls for a look at all
// of them.
constexpr float PanelWidth = 900.0f;
constexpr float PanelHeight = 1100.0f;
constexpr engine::Vector2 RewardSize{440.0f, 160.0f};
// Shared by the single reward and the skin popup's row. Read as centres, a reward 160 high at y
// -245 ends at -325, just above the Continue button, which is 170 high at -420 and so begins at
// -335. The row is 170 high and ends at -330, so there is little room to move either down.
constexpr float RewardY = -245.0f;

// The coin counter at the panel's top right.
void AddCoinCounter(engine::GameObject& panel, LevelCompleteCurrencyPopupView& view) {
    // Taking the base view type lets both the currency and the skin popup use this helper. The
    // reference stored here is what PrepareReveal uses to hide the counter.
    engine::GameObject& counter = MenuPrefabs::UiChild(panel, "CurrencyUiView", {200.0f, 80.0f}, {330.0f, 500.0f});
    view.CurrencyUiView = &CurrencyUiView::Build(counter);
}

// The parts every level-end popup has, filled into `view`: the shared end panel, the emoji's animation and
// the three level-end stars.
template <class TEmoji>
engine::GameObject& BuildLevelEnd(engine::GameObject& root, LevelEndPopupView& view, const char* emojiSprite,
                                  std::string_view subtitleKey, std::string_view continueKey) {
    // This call must come first: the emoji object and the panel used below are created in it.
    const LevelPopupPrefabs::EndPanel end =
        LevelPopupPrefabs::BuildEndPanel(root, view, emojiSprite, subtitleKey, continueKey);
    engine::GameObject& panel = end.panel;
    engine::GameObject& emoji = end.emoji.gameObject();
    auto& emojiWidget = emoji.AddComponent<UiImage>();
    emoji.AddComponent<UiElement>().IsThemeable = false;
    auto& animation = emoji.AddComponent<TEmoji>();
    // The animation drives the widget added just above, so the widget has to exist before this
    // line.
    animation._image = &emojiWidget;
    // If the sprite did not load, the animation keeps its own default list instead of receiving an
    // empty entry.
    if (const auto& sprite = end.emoji.sprite()) animation._emojis = {sprite};
    Qor::StarPrefabs::BuildLevelEndStars(panel, -110.0f);
    return panel;
}

}  // namespace

// Creates the panel with the emoji, title, subtitle and Continue button and stores each in the
// view. Returned are references to the panel and the emoji image, both owned by the hierarchy
// under `root`, so they are valid only as long as those objects exist.
LevelPopupPrefabs::EndPanel LevelPopupPrefabs::BuildEndPanel(engine::GameObject& root, LevelEndPopupView& view,
                                                             const char* emojiSprite, std::string_view subtitleKey,
                                                             std::string_view continueKey) {
    // A level's end is left only through Continue: the back key does nothing, so the back arrow stays hidden.
    engine::GameObject& panel = MenuPrefabs::PopupPanel(root, {PanelWidth, PanelHeight}, /*blocking=*/true);

    engine::GameObject& emoji = MenuPrefabs::UiChild(panel, "Emoji", {220.0f, 220.0f}, {0.0f, 380.0f});
    auto& emojiImage = emoji.AddComponent<engine::Image>();
    emojiImage.SetSprite(engine::Resources::Load<engine::Sprite>(emojiSprite));
    // The emoji is decoration and must not catch presses meant for controls behind it.
    emojiImage.raycastTarget = false;
    view.Emoji = &emojiImage;

    engine::GameObject& title = MenuPrefabs::UiChild(panel, "Title", {800.0f, 140.0f}, {0.0f, 180.0f});
    // Starts empty, because LevelEndPopupView::Link writes the drawn title here; the subtitle
    // below gets a localization key instead.
    UiLabel& titleLabel = MenuPrefabs::Label(title, "", 96.0f);
    titleLabel.IsLocalizable = false;  // drawn from the title text at every link
    view.Title = &titleLabel;

    engine::GameObject& subtitle = MenuPrefabs::UiChild(panel, "Subtitle", {800.0f, 100.0f}, {0.0f, 60.0f});
    view.Subtitle = &MenuPrefabs::Label(subtitle, subtitleKey, 56.0f);

    // The position given here is the one the reveal returns the button to, as the view records it
    // when it wakes.
    view.ContinueButton =
        &MenuPrefabs::TextButton(panel, "ContinueButton", continueKey, {520.0f, 170.0f}, {0.0f, -420.0f});
    return {panel, emojiImage};
}

void LevelPopupPrefabs::BuildCompletePopup(engine::GameObject& root) {
    // The view is added before the parts, since BuildLevelEnd needs it to store them in.
    auto& view = root.AddComponent<LevelCompletePopupView>();
    engine::GameObject& panel = BuildLevelEnd<SuccessEmojiView>(
        root, view, "UiEmojiHappy", Localization::KeyLevelCompleteText, Localization::KeyLevelCompleteContinue);
    Qor::LevelSelectorPrefabs::AddCompletePopupButton(panel);
}

void LevelPopupPrefabs::BuildCurrencyCompletePopup(engine::GameObject& root) {
    // The view derives from LevelCompleteCurrencyPopupView, so the reward and counter set below
    // take part in that class's reveal and continue steps.
    auto& view = root.AddComponent<Qor::QorLevelCompleteCurrencyPopupView>();
    engine::GameObject& panel = BuildLevelEnd<SuccessEmojiView>(
        root, view, "UiEmojiHappy", Localization::KeyLevelCompleteText, Localization::KeyLevelCompleteContinue);
    Qor::LevelSelectorPrefabs::AddCompletePopupButton(panel);

    // The coin reward under the stars, and the coin counter at the panel's top right.
    engine::GameObject& reward = MenuPrefabs::UiChild(panel, "CurrencyReward", RewardSize, {0.0f, RewardY});
    // Build puts the reward's content into the child object and returns its view. Without this
    // reference the popup would neither reveal the reward nor close it on Continue.
    view.CurrencyReward = &BonusCurrencyView::Build(reward);
    AddCoinCounter(panel, view);
}

// The win popup with skin progress. The shared builder always makes a subtitle, so it is switched
// off afterwards rather than left out; the object and the view's reference to it remain, and the
// base reveal still finds it.
void LevelPopupPrefabs::BuildSkinCompletePopup(engine::GameObject& root) {
    auto& view = root.AddComponent<LevelCompleteSkinPopupView>();
    engine::GameObject& panel = BuildLevelEnd<SuccessEmojiView>(
        root, view, "UiEmojiHappy", Localization::KeyLevelCompleteText, Localization::KeyLevelCompleteContinue);
    Qor::LevelSelectorPrefabs::AddCompletePopupButton(panel);
    // The progress bar takes the subtitle's place in the story of this popup.
    if (UiLabel* subtitle = view.Subtitle.Get(root)) subtitle->gameObject().SetActive(false);

    // Under the stars, one row: the coin reward (which opens once the bar is done) and the progress bar.
    engine::GameObject& row = MenuPrefabs::UiChild(panel, "RewardRow", {900.0f, 170.0f}, {0.0f, RewardY});
    // The group places the reward and the bar side by side: 440 + 20 + 400 = 860 units, which fits
    // the row's 900 and leaves 20 free at each end. A wider child or a larger spacing has only
    // those 40 units to use.
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    layout.spacing = 20.0f;
    view.Row.Set(&layout);
    // No position is given for the row's children, because the layout group sets it.
    engine::GameObject& reward = MenuPrefabs::UiChild(row, "CurrencyReward", RewardSize);
    view.CurrencyReward = &BonusCurrencyView::Build(reward);
    // States the reward's size to the layout group in the same numbers as its rectangle, so that
    // both agree.
    auto& rewardSize = reward.AddComponent<engine::LayoutElement>();
    rewardSize.preferredWidth = RewardSize.x;
    rewardSize.preferredHeight = RewardSize.y;
    engine::GameObject& bar = MenuPrefabs::UiChild(row, "SkinProgress", {400.0f, 170.0f});
    bar.AddComponent<engine::LayoutElement>().preferredWidth = 400.0f;
    // The popup view reaches the bar through this reference, as it reaches the row and the reward
    // through theirs.
    view.SkinProgress.Set(&Qor::SkinPrefabs::BuildSkinProgress(bar));
    AddCoinCounter(panel, view);
}

// Uses the common parts alone, with the sad emoji and the fail texts: no reward, coin counter or
// level selector button is added, so the returned panel is not needed.
void LevelPopupPrefabs::BuildFailPopup(engine::GameObject& root) {
    auto& view = root.AddComponent<LevelFailPopupView>();
    BuildLevelEnd<FailEmojiView>(root, view, "UiEmojiSad", Localization::KeyLevelFailText,
                                 Localization::KeyLevelFailContinue);
}

// Extends the framework's main menu, which must be built first, with the level number and the
// challenge button.
void LevelPopupPrefabs::BuildMainMenu(engine::GameObject& root) {
    MenuPrefabs::BuildMainMenu(root);
    engine::GameObject& level = MenuPrefabs::UiChild(root, "CurrentLevel", {700.0f, 120.0f}, {0.0f, 190.0f});
    UiLabel& label = MenuPrefabs::Label(level, "", 72.0f);
    label.IsLocalizable = false;  // the level number is computed text
    // The component sits on the label's own object and gets the label by reference. The text stays
    // empty until CurrentLevelView is enabled or told of a new count.
    level.AddComponent<CurrentLevelView>()._levelText = &label;
    // The current challenge with what its state offers (unlock, play, retry), left of the promotion tile.
    ChallengeScreenPrefabs::BuildGroupButton(root, {-300.0f, 560.0f});
}

// The names are lookup keys, so renaming one calls for the same change wherever it is requested.
// Only the functions are handed over here; no popup is built by this method itself.
void LevelPopupPrefabs::Register() {
    engine::Addressables::RegisterUiPrefab("QorLevelCompletePopup", BuildCurrencyCompletePopup);
    engine::Addressables::RegisterUiPrefab("QorLevelCompleteSkinPopup", BuildSkinCompletePopup);
    engine::Addressables::RegisterUiPrefab("QorLevelFailPopup", BuildFailPopup);
    engine::Addressables::RegisterUiPrefab("QorMainMenu", BuildMainMenu);
    // The confetti is placed in the world in front of the camera and not on a canvas, so it is
    // registered as a plain prefab.
    engine::Addressables::RegisterPrefab("LevelCompleteParticles", LevelCompleteParticlesView::BuildPrefab);
}

}  // namespace corvane
