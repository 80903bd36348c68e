/*
 * Moves one locked skin's progress forward by a step per level and, once it reaches 100, waits for
 * the player to take or decline the skin. Setup must run before Show: it picks the skin and stores
 * the new progress, and Show then animates from the old value to the new one. The animation ends
 * in CheckResult, which either finishes at once or opens the choice; Take and Decline both leave
 * through CloseChoice, and Finish hands control back to the popup. What must last between levels
 * lives in the game context, while the members describe the current showing.
 */
#include "puzzle/skins/SkinProgressView.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "meta/skins/SkinService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/types/SkinData.hpp"
#include "services/ads/AdService.hpp"
#include "services/config/ISkinConfig.hpp"
#include "services/random/RandomService.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"
#include "tween/UiTweens.hpp"
#include "ui/audio/GameAudioContextExtenstion.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/widgets/UiButton.hpp"

namespace corvane {

namespace {

constexpr int32_t Full = 100;
constexpr float FillDuration = 1.5f;
constexpr float FadeDuration = 0.5f;

// Null when no skin configuration is set; callers then use a step of 0 and leave the icon's
// material and the sound alone.
const ISkinConfig* Settings(Contexts& contexts) {
    ConfigContext& config = *contexts.config;
    return config.hasSkinConfig() ? config.skinConfig().value : nullptr;
}

const Localization* Texts(Contexts& contexts) {
    AppContext& app = *contexts.app;
    return app.hasLocalization() ? app.localization().value.get() : nullptr;
}

void SetActive(engine::Component* part, bool active) {
    if (part != nullptr) part->gameObject().SetActive(active);
}

void SetInteractable(UiButton* button, bool interactable) {
    if (button == nullptr) return;
    button->IsInteractable = interactable;
    button->UpdateState();
}

}  // namespace

// Copies the widget references only. Contexts, tweens, callback, skin and progress start at their
// defaults, so a clone never shares a running animation with its source and needs its own Setup.
SkinProgressView::SkinProgressView(const SkinProgressView& other)
    : Cloneable(other),
      Fill(other.Fill),
      Icon(other.Icon),
      Frame(other.Frame),
      Flare(other.Flare),
      ImageGroup(other.ImageGroup),
      ProgressText(other.ProgressText),
      ButtonLabel(other.ButtonLabel),
      ShowOnComplete(other.ShowOnComplete),
      ProgressTextCanvasGroup(other.ProgressTextCanvasGroup),
      GetSkinButton(other.GetSkinButton),
      LoseSkinButton(other.LoseSkinButton) {}

int32_t SkinProgressView::DrawStep(int32_t min, int32_t max) {
    if (min > max) {
        engine::Console::LogError("SkinProgressView: MinProgress " + std::to_string(min) + " is above MaxProgress " +
                                  std::to_string(max) + "; the step is drawn between the two");
        // Bounds of 30 and 20 become 20 and 30, so the draw gives 20 to 29.
        std::swap(min, max);
    }
    // Equal bounds leave no range to draw from, and without a generator the lower bound is used.
    if (min == max || RandomService::Game == nullptr) return min;
    return RandomService::Game->Int(min, max);
}

// Only reads the context; Setup stores the result. An empty stored id counts as no current skin,
// and an empty result means there is nothing to fill.
std::string SkinProgressView::ChooseSkin(Contexts& contexts) const {
    GameContext& game = *contexts.game;
    if (game.hasSkinProgressCurrentSkin() && !game.skinProgressCurrentSkin().Value.empty())
        return game.skinProgressCurrentSkin().Value;

    std::string previous;
    if (game.hasSkinProgressPreviousSkin()) {
        const std::string& id = game.skinProgressPreviousSkin().Value;
        // The previous id counts only while its entity still exists and has a record; otherwise no
        // skin is held back below.
        if (GameEntity* skin = game.GetEntityWithSkinId(id); skin != nullptr && skin->hasSkinData()) previous = id;
    }
    // The locked progress skins by unlock order, and those of them never declined; the one offered last goes
    // to the back of the queue.
    std::vector<std::string> locked, fresh;
    for (const SkinData* record : SkinService::GetLockedSkins(SkinUnlockType::Progress)) {
        // Skipped before either list is filled, so the previous skin can return only when no other
        // locked one is left. With A, B and C locked, A previous and B declined, the fresh list
        // holds just C; once C is declined too, the draw is between B and C.
        if (record->Id == previous) continue;
        locked.push_back(record->Id);
        GameEntity* skin = game.GetEntityWithSkinId(record->Id);
        // Decline sets this flag, so a skin without it has not been turned down yet.
        if (skin != nullptr && !skin->isSkinUnlockable()) fresh.push_back(record->Id);
    }
    if (!fresh.empty()) return fresh.front();
    if (!locked.empty()) return RandomService::Game != nullptr ? RandomService::Game->Element(locked) : locked.front();
    // Only the skin offered last is left: it comes again, unless it has been won meanwhile.
    if (GameEntity* skin = game.GetEntityWithSkinId(previous); skin != nullptr && !skin->isSkinUnlocked())
        return previous;
    return std::string();
}

// Looks the entity up by id on each call instead of keeping a pointer. Null before Setup and when
// Setup settled on no skin.
GameEntity* SkinProgressView::SkinEntity() const {
    if (_contexts == nullptr || _currentSkin.empty()) return nullptr;
    return _contexts->game->GetEntityWithSkinId(_currentSkin);
}

// The pointer is borrowed from the entity's component, so use it at once and do not keep it across
// a change of the skin data.
const SkinData* SkinProgressView::Record() const {
    GameEntity* skin = SkinEntity();
    return skin != nullptr && skin->hasSkinData() ? skin->skinData().Value.get() : nullptr;
}

void SkinProgressView::Setup(Contexts& contexts) {
    _contexts = &contexts;
    _offering = false;
    _currentSkin.clear();
    // An earlier Setup that found no skin may have left the object inactive.
    gameObject().SetActive(true);
    GameContext& game = *contexts.game;
    const std::string chosen = ChooseSkin(contexts);
    if (chosen.empty()) {
        // No progress skin to fill: the bar stays away and the popup goes on without it.
        gameObject().SetActive(false);
        return;
    }
    game.ReplaceSkinProgressCurrentSkin(chosen);
    GameEntity* skin = game.GetEntityWithSkinId(chosen);
    // ChooseSkin returns a stored current id without looking it up, so the entity or its record
    // can be absent here. The progress then does not move.
    if (skin == nullptr || !skin->hasSkinData()) return;
    // Set only after the checks above, so HasSkin means that an entity with a record was found.
    _currentSkin = chosen;
    const SkinData& record = *skin->skinData().Value;
    const ISkinConfig* settings = Settings(contexts);

    if (engine::Image* icon = Icon.Get(gameObject())) {
        // CheckResult switches to the unlocked material at 100, so each new showing has to put the
        // locked one back.
        if (settings != nullptr) icon->SetMaterial(settings->SkinProgressLockedIcon());
        engine::Sprite* sprite = record.ProgressIconOverride != nullptr ? record.ProgressIconOverride : record.Icon;
        // An empty owner with a raw pointer makes a shared_ptr that never deletes the sprite;
        // something else must keep the sprite alive while the image uses it.
        icon->SetSprite(std::shared_ptr<engine::Sprite>(std::shared_ptr<engine::Sprite>{}, sprite));
        // OnTaken leaves the icon scaled to 1.1.
        icon->transform().SetLocalScale(engine::Vector3::one());
    }

    _progressTween.Kill();
    if (UiButton* take = GetSkinButton.Get(gameObject())) {
        // Setup may run again on the same view, and listeners left from the last run would make
        // one click act twice.
        take->RemoveAllClickListeners();
        take->AddClickListener(this, &SkinProgressView::Take);
    }
    if (UiButton* decline = LoseSkinButton.Get(gameObject())) {
        decline->RemoveAllClickListeners();
        decline->AddClickListener(this, &SkinProgressView::Decline);
    }

    _oldProgress = game.hasSkinProgress() ? game.skinProgress().Value : 0;
    const int32_t step = settings != nullptr ? DrawStep(settings->MinProgress(), settings->MaxProgress()) : 0;
    // The cap must land exactly on 100, because CheckResult tests for equality. From 85 a step of
    // 20 gives 105 and is stored as 100; the surplus 5 is dropped. A bar already at 100 stays
    // there.
    _newProgress = std::min(_oldProgress + step, Full);
    // Stored before Show plays anything, so leaving during the animation does not lose the step.
    game.ReplaceSkinProgress(_newProgress);
}

void SkinProgressView::SetText(const WidgetRef<UiLabel>& label, const std::string& text) {
    if (UiLabel* found = label.Get(gameObject())) found->SetText(text);
}

// Falls back to the bare number when no localization is loaded.
void SkinProgressView::SetProgressLabel(int32_t progress) {
    const Localization* texts = _contexts != nullptr ? Texts(*_contexts) : nullptr;
    const std::string value = std::to_string(progress);
    SetText(ProgressText,
            texts != nullptr ? texts->Format("SkinProgress.ProgressLabel", {{"progress", value}}) : value);
}

void SkinProgressView::Show(float delay, std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    SetActive(Frame.Get(gameObject()), true);
    SetActive(Icon.Get(gameObject()), true);
    SetActive(Fill.Get(gameObject()), true);
    // OnTaken switches the flare on, so it has to be hidden again for a new showing.
    SetActive(Flare.Get(gameObject()), false);
    if (engine::CanvasGroup* choice = ShowOnComplete.Get(gameObject())) {
        // Starts transparent as well as inactive, so that CheckResult can fade it in from 0.
        choice->SetAlpha(0);
        choice->gameObject().SetActive(false);
    }
    // Without a skin the hidden bar still takes its time, so the popup's reveal plays out as it does with one.
    _progressTween.Kill(true);
    // The context already holds the new progress; the label and bar go back to the old value and
    // stay there during the delay.
    SetProgressLabel(_oldProgress);
    engine::Image* fill = Fill.Get(gameObject());
    if (fill != nullptr) fill->SetFillAmount(static_cast<float>(_oldProgress) / Full);

    // The callbacks run after this method has returned, so they hold references that can be tested
    // for null instead of bare pointers.
    engine::ObjectRef<SkinProgressView> self(this);
    engine::ObjectRef<engine::Image> fillRef(fill);
    _progressTween = tween::Tweens::Virtual(static_cast<float>(_oldProgress), static_cast<float>(_newProgress),
                                            FillDuration, [self, fillRef](float value) {
                                                SkinProgressView* view = self.get();
                                                if (view == nullptr) return;
                                                // Halves go to the even neighbour.
                                                view->SetProgressLabel(static_cast<int32_t>(std::nearbyint(value)));
                                                // The bar takes the unrounded value and moves
                                                // smoothly while the label counts in whole numbers:
                                                // at 42.5 the label says 42 and the fill is 0.425.
                                                if (engine::Image* image = fillRef.get())
                                                    image->SetFillAmount(value / Full);
                                            });
    _progressTween.SetDelay(delay).SetLink(&gameObject()).OnComplete([self] {
        if (SkinProgressView* view = self.get()) view->CheckResult();
    });
}

// Below 100 the popup goes on at once and the skin stays current for the next level. At 100 Finish
// is held back until the choice has closed.
void SkinProgressView::CheckResult() {
    if (_newProgress != Full) {
        Finish();
        return;
    }
    // Not null here: the new progress starts at 0 and only Setup, which stores the contexts first,
    // can bring it to 100.
    Contexts& contexts = *_contexts;
    const ISkinConfig* settings = Settings(contexts);
    if (settings != nullptr)
        if (const auto clip = settings->SkinFull())
            GameAudioContextExtenstion::CreateGameAudio(*contexts.audio, clip.get());
    if (engine::Image* icon = Icon.Get(gameObject()); icon != nullptr && settings != nullptr)
        icon->SetMaterial(settings->SkinProgressUnlockedIcon());
    // A Take or Decline in an earlier showing left the buttons disabled.
    SetButtonsInteractable(true);

    if (engine::CanvasGroup* choice = ShowOnComplete.Get(gameObject())) {
        choice->gameObject().SetActive(true);
        // Opening and closing share this one sequence. Killing the old one first keeps two fades
        // from driving the same alpha.
        _choiceTween.Kill();
        _choiceTween = tween::Tweens::NewSequence();
        _choiceTween.Insert(0, tween::DOFade(*choice, 1, FadeDuration));
        _choiceTween.SetLink(&gameObject());
    }
    const Localization* texts = Texts(contexts);
    const SkinData* record = Record();
    const std::string name = record != nullptr && texts != nullptr ? texts->Item(record->LocalizedName) : std::string();
    SetText(ButtonLabel, texts != nullptr ? texts->Format("SkinProgress.GetSkinButton", {{"skinName", name}}) : name);
    if (engine::Transform* group = ImageGroup.Get(gameObject()))
        tween::DOScale(*group, 1.1f, 1.0f).SetEase(tween::Ease::OutElastic).SetLink(&gameObject());

    // Until the player chooses, the skin is the one filled last; closing the game now offers it again at 100.
    GameContext& game = *contexts.game;
    // The previous id is what makes ChooseSkin pass this skin over while other locked ones remain.
    game.ReplaceSkinProgressPreviousSkin(_currentSkin);
    if (game.hasSkinProgressCurrentSkin()) game.RemoveSkinProgressCurrentSkin();
    // Take and Decline ignore clicks until this is set.
    _offering = true;
}

void SkinProgressView::SetButtonsInteractable(bool interactable) {
    SetInteractable(GetSkinButton.Get(gameObject()), interactable);
    SetInteractable(LoseSkinButton.Get(gameObject()), interactable);
}

// The offer stays open while the video runs, so a failed attempt can be repeated or declined; the
// disabled buttons keep a second click from starting another video. An unearned reward and the
// second callback both end in OnTakeFailed.
void SkinProgressView::Take(UiButtonBase&) {
    if (!_offering || _contexts == nullptr) return;
    SetButtonsInteractable(false);
    engine::ObjectRef<SkinProgressView> self(this);
    AdService::Instance().ShowRewardedVideo(
        AdCallParameters("skin", "get_extra_skin"),
        [self](bool earned) {
            SkinProgressView* view = self.get();
            if (view == nullptr) return;
            if (earned)
                view->OnTaken();
            else
                view->OnTakeFailed();
        },
        [self] {
            if (SkinProgressView* view = self.get()) view->OnTakeFailed();
        });
}

void SkinProgressView::OnTakeFailed() {
    // The skin stays on offer at 100, in memory and stored, so that the next level end offers it again.
    if (_contexts != nullptr) _contexts->game->ReplaceSkinProgressCurrentSkin(_currentSkin);
    // The offer is still open, so both buttons work again.
    SetButtonsInteractable(true);
}

// Reached only through Take, which has checked the contexts. Unlocking, selection and the progress
// reset are all done before the animations, so they do not depend on the closing sequence playing
// to its end.
void SkinProgressView::OnTaken() {
    GameContext& game = *_contexts->game;
    _offering = false;
    game.ReplaceSkinProgressCurrentSkin("");
    game.ReplaceSkinProgress(0);
    if (GameEntity* skin = SkinEntity()) {
        skin->isSkinUnlocked(true);
        const std::string type = skin->hasSkinType() ? skin->skinType().Value : std::string();
        // The selection is looked up by skin type: an existing one is changed in place, and a new
        // entity is made only when the type has none, which keeps one selection per type.
        if (GameEntity* selection = game.GetEntityWithSkinSelected(type))
            selection->ReplaceSkinSelected(type, _currentSkin, "Automatic");
        else
            game.CreateEntity()->AddSkinSelected(type, _currentSkin, "Automatic");
    }
    _choiceTween.Kill();
    _choiceTween = tween::Tweens::NewSequence();
    // The popup's callback runs after 0.5 seconds, while the one-second scale tweens below are
    // still playing; they are not part of the sequence.
    CloseChoice(_choiceTween);
    if (UiLabel* label = ProgressText.Get(gameObject()))
        tween::DOScale(label->transform(), 1.1f, 1.0f).SetEase(tween::Ease::OutElastic).SetLink(&gameObject());
    if (engine::Image* icon = Icon.Get(gameObject()))
        tween::DOScale(icon->transform(), 1.1f, 1.0f).SetEase(tween::Ease::OutElastic).SetLink(&gameObject());
    SetActive(Flare.Get(gameObject()), true);
    const Localization* texts = Texts(*_contexts);
    SetText(ProgressText, texts != nullptr ? texts->Item("SkinProgress.UnlockedLabel") : std::string());
}

void SkinProgressView::Decline(UiButtonBase&) {
    if (!_offering || _contexts == nullptr) return;
    // Cleared at once, so a second click during the closing fade does nothing.
    _offering = false;
    SetButtonsInteractable(false);
    _choiceTween.Kill();
    _choiceTween = tween::Tweens::NewSequence();
    if (engine::CanvasGroup* text = ProgressTextCanvasGroup.Get(gameObject())) {
        engine::ObjectRef<SkinProgressView> self(this);
        engine::ObjectRef<engine::CanvasGroup> textRef(text);
        // The text is swapped while invisible: it fades out for 0.5 seconds, changes, and fades
        // back in for another 0.5. The second fade is outside the sequence, so the popup goes on
        // without waiting for it.
        _choiceTween.Insert(0, tween::DOFade(*text, 0, FadeDuration).OnComplete([self, textRef] {
            SkinProgressView* view = self.get();
            engine::CanvasGroup* group = textRef.get();
            if (view == nullptr || group == nullptr || view->_contexts == nullptr) return;
            const Localization* texts = Texts(*view->_contexts);
            view->SetText(view->ProgressText, texts != nullptr ? texts->Item("SkinProgress.LostLabel") : std::string());
            tween::DOFade(*group, 1, FadeDuration).SetLink(&view->gameObject());
        }));
    }
    CloseChoice(_choiceTween);
    GameContext& game = *_contexts->game;
    // The skin stays locked, but ChooseSkin no longer counts it as fresh.
    if (GameEntity* skin = SkinEntity()) skin->isSkinUnlockable(true);
    game.ReplaceSkinProgressCurrentSkin("");
    game.ReplaceSkinProgress(0);
}

// Expects a newly made sequence, since it inserts at fixed times from its start. The callback is
// added even without a choice group, so Finish is still reached.
void SkinProgressView::CloseChoice(tween::Sequence& sequence) {
    engine::ObjectRef<SkinProgressView> self(this);
    engine::CanvasGroup* choice = ShowOnComplete.Get(gameObject());
    if (choice != nullptr) sequence.Insert(0, tween::DOFade(*choice, 0, FadeDuration));
    sequence.InsertCallback(FadeDuration, [self] {
        SkinProgressView* view = self.get();
        if (view == nullptr) return;
        if (engine::CanvasGroup* group = view->ShowOnComplete.Get(view->gameObject()))
            group->gameObject().SetActive(false);
        view->Finish();
    });
    sequence.SetLink(&gameObject());
}

void SkinProgressView::Finish() {
    // The callback runs once per show.
    std::function<void()> done = std::move(_onComplete);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly. Clearing
    // before the call also lets the callback start another Show without its new callback being
    // wiped.
    _onComplete = nullptr;
    if (done) done();
}

void SkinProgressView::OnDestroy() {
    // Killed without completing, so destroying the view neither opens the choice nor runs the
    // popup's callback.
    _progressTween.Kill();
    _choiceTween.Kill();
}

}  // namespace corvane
