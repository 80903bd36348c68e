/*
 * Fills the small views of the challenge screens: group entries, the progress towards the hard
 * challenges, the preview placeholder and a tooltip. Their data is pushed in from outside through
 * SetData, Setup, SetProgress or SetText, and they do not refresh themselves afterwards. Each
 * widget ref is resolved when it is needed and skipped when it gives null, so a view can lack some
 * of its parts. A click on an unlocked group travels back to the receiver that came with its data.
 */
#include "puzzle/challenges/ChallengeGroupViews.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "puzzle/challenges/ChallengeList.hpp"
#include "puzzle/challenges/ChallengeTexts.hpp"
#include "services/config/IChallengeConfig.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/UiNotification.hpp"

namespace corvane {

// The last three parameters belong to the shared IGroupView signature and stay unnamed, because a
// locked entry shows neither a share nor a dot.
void GroupLockedView::SetData(IGroupButtonClickReceiver* receiver, int group, const std::string& text, int, int, bool) {
    _parent = receiver;
    _group = group;
    if (UiLabel* title = Title.Get(gameObject())) title->SetText(text);
}

void GroupUnlockedView::SetData(IGroupButtonClickReceiver* receiver, int group, const std::string& text, int percent,
                                int percentBase, bool notification) {
    // The receiver is borrowed, not owned. It has to stay alive for as long as this entry can be
    // clicked, or be replaced by another SetData.
    _parent = receiver;
    _group = group;
    if (UiLabel* title = Title.Get(gameObject())) title->SetText(text);
    // Despite its name, percent is a count out of percentBase. With 3 and 12 the label gets both
    // numbers as they are, and the bar below is filled to 0.25; a base of 0 gives an empty bar.
    if (UiLabel* label = PercentText.Get(gameObject()))
        label->SetText(ChallengeTexts::Format(
            Contexts::sharedInstance(), "Challenge.GroupVariant.BarLabel",
            {{"${first}", std::to_string(percent)}, {"${second}", std::to_string(percentBase)}}));
    if (engine::Image* bar = Bar.Get(gameObject())) bar->SetFillAmount(ChallengeList::Share(percent, percentBase));
    if (UiNotification* dot = Notification.Get(gameObject())) dot->Toggle(notification);
}

// Paired with OnDisable: the same object and method are added and removed, so an entry that is
// switched off and on again does not react twice to one click.
void GroupUnlockedView::OnEnable() {
    if (auto* button = GetComponent<UiButtonBase>()) button->AddClickListener(this, &GroupUnlockedView::Click);
}

void GroupUnlockedView::OnDisable() {
    if (auto* button = GetComponent<UiButtonBase>()) button->RemoveClickListener(this, &GroupUnlockedView::Click);
}

void GroupUnlockedView::Click(UiButtonBase&) {
    // The receiver is null until SetData has run, and a click before that is ignored.
    if (_parent != nullptr) _parent->ClickGroup(_group);
}

void ChallengeProgressView::Setup(Contexts& contexts) {
    _contexts = &contexts;
    GameContext& game = *contexts.game;
    const int completed = ChallengeList::CompletedNormal(game);
    const IChallengeConfig* config = ChallengeList::Config(contexts);
    // Without a config the target is 0. Share then gives an empty bar, and the target >= 1 test at
    // the end keeps the view from counting as finished.
    const int target = config != nullptr ? config->HardChallengeUnlockLevel() : 0;
    const bool hard =
        game.hasCurrentChallengeDifficulty() && game.currentChallengeDifficulty().Value == ChallengeDifficulty::Hard;
    // Hidden through alpha, so the object stays active when another difficulty is chosen and a
    // later Setup can make it visible again.
    if (engine::CanvasGroup* group = ChallengeProgress.Get(gameObject())) group->SetAlpha(hard ? 1.0f : 0.0f);
    if (UiLabel* label = ProgressLabel.Get(gameObject()))
        label->SetText(
            ChallengeTexts::Format(contexts, "Challenge.Screen.Completed.Progress",
                                   {{"${current}", std::to_string(completed)}, {"${target}", std::to_string(target)}}));
    const float fill = ChallengeList::Share(completed, target);
    if (engine::Image* image = ProgressImage.Get(gameObject())) image->SetFillAmount(fill);
    if (target >= 1 && completed >= target) gameObject().SetActive(false);
}

// With 5 preview levels and a progress of 2, the bar is filled to 0.4, the label reads "2 / 5" and
// the lock text gets the 3 that remain.
void FakeChallengeView::SetProgress(int progress) {
    Contexts& contexts = Contexts::sharedInstance();
    const IChallengeConfig* config = ChallengeList::Config(contexts);
    const int preview = config != nullptr ? config->PreviewLevels() : 0;
    if (engine::Image* bar = ProgressBar.Get(gameObject())) bar->SetFillAmount(ChallengeList::Share(progress, preview));
    if (UiLabel* label = ProgressLabel.Get(gameObject()))
        label->SetText(std::to_string(progress) + " / " + std::to_string(preview));
    if (UiLabel* label = LockLabel.Get(gameObject()))
        label->SetText(ChallengeTexts::Format(contexts, "Challenge.GroupVariant.UnlockAll",
                                              {{"${number}", std::to_string(preview - progress)}}));
}

void ChallengeTooltipView::SetText(const std::string& text) {
    if (UiLabel* label = Label.Get(gameObject())) label->SetText(text);
}

}  // namespace corvane
