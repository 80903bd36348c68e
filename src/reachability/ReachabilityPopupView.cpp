#include "reachability/ReachabilityPopupView.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace corvane {

void ReachabilityPopupView::RegisterPrefab() {
    const std::string name(PrefabName);
    if (engine::Addressables::HasPrefab(name)) return;
    engine::Addressables::RegisterPrefab(name, [](engine::GameObject& root) {
        auto& view = root.AddComponent<ReachabilityPopupView>();
        engine::GameObject* label = engine::GameObject::CreateWith<engine::RectTransform>("Message");
        label->transform().SetParent(&root.transform(), false);
        auto& rect = static_cast<engine::RectTransform&>(label->transform());
        rect.SetAnchors({0.1f, 0.4f}, {0.9f, 0.6f});
        rect.SetSizeDelta({0.0f, 0.0f});
        auto& text = label->AddComponent<engine::Text>();
        text.SetText(Message);
        view.Label.Set(&text);
    });
}

}  // namespace corvane
