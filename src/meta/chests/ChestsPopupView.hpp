#pragma once

#include <optional>
#include <vector>

#include "engine/Object.hpp"
#include "tween/Tween.hpp"
#include "ui/modal/IModalDelegate.hpp"
#include "ui/modal/ModalUiPopup.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class Sprite;
}  // namespace engine

namespace corvane {

class BestRewardView;
class ChestContentView;
class ChestView;
class UiButton;
class UiButtonBase;

// The chests after a won level: a row of closed chests, one of them (drawn at each showing) holding the next
// locked chest skin, the others coins. The first tap opens a chest for free; every further chest opens after
// a rewarded video. Continue goes on to the game's level-complete popup.
//
// The 3D chests live under `UiRender`, which leaves the popup for the scene root when the popup is made, is
// active exactly while the popup is, and goes with it.
class ChestsPopupView : public engine::Cloneable<ChestsPopupView, ModalUiPopup>, public IModalDelegate {
public:
    static constexpr const char* PrefabName = "ChestsPopup";
    static constexpr int ChestCount = 3;

    ChestsPopupView() = default;
    ChestsPopupView(const ChestsPopupView& other)
        : Cloneable(other),
          ContinueButtonCanvasGroup(other.ContinueButtonCanvasGroup),
          InfoLabelCanvasGroup(other.InfoLabelCanvasGroup),
          ContinueButton(other.ContinueButton),
          Chests(other.Chests),
          ChestUiViews(other.ChestUiViews),
          BestReward(other.BestReward),
          UiRender(other.UiRender) {}

    WidgetRef<engine::CanvasGroup> ContinueButtonCanvasGroup;
    WidgetRef<engine::CanvasGroup> InfoLabelCanvasGroup;
    WidgetRef<UiButton> ContinueButton;
    std::vector<WidgetRef<ChestView>> Chests;
    // Same length and order as Chests.
    std::vector<WidgetRef<ChestContentView>> ChestUiViews;
    WidgetRef<BestRewardView> BestReward;
    WidgetRef<engine::Transform> UiRender;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void Continue(UiButtonBase& button);
    void OpenChest(int index);
    void SetBestReward();

    std::optional<int> BestRewardIndex() const { return _bestRewardIdx; }
    ChestView* Chest(int index) const;
    ChestContentView* Content(int index) const;
    engine::GameObject* RenderObject() const { return _uiRender.get(); }

    // The asset: the title and hint, the chests' tap areas and rewards, Continue, and the 3D row.
    static void BuildPrefab(engine::GameObject& root);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The chest's coins: a draw in [ChestMinCurrency, ChestMaxCurrency) of the Game random service.
    int32_t DrawCoins() const;
    // The won skin becomes owned, seen and selected; false when no chest skin is locked any more.
    bool UnlockBestSkin();

    std::optional<int> _bestRewardIdx;
    engine::Sprite* _bestRewardIcon = nullptr;
    engine::ObjectRef<engine::GameObject> _uiRender;
    tween::Tween _continueFade;
    tween::Tween _infoFade;
};

}  // namespace corvane
