#pragma once

#include <memory>

#include "events/game/IGenericPopupDataListener.hpp"
#include "ui/modal/IModalDelegate.hpp"
#include "ui/modal/ModalUiPopup.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace corvane {

struct GenericPopupData;

// A popup with a title, a description and one button, filled from its entity's GenericPopupData (and again
// whenever the data is replaced). The button runs the data's ButtonAction, when one is set, and then closes
// the popup.
class GenericPopupView : public engine::Cloneable<GenericPopupView, ModalUiPopup>,
                         public IModalDelegate,
                         public IGenericPopupDataListener {
public:
    static constexpr const char* PrefabName = "GenericPopup";
    static constexpr const char* DebugPrefabName = "GenericDebugPopup";

    WidgetRef<engine::Text> _titleText;
    WidgetRef<engine::Text> _descriptionText;
    WidgetRef<engine::Text> _confirmButtonText;
    WidgetRef<UiButton> _confirmButton;

    GenericPopupView() = default;
    GenericPopupView(const GenericPopupView& other)
        : Cloneable(other),
          _titleText(other._titleText),
          _descriptionText(other._descriptionText),
          _confirmButtonText(other._confirmButtonText),
          _confirmButton(other._confirmButton) {}

    void Link(Contexts& contexts, GameEntity& entity) override;
    void Unlink() override;
    void Cleanup(bool isPooled) override;

    // The confirm button listens only while the popup is fully shown.
    void AddListeners() override;
    void RemoveListeners() override;
    void OnGenericPopupData(GameEntity& entity, const std::shared_ptr<GenericPopupData>& value) override;

    // The two assets: a centred panel over the dimmer with the title, the description and a row with the
    // button. The debug popup uses small left-aligned text for longer descriptions.
    static void BuildPrefab(engine::GameObject& root, bool debug);
    // Registers both assets under their names, unless builders of those names are there already.
    static void RegisterPrefabs();

private:
    void SetTexts(const GenericPopupData* data);
    void OnConfirmClicked(UiButtonBase& button);
    void StopListeningToData();

    ecs::EntityHandle<GameEntity> _dataEntity;
};

}  // namespace corvane
