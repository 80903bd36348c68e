#pragma once

#include "playthrough/GameFixture.hpp"

#include <string>
#include <vector>

#include "engine/ui/RectTransform.hpp"
#include "model/game/GameEntity.hpp"
#include "startup/loaders/InitFirstSessionLoader.hpp"
#include "ui/menus/MainMenuView.hpp"
#include "ui/menus/SettingsScreenView.hpp"
#include "ui/modal/ModalService.hpp"
#include "ui/modal/UiScreen.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/UiScreenPoint.hpp"

namespace corvane::menus_test {

// The shipped game in this process up to its main menu, with helpers that press widgets through the
// engine's pointer input as a finger would.
class MenusTest : public playthrough::GameFixture {
public:
    // Starts the game; a returning player has played a session before on this store.
    void Boot(bool returning = false) {
        if (returning) {
            engine::PlayerPrefsStore::Instance().SetInt(InitFirstSessionLoader::FirstSessionKey, 0);
            ASSERT_TRUE(engine::PlayerPrefsStore::Instance().Save());
        }
        StartGame();
        StepUntil([] { return Menu() != nullptr; }, 900);
        ASSERT_NE(Menu(), nullptr) << "the main menu did not open" << Joined(Exceptions());
        WaitUntilListening(Menu()->PlayButton);
    }

    template <class T>
    static T* ScreenView() {
        if (ModalService::Instance == nullptr) return nullptr;
        GameEntity* entity = ModalService::Instance->GetScreenEntity<T>();
        return entity != nullptr && entity->hasView() ? dynamic_cast<T*>(entity->view().Value) : nullptr;
    }
    static MainMenuView* Menu() { return ScreenView<MainMenuView>(); }
    static SettingsScreenView* Settings() { return ScreenView<SettingsScreenView>(); }

    template <class TView>
    static UiButtonBase* Button(TView* view, const WidgetRef<UiButtonBase>& reference) {
        return view != nullptr ? reference.Get(view->gameObject()) : nullptr;
    }
    static bool Listening(UiButtonBase* button) { return button != nullptr && button->RespondsToInteraction(); }

    template <class TView = MainMenuView>
    void WaitUntilListening(const WidgetRef<UiButtonBase>& reference, TView* (*view)() = nullptr) {
        auto find = [&] { return Button(view ? view() : ScreenView<TView>(), reference); };
        StepUntil([&] { return Listening(find()); }, 600);
        ASSERT_TRUE(Listening(find())) << Joined(Exceptions());
    }

    // A press and release at the object's centre; the event system reads it in the next frame.
    static void Tap(const engine::GameObject& object) {
        const std::optional<engine::Vector2> centre = UiScreenPoint::Centre(object);
        ASSERT_TRUE(centre.has_value()) << object.name();
        UiScreenPoint::Tap(*centre);
        engine::FrameHost::Instance().Step();
    }
    static void Wait(double seconds) {
        const int frames = static_cast<int>(seconds / FrameSeconds + 0.5);
        for (int i = 0; i < frames; ++i) engine::FrameHost::Instance().Step();
    }

    // The settings screen opened from the main menu by a tap, with its buttons listening.
    void OpenSettings() {
        Tap(Button(Menu(), Menu()->SettingsButton)->gameObject());
        StepUntil([] { return Settings() != nullptr; }, 60);
        ASSERT_NE(Settings(), nullptr);
        StepUntil([] { return Listening(Button(Settings(), Settings()->SoundButton)); }, 300);
        ASSERT_TRUE(Listening(Button(Settings(), Settings()->SoundButton)));
    }

    using playthrough::GameFixture::Exceptions;
    using playthrough::GameFixture::Joined;
    using playthrough::GameFixture::StepUntil;

    static engine::RectTransform& Rect(const engine::GameObject& object) {
        return static_cast<engine::RectTransform&>(object.transform());
    }

    // The captured log lines that contain `text`, in order.
    static std::vector<std::string> LogLines(const std::string& text) {
        std::vector<std::string> found;
        for (const std::string& line : engine::Console::Captured(engine::LogChannel::Log))
            if (line.find(text) != std::string::npos) found.push_back(line);
        return found;
    }
};

}  // namespace corvane::menus_test
