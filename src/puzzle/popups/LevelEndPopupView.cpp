/*
 * Runs the life of a level-end popup: Awake records where the parts rest, Link picks a title, and
 * Show hides the parts and plays the reveal back to the recorded places. A press on Continue
 * passes through one gate, the pending flag, before the subclass's OnContinue takes over. The
 * popup can be shown repeatedly, so Link and Show both reset that flag and Show replaces any
 * reveal still running.
 */
#include "puzzle/popups/LevelEndPopupView.hpp"

#include <utility>

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameEntity.hpp"
#include "services/random/RandomService.hpp"
#include "tween/Tweens.hpp"
#include "tween/UiTweens.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/widgets/UiButton.hpp"

namespace corvane {

namespace {

// These values index the recorded positions as well as the texts and start times in Show, so all
// of them must keep this order.
enum Part { TitlePart = 0, SubtitlePart = 1, ContinuePart = 2 };

constexpr float Drop = 50.0f;
constexpr float FadeDuration = 0.5f;

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

engine::Text* TextOf(UiLabel* label) { return label != nullptr ? label->Label() : nullptr; }

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    engine::Color color = graphic->color();
    color.a = alpha;
    graphic->SetColor(color);
}

}  // namespace

// Splits at commas and trims each entry: "A, ,B" gives "A" and "B", or "A", "" and "B" with
// keepEmpty. An empty text gives no entries, or one empty entry with keepEmpty, and a trailing
// comma then adds an empty entry too.
std::vector<std::string> LevelEndPopupView::TitleEntries(std::string_view text, bool keepEmpty) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view entry =
            Trim(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (keepEmpty || !entry.empty()) entries.emplace_back(entry);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return entries;
}

// Gives null when the part is not set or its transform is not a RectTransform; callers skip such a
// part.
engine::RectTransform* LevelEndPopupView::PartRect(int part) const {
    engine::Component* component = nullptr;
    switch (part) {
    case TitlePart: component = Title.Get(gameObject()); break;
    case SubtitlePart: component = Subtitle.Get(gameObject()); break;
    default: component = ContinueButton.Get(gameObject()); break;
    }
    return component != nullptr ? dynamic_cast<engine::RectTransform*>(&component->transform()) : nullptr;
}

void LevelEndPopupView::Awake() {
    ModalUiPopup::Awake();
    // Recording only once keeps a position from the middle of a reveal from being taken for a
    // resting place. The copy constructor leaves this flag out, so a copied popup records its own
    // positions.
    if (_positionsRecorded) return;
    _positionsRecorded = true;
    for (int part = 0; part < 3; ++part) {
        if (engine::RectTransform* rect = PartRect(part)) _initialPositions[part] = rect->anchoredPosition();
    }
}

void LevelEndPopupView::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiPopup::Link(contexts, entity);
    _continuePending = false;
    if (UiLabel* title = Title.Get(gameObject())) {
        const std::vector<std::string> entries = TitleEntries(TitleText(contexts), KeepsEmptyTitles());
        // A text without any entry gives an empty title.
        title->Text(entries.empty() ? std::string() : RandomService::View->Element(entries));
    }
}

void LevelEndPopupView::Show(Callback callback) {
    ModalUiPopup::Show(std::move(callback));
    // An unfinished reveal would go on moving the same parts alongside the new one.
    _showTween.Kill();
    _continuePending = false;
    PrepareReveal();

    engine::Image* emoji = Emoji.Get(gameObject());
    UiButton* button = ContinueButton.Get(gameObject());
    UiLabel* buttonLabel = button != nullptr ? button->Label.Get(button->gameObject()) : nullptr;
    // A missing label leaves a null entry here, which both the hiding and the fades below pass
    // over.
    engine::Text* texts[3] = {TextOf(Title.Get(gameObject())), TextOf(Subtitle.Get(gameObject())), TextOf(buttonLabel)};
    SetAlpha(emoji, 0);
    for (engine::Text* text : texts) SetAlpha(text, 0);
    // The start is computed from the recorded position, not the current one, so repeated shows do
    // not push the parts further down. A title resting at y 180 starts at 130 each time.
    for (int part = 0; part < 3; ++part) {
        if (engine::RectTransform* rect = PartRect(part))
            rect->SetAnchoredPosition(_initialPositions[part] - engine::Vector2(0, Drop));
    }
    if (button != nullptr) {
        button->IsInteractable = false;
        button->UpdateState();
    }

    _showTween = tween::Tweens::NewSequence();
    if (emoji != nullptr) _showTween.Insert(0.3f, tween::DOFade(*emoji, 1, FadeDuration));
    // With the default ContinueAt of 1.5 the title runs from 0.4 to 0.9 s, the subtitle from 0.5
    // to 1.0 s and the button from 1.5 to 2.0 s.
    const float starts[3] = {0.4f, 0.5f, ContinueAt()};
    for (int part = 0; part < 3; ++part) {
        if (texts[part] != nullptr) _showTween.Insert(starts[part], tween::DOFade(*texts[part], 1, FadeDuration));
        if (engine::RectTransform* rect = PartRect(part))
            _showTween.Insert(starts[part], tween::DOAnchorPos(*rect, _initialPositions[part], FadeDuration));
    }
    // Subclass parts join before the completion callback is set, so a longer extra part also
    // delays a button that waits for the whole reveal.
    AddToReveal(_showTween);
    engine::ObjectRef<LevelEndPopupView> self(this);
    const auto interactable = [self] {
        if (LevelEndPopupView* view = self.get()) view->MakeContinueInteractable();
    };
    // The first case lets the player press while the button is still fading in; the second waits
    // for the sequence's end.
    if (InteractableAtContinue()) {
        _showTween.InsertCallback(ContinueAt(), interactable);
    } else {
        _showTween.OnComplete(interactable);
    }
    _showTween.SetLink(&gameObject());
}

void LevelEndPopupView::MakeContinueInteractable() {
    if (UiButton* button = ContinueButton.Get(gameObject())) {
        button->IsInteractable = true;
        button->UpdateState();
    }
}

void LevelEndPopupView::AddListeners() {
    if (UiButton* button = ContinueButton.Get(gameObject()))
        button->AddClickListener(this, &LevelEndPopupView::Continue);
}

void LevelEndPopupView::RemoveListeners() {
    if (UiButton* button = ContinueButton.Get(gameObject()))
        button->RemoveClickListener(this, &LevelEndPopupView::Continue);
}

void LevelEndPopupView::Continue(UiButtonBase& button) {
    // One press, one continue: later presses wait for the first one's step.
    if (_continuePending) return;
    // Set before the call, because the step may clear the flag before it returns, as the base
    // OnContinue does; setting it afterwards would block the next press.
    _continuePending = true;
    OnContinue(button);
}

std::string LevelEndPopupView::TitleText(Contexts&) const { return std::string(); }

void LevelEndPopupView::OnContinue(UiButtonBase&) { _continuePending = false; }

void LevelEndPopupView::CloseOwnEntity() {
    GameEntity* entity = LinkedEntity();
    // The checks make a second close harmless, for instance when the entity was already marked
    // destroyed while an ad ran.
    if (entity != nullptr && entity->isEnabled() && !entity->isDestroyed()) entity->isDestroyed(true);
}

void LevelEndPopupView::OnDestroyed(GameEntity& entity) {
    ModalUiPopup::OnDestroyed(entity);
    // The object may outlive its entity in a pool, so the reveal is stopped here as well as in
    // OnDestroy.
    _showTween.Kill();
}

void LevelEndPopupView::OnDestroy() {
    _showTween.Kill();
    ModalUiPopup::OnDestroy();
}

}  // namespace corvane
