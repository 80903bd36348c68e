#pragma once

#include "views/ViewsFixture.hpp"

#include "app/appsystems/GoBackSystem.hpp"
#include "engine/Screen.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/input/GraphicRaycaster.hpp"
#include "engine/input/KeyInput.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"
#include "ui/modal/BackAreaView.hpp"
#include "ui/modal/IModalDelegate.hpp"
#include "ui/modal/ModalUiPopup.hpp"
#include "ui/modal/ModalUiScreen.hpp"
#include "ui/modal/UiPopup.hpp"
#include "ui/modal/UiPopupBackground.hpp"
#include "ui/modal/UiScreen.hpp"
#include "ui/theme/PrefabThemeConfig.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImage.hpp"

namespace corvane::presenters_test {

using namespace views_test;

// The concrete view of a test screen or popup: counts how often its listeners go on and off.
class CountingDelegate : public engine::Cloneable<CountingDelegate, engine::Component>, public IModalDelegate {
public:
    CountingDelegate() = default;
    CountingDelegate(const CountingDelegate& other) : Cloneable(other) {}
    int added = 0;
    int removed = 0;
    // Over every counting view, also those already gone.
    static inline int totalAdded = 0;
    void AddListeners() override {
        ++added;
        ++totalAdded;
    }
    void RemoveListeners() override { ++removed; }
};

inline engine::GameObject& ViewObject(GameEntity* entity) { return entity->view().Value->gameObject(); }

inline engine::RectTransform& Rect(engine::GameObject& object) {
    return static_cast<engine::RectTransform&>(object.transform());
}

// The views fixture with the back key's system, a published theme, an event system over an overlay canvas
// for pointer input, and resources of real presenters: "UiScreen A/B" (ModalUiScreen with a UiScreen, a
// back button and a swipe area over the whole screen), "UiPopup A/B" (ModalUiPopup with a UiPopup and its
// back button), "UiPopup NoBack" (no back button).
class PresentersTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        theme._id = "Default";
        theme._screenAnimationDuration = 0.4f;
        theme._screenAnimationEase = tween::Ease::Linear;
        theme._popupAnimationDuration = 0.3f;
        theme._popupAnimationEase = tween::Ease::OutBack;
        theme._popupBackground.Color = engine::Color(0, 0, 0, 0.6f);
        contexts->config->SetThemeConfig(&theme);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        RegisterPresenters();
        CountingDelegate::totalAdded = 0;
    }

    void BuildAll() {
        goBack = std::make_shared<GoBackSystem>(*contexts);
        Build([this] { goBack->Execute(); });
        goBack->Initialize();
        // Screens and popups go to the app canvas; it takes pointer input as a UI canvas does.
        engine::GameObject& canvas = AppCanvas()->gameObject();
        canvas.AddComponent<engine::Canvas>().UpdateRect();
        canvas.AddComponent<engine::GraphicRaycaster>();
    }

    static void Back() {
        engine::KeyInput::InjectKeyDown(engine::KeyInput::Key::Escape);
        Frame();
    }
    // Frames enough for any theme animation to end.
    static void Settle() { Frame(40); }

    std::size_t BackActions() const { return contexts->app->goBackActions().Value->size(); }

    static engine::GameObject& UiObject(const std::string& name, engine::Transform* parent) {
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>(name);
        if (parent) object->transform().SetParent(parent, false);
        object->AddComponent<UiElement>();
        return *object;
    }

    static UiButton& AddBackButton(engine::GameObject& root) {
        engine::GameObject& back = UiObject("BackButton", &root.transform());
        Rect(back).SetSizeDelta({100, 100});
        back.AddComponent<engine::Image>();
        back.AddComponent<UiImage>();
        return back.AddComponent<UiButton>();
    }

    void RegisterPresenters() {
        holder = engine::GameObject::Create("Presenter templates");
        holder->SetActive(false);
        for (const char* name : {"UiScreen A", "UiScreen B"})
            engine::Resources::Register<engine::GameObject>(name, [this, name] {
                engine::GameObject& root = UiObject(name, &holder->transform());
                Rect(root).SetAnchors({0, 0}, {1, 1});
                root.AddComponent<ModalUiScreen>();
                UiScreen& screen = root.AddComponent<UiScreen>();
                root.AddComponent<CountingDelegate>();
                engine::GameObject& area = UiObject("BackArea", &root.transform());
                Rect(area).SetAnchors({0, 0}, {1, 1});
                area.AddComponent<engine::Image>();
                area.AddComponent<BackAreaView>();
                screen.BackButton = &AddBackButton(root);
                return std::shared_ptr<engine::GameObject>(&root, [](engine::GameObject*) {});
            });
        for (const char* name : {"UiPopup A", "UiPopup B", "UiPopup NoBack"})
            engine::Resources::Register<engine::GameObject>(name, [this, name] {
                engine::GameObject& root = UiObject(name, &holder->transform());
                root.AddComponent<engine::CanvasGroup>();
                root.AddComponent<ModalUiPopup>();
                UiPopup& popup = root.AddComponent<UiPopup>();
                root.AddComponent<CountingDelegate>();
                if (std::string(name) != "UiPopup NoBack") popup.BackButton = &AddBackButton(root);
                return std::shared_ptr<engine::GameObject>(&root, [](engine::GameObject*) {});
            });
    }

    template <class T>
    static T& Of(GameEntity* entity) {
        T* found = ViewOf<IView>(entity)->gameObject().GetComponent<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }

    PrefabThemeConfig theme;
    std::shared_ptr<GoBackSystem> goBack;
    engine::GameObject* holder = nullptr;
};

}  // namespace corvane::presenters_test
