#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "tween/Tween.hpp"
#include "ui/modal/IModalDelegate.hpp"
#include "ui/modal/ModalUiPopup.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace corvane {

class UiButton;
class UiButtonBase;
class UiLabel;

// What the level-end popups share: the emoji, title, subtitle and continue button set on the asset; the
// anchored positions of the title, subtitle and button recorded once when the object wakes (a pooled popup
// keeps them); a title drawn from a comma-separated text at every link; and the reveal, which fades the parts
// in and moves them up from 50 units below while the button stays inert. A press while the popup's continue
// step is still pending does nothing.
class LevelEndPopupView : public engine::Cloneable<LevelEndPopupView, ModalUiPopup>, public IModalDelegate {
public:
    LevelEndPopupView() = default;
    LevelEndPopupView(const LevelEndPopupView& other)
        : Cloneable(other),
          Emoji(other.Emoji),
          Title(other.Title),
          Subtitle(other.Subtitle),
          ContinueButton(other.ContinueButton) {}

    WidgetRef<engine::Image> Emoji;
    WidgetRef<UiLabel> Title;
    WidgetRef<UiLabel> Subtitle;
    WidgetRef<UiButton> ContinueButton;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void Show(Callback callback = nullptr) override;
    void AddListeners() override;
    void RemoveListeners() override;

    // The entries of a comma-separated title text, blanks trimmed; empty ones dropped unless `keepEmpty`.
    static std::vector<std::string> TitleEntries(std::string_view text, bool keepEmpty);

    const tween::Sequence& showTween() const { return _showTween; }
    bool continuePending() const { return _continuePending; }

protected:
    void Awake() override;
    void OnDestroy() override;

    // The title text of this popup and whether its empty entries count.
    virtual std::string TitleText(Contexts& contexts) const;
    virtual bool KeepsEmptyTitles() const { return false; }
    // When the continue button's fade starts (and, for the complete popups, when it becomes interactable).
    virtual float ContinueAt() const { return 1.5f; }
    // Whether the button becomes interactable at ContinueAt (else when the whole reveal has completed).
    virtual bool InteractableAtContinue() const { return true; }
    // Further parts of the reveal, and what to do with them before it starts.
    virtual void PrepareReveal() {}
    virtual void AddToReveal(tween::Sequence&) {}
    // The press on Continue; `button` is the pressed one.
    virtual void OnContinue(UiButtonBase& button);

    // Marks the popup's own entity destroyed while it is still linked and enabled.
    void CloseOwnEntity();
    // The press handling ended (the popup shows again or goes on).
    void EndContinue() { _continuePending = false; }

private:
    void Continue(UiButtonBase& button);
    void MakeContinueInteractable();
    engine::RectTransform* PartRect(int part) const;

    std::array<engine::Vector2, 3> _initialPositions{};
    bool _positionsRecorded = false;
    tween::Sequence _showTween;
    bool _continuePending = false;
};

}  // namespace corvane
