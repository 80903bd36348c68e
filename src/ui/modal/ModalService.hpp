#pragma once

#include <memory>
#include <vector>

#include "ecs/Group.hpp"
#include "model/game/GameEntity.hpp"
#include "model/types/ModalCategory.hpp"
#include "ui/views/IView.hpp"

namespace corvane {

class Contexts;

// Asks whether a screen or popup of a given view type is open and closes modals. An open modal has a
// ModalCategory and is not marked Destroyed; the typed queries find only modals whose view exists already.
// Closing a modal marks its entity Destroyed; the modal stack and the views follow. Main thread only.
class ModalService {
public:
    // The service of this run: made by InitializeModalServiceSystem; the static reset clears it.
    static ModalService* Instance;
    static void Create(Contexts& contexts);
    static void StaticReload();

    explicit ModalService(Contexts& contexts);

    template <class T>
    GameEntity* GetModalEntity() {
        for (GameEntity* entity : Members())
            if (IsViewOf<T>(*entity)) return entity;
        return nullptr;
    }
    template <class T>
    GameEntity* GetModalEntity(ModalCategory category) {
        for (GameEntity* entity : Members())
            if (entity->modalCategory().Value == category && IsViewOf<T>(*entity)) return entity;
        return nullptr;
    }
    template <class T>
    GameEntity* GetScreenEntity() {
        return GetModalEntity<T>(ModalCategory::Screen);
    }
    template <class T>
    GameEntity* GetPopupEntity() {
        return GetModalEntity<T>(ModalCategory::Popup);
    }

    template <class T>
    bool HasModal() {
        return GetModalEntity<T>() != nullptr;
    }
    template <class T>
    bool HasModal(ModalCategory category) {
        return GetModalEntity<T>(category) != nullptr;
    }
    template <class T>
    bool HasScreen() {
        return GetScreenEntity<T>() != nullptr;
    }
    template <class T>
    bool HasPopup() {
        return GetPopupEntity<T>() != nullptr;
    }

    template <class T>
    void CloseModal() {
        if (GameEntity* entity = GetModalEntity<T>()) entity->isDestroyed(true);
    }
    void CloseAllModals(ModalCategory category);
    void CloseAllScreens() { CloseAllModals(ModalCategory::Screen); }
    void CloseAllPopups() { CloseAllModals(ModalCategory::Popup); }

    bool HasAnyModalUi() const;
    bool HasAnyEnabledModalUi() const;
    // None when no modal is open; otherwise the first modal after the first one (group order) that is the top
    // of its stack, or the first one when no later one is.
    GameEntity* GetTopModalEntity();

private:
    template <class T>
    static bool IsViewOf(const GameEntity& entity) {
        return entity.hasView() && dynamic_cast<T*>(entity.view().Value) != nullptr;
    }
    // A copy of the group's members in group order (reused between calls).
    const std::vector<GameEntity*>& Members();

    ecs::Group<GameEntity>* _modalGroup = nullptr;
    std::vector<GameEntity*> _modalGroupBuffer;
};

}  // namespace corvane
