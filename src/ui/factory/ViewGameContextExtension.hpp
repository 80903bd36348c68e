#pragma once

#include <memory>
#include <string>

#include "async/CompletionSource.hpp"
#include "model/types/ModalCategory.hpp"

namespace engine {
class AssetReference;
}

namespace corvane {

class GameContext;
class GameEntity;
class IView;

// The one place where features ask for a screen, a popup or a plain view under a root canvas. Each operation
// creates one Game entity with the components that the view systems and the modal stack react to and returns
// it at once; the view follows later in the frame or in the next one. Close a modal by marking it Destroyed.
//
// A string names a built-in resource, except where `isAddressable` says it is an addressable key. References
// and addressable keys are loaded with auto-release. The canvases must exist (the app systems create them at
// initialisation): asking before that is a programming error and throws std::logic_error.
class ViewGameContextExtension {
public:
    using CompletionSource = std::shared_ptr<async::CompletionSource<bool>>;

    // Building blocks.
    static GameEntity* CreateCanvasView(GameContext& context, const std::string& asset, IView* parent, bool isPooled,
                                        bool isAddressable);
    static GameEntity* CreateCanvasView(GameContext& context, engine::AssetReference* asset, IView* parent,
                                        bool isPooled);
    static GameEntity* CreateModalCanvasView(GameContext& context, const std::string& asset, IView* parent,
                                             ModalCategory category, bool isPooled);
    static GameEntity* CreateModalCanvasView(GameContext& context, engine::AssetReference* asset, IView* parent,
                                             ModalCategory category, bool isPooled);
    static GameEntity* CreateAsyncModalCanvasView(GameContext& context, const std::string& asset, IView* parent,
                                                  ModalCategory category, bool isPooled,
                                                  const CompletionSource& completionSource, bool isAddressable);
    static GameEntity* CreateAsyncModalCanvasView(GameContext& context, engine::AssetReference* asset, IView* parent,
                                                  ModalCategory category, bool isPooled,
                                                  const CompletionSource& completionSource);

    // Plain views.
    static GameEntity* CreateAppCanvasView(GameContext& context, const std::string& asset, bool isPooled = false);
    static GameEntity* CreateAppCanvasView(GameContext& context, engine::AssetReference* asset, bool isPooled = false);
    static GameEntity* CreateGameCanvasView(GameContext& context, const std::string& asset, bool isPooled = false);
    static GameEntity* CreateGameCanvasView(GameContext& context, engine::AssetReference* asset, bool isPooled = false);
    static GameEntity* CreateUnsafeForegroundCanvasView(GameContext& context, const std::string& asset,
                                                        bool isPooled = false);
    static GameEntity* CreateUnsafeForegroundCanvasView(GameContext& context, engine::AssetReference* asset,
                                                        bool isPooled = false);

    // Screens and popups under the app canvas.
    static GameEntity* CreateAppScreen(GameContext& context, const std::string& asset, bool isPooled = false);
    static GameEntity* CreateAppScreen(GameContext& context, engine::AssetReference* asset, bool isPooled = false);
    static GameEntity* CreateAsyncAppScreen(GameContext& context, const std::string& asset,
                                            const CompletionSource& completionSource, bool isPooled = false);
    static GameEntity* CreateAsyncAppScreen(GameContext& context, engine::AssetReference* asset,
                                            const CompletionSource& completionSource, bool isPooled = false);
    static GameEntity* CreateAppPopup(GameContext& context, const std::string& asset, bool isPooled = false);
    static GameEntity* CreateAppPopup(GameContext& context, engine::AssetReference* asset, bool isPooled = false);
    static GameEntity* CreateAsyncAppPopup(GameContext& context, const std::string& asset,
                                           const CompletionSource& completionSource, bool isPooled = false);
    static GameEntity* CreateAsyncAppPopup(GameContext& context, engine::AssetReference* asset,
                                           const CompletionSource& completionSource, bool isPooled = false);

    // Screens and popups under the game canvas.
    static GameEntity* CreateGameScreen(GameContext& context, const std::string& asset, bool isPooled = false);
    static GameEntity* CreateGameScreen(GameContext& context, engine::AssetReference* asset, bool isPooled = false);
    static GameEntity* CreateGamePopup(GameContext& context, const std::string& asset, bool isPooled = false);
    static GameEntity* CreateGamePopup(GameContext& context, engine::AssetReference* asset, bool isPooled = false);
    static GameEntity* CreateAsyncGamePopup(GameContext& context, const std::string& asset,
                                            const CompletionSource& completionSource, bool isPooled = false,
                                            bool isAddressable = false);
    static GameEntity* CreateAsyncGamePopup(GameContext& context, engine::AssetReference* asset,
                                            const CompletionSource& completionSource, bool isPooled = false);

    // Modal popups under the app canvas.
    static GameEntity* CreateModalPopup(GameContext& context, const std::string& asset, bool isPooled = false);
    static GameEntity* CreateModalPopup(GameContext& context, engine::AssetReference* asset, bool isPooled = false);
    static GameEntity* CreateAsyncModalPopup(GameContext& context, const std::string& asset,
                                             const CompletionSource& completionSource, bool isPooled = false);
    static GameEntity* CreateAsyncModalPopup(GameContext& context, engine::AssetReference* asset,
                                             const CompletionSource& completionSource, bool isPooled = false);

    // The views of the root canvases.
    static IView* AppCanvas(GameContext& context);
    static IView* GameCanvas(GameContext& context);
    static IView* UnsafeForegroundCanvas(GameContext& context);
};

}  // namespace corvane
