#pragma once

#include <functional>

#include "events/game/ITopModalListener.hpp"
#include "events/game/ITopModalRemovedListener.hpp"
#include "ui/views/StavoView.hpp"

namespace corvane {

// The base of every screen and popup. It follows the modal stack through its entity: shown (or resumed) when
// it becomes the top of its category, suspended or hidden when it stops being the top, and hidden before it
// cleans up when its entity is marked Destroyed. The base state operations only switch the object on or off;
// presenters override them with animations and call the callback when done.
class ModalStavoView : public engine::Cloneable<ModalStavoView, StavoView>,
                       public ITopModalListener,
                       public ITopModalRemovedListener {
public:
    using Callback = std::function<void(ModalStavoView&)>;

    ModalStavoView() = default;
    ModalStavoView(const ModalStavoView& other) : Cloneable(other) {}

    void Link(Contexts& contexts, GameEntity& entity) override;
    void Unlink() override;
    void OnDestroyed(GameEntity& entity) override;

    void OnTopModal(GameEntity& entity) override;
    void OnTopModalRemoved(GameEntity& entity) override;

    virtual void Show(Callback callback = nullptr);
    virtual void Hide(Callback callback = nullptr);
    virtual void Suspend(Callback callback = nullptr);
    virtual void Resume(Callback callback = nullptr);

protected:
    void OnDestroy() override;

private:
    void RemoveTopModalListeners();

    bool _listeningTopModal = false;
};

}  // namespace corvane
