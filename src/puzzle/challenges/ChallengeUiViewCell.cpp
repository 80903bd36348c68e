#include "puzzle/challenges/ChallengeUiViewCell.hpp"

#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "model/game/GameEntity.hpp"
#include "puzzle/challenges/ChallengeUiView.hpp"
#include "services/assets/Assets.hpp"

namespace corvane {

ChallengeUiView* ChallengeUiViewCell::ElementFor(const std::string& type) {
    const auto found = _challengeUiViews.find(type);
    if (found != _challengeUiViews.end()) return found->second.get();
    const std::string name = ResourcePrefix + type;
    ChallengeUiView* element = nullptr;
    // The resource is fetched afresh, not kept in the asset cache: the cell holds what it made.
    if (Assets::Load<engine::GameObject>(false, name) == nullptr) {
        engine::Console::LogWarning("No Element for " + type + " assigned");
    } else {
        engine::GameObject* made = Assets::Instantiate<engine::GameObject>(false, name, &transform());
        element = made->GetComponent<ChallengeUiView>();
        if (element == nullptr) engine::Console::LogWarning("The resource " + name + " holds no challenge element");
    }
    // A type without an element is remembered too, so that its warning comes once per cell.
    _challengeUiViews.emplace(type, engine::ObjectRef<ChallengeUiView>(element));
    return element;
}

void ChallengeUiViewCell::Setup(Contexts& contexts, GameEntity& entity) {
    static const std::string none;
    const std::string& type = entity.hasChallengeType() ? entity.challengeType().Value : none;
    ChallengeUiView* element = ElementFor(type);
    // The elements of other types stop following their last challenge and step aside.
    for (const auto& entry : _challengeUiViews)
        if (ChallengeUiView* other = entry.second.get(); other != nullptr && other != element) {
            other->ClearData();
            if (other->gameObject().activeSelf()) other->gameObject().SetActive(false);
        }
    _shownType = type;
    if (element == nullptr) return;
    if (!element->gameObject().activeSelf()) element->gameObject().SetActive(true);
    element->ClearData();
    element->SetData(contexts, entity);
}

ChallengeUiView* ChallengeUiViewCell::shownElement() const {
    const auto found = _challengeUiViews.find(_shownType);
    return found != _challengeUiViews.end() ? found->second.get() : nullptr;
}

}  // namespace corvane
