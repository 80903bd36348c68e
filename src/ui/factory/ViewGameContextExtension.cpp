/*
 * Turns requests for views into Game entities in three layers. The named functions in the lower
 * half choose a canvas and, for screens and popups, a modal category. The modal builders tag the
 * entity, and CreateCanvasView creates it with its asset, parent and pooling flag. Each layer
 * hands on the same entity pointer, so the calls nest. The named functions look up the canvas
 * while their arguments are evaluated, so if CanvasOf throws, no entity has been created yet.
 */
#include "ui/factory/ViewGameContextExtension.hpp"

#include <stdexcept>

#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

namespace {

// Covers two early cases with one error: the canvas entity is not there, or it is there but has no
// view attached. `what` goes into the message, so "app canvas" gives "The app canvas does not
// exist yet: ...". Past the check, reading the view component is valid.
IView* CanvasOf(GameEntity* canvas, const char* what) {
    if (canvas == nullptr || !canvas->hasView())
        throw std::logic_error(std::string("The ") + what +
                               " does not exist yet: views are created under the canvases once the app systems have "
                               "initialised.");
    return canvas->view().Value;
}

// Adds the modal flag and the category to an entity that already has its asset and parent, and
// returns it so that callers can wrap the creating call.
GameEntity* MakeModal(GameEntity* entity, ModalCategory category) {
    entity->isModal(true);
    entity->AddModalCategory(category);
    return entity;
}

// Does the work of MakeModal and also attaches the completion source, through which the caller can
// wait for a bool result. The source is only handed over: nothing here completes it or checks it
// for null.
GameEntity* MakeAsyncModal(GameEntity* entity, ModalCategory category,
                           const ViewGameContextExtension::CompletionSource& completionSource) {
    entity->isModal(true);
    entity->AddAsyncCanvasView(completionSource);
    entity->AddModalCategory(category);
    return entity;
}

}  // namespace

// The three lookups read the canvas entity from the context on each call and cache nothing, so
// they follow whatever canvas the context holds at that moment.
IView* ViewGameContextExtension::AppCanvas(GameContext& context) {
    return CanvasOf(context.appCanvasEntity(), "app canvas");
}
IView* ViewGameContextExtension::GameCanvas(GameContext& context) {
    return CanvasOf(context.gameCanvasEntity(), "game canvas");
}
IView* ViewGameContextExtension::UnsafeForegroundCanvas(GameContext& context) {
    return CanvasOf(context.appUnsafeForegroundCanvasEntity(), "app unsafe foreground canvas");
}

// The base of every view named by a string. The flag decides which component carries the string:
// AssetString for an addressable key, Asset for a built-in resource. A wrong flag is not noticed
// here, as the string is stored without being looked up.
GameEntity* ViewGameContextExtension::CreateCanvasView(GameContext& context, const std::string& asset, IView* parent,
                                                       bool isPooled, bool isAddressable) {
    GameEntity* entity = context.CreateEntity();
    if (isAddressable)
        entity->AddAssetString(asset, true);
    else
        entity->AddAsset(asset);
    // Added without a null check, unlike in GameContextEffectsExtension, where a null parent means
    // no Parent component; a view made here is expected to have one.
    entity->AddParent(parent);
    entity->isPooled(isPooled);
    return entity;
}

// A reference needs no isAddressable flag, since it has a component of its own. The number and
// type of the arguments keep this overload apart from the string one.
GameEntity* ViewGameContextExtension::CreateCanvasView(GameContext& context, engine::AssetReference* asset,
                                                       IView* parent, bool isPooled) {
    GameEntity* entity = context.CreateEntity();
    entity->AddAssetReference(asset, true);
    entity->AddParent(parent);
    entity->isPooled(isPooled);
    return entity;
}

// Passes false for isAddressable, so a modal made this way from a string is always a built-in
// resource. An addressable key has to go through the async form or CreateCanvasView.
GameEntity* ViewGameContextExtension::CreateModalCanvasView(GameContext& context, const std::string& asset,
                                                            IView* parent, ModalCategory category, bool isPooled) {
    return MakeModal(CreateCanvasView(context, asset, parent, isPooled, false), category);
}

GameEntity* ViewGameContextExtension::CreateModalCanvasView(GameContext& context, engine::AssetReference* asset,
                                                            IView* parent, ModalCategory category, bool isPooled) {
    return MakeModal(CreateCanvasView(context, asset, parent, isPooled), category);
}

// The string form that lets the caller choose between a built-in resource and an addressable key
// for a modal; CreateAsyncGamePopup passes that choice on.
GameEntity* ViewGameContextExtension::CreateAsyncModalCanvasView(GameContext& context, const std::string& asset,
                                                                 IView* parent, ModalCategory category, bool isPooled,
                                                                 const CompletionSource& completionSource,
                                                                 bool isAddressable) {
    return MakeAsyncModal(CreateCanvasView(context, asset, parent, isPooled, isAddressable), category,
                          completionSource);
}

// The completion source is the last argument here, as there is no addressable flag to follow it.
GameEntity* ViewGameContextExtension::CreateAsyncModalCanvasView(GameContext& context, engine::AssetReference* asset,
                                                                 IView* parent, ModalCategory category, bool isPooled,
                                                                 const CompletionSource& completionSource) {
    return MakeAsyncModal(CreateCanvasView(context, asset, parent, isPooled), category, completionSource);
}

// Plain views.
GameEntity* ViewGameContextExtension::CreateAppCanvasView(GameContext& c, const std::string& a, bool p) {
    // Plain views get neither the modal flag nor a category; the functions of this group differ
    // only in canvas and kind of asset.
    return CreateCanvasView(c, a, AppCanvas(c), p, false);
}
GameEntity* ViewGameContextExtension::CreateAppCanvasView(GameContext& c, engine::AssetReference* a, bool p) {
    return CreateCanvasView(c, a, AppCanvas(c), p);
}
GameEntity* ViewGameContextExtension::CreateGameCanvasView(GameContext& c, const std::string& a, bool p) {
    return CreateCanvasView(c, a, GameCanvas(c), p, false);
}
GameEntity* ViewGameContextExtension::CreateGameCanvasView(GameContext& c, engine::AssetReference* a, bool p) {
    return CreateCanvasView(c, a, GameCanvas(c), p);
}
GameEntity* ViewGameContextExtension::CreateUnsafeForegroundCanvasView(GameContext& c, const std::string& a, bool p) {
    // This canvas is used for plain views only: the screens and popups below go under the app or
    // the game canvas.
    return CreateCanvasView(c, a, UnsafeForegroundCanvas(c), p, false);
}
GameEntity* ViewGameContextExtension::CreateUnsafeForegroundCanvasView(GameContext& c, engine::AssetReference* a,
                                                                       bool p) {
    return CreateCanvasView(c, a, UnsafeForegroundCanvas(c), p);
}

// App screens and popups.
GameEntity* ViewGameContextExtension::CreateAppScreen(GameContext& c, const std::string& a, bool p) {
    // Screen and popup functions on the same canvas differ in the category alone, so a wrong
    // category here would turn a screen into a popup without any error.
    return CreateModalCanvasView(c, a, AppCanvas(c), ModalCategory::Screen, p);
}
GameEntity* ViewGameContextExtension::CreateAppScreen(GameContext& c, engine::AssetReference* a, bool p) {
    return CreateModalCanvasView(c, a, AppCanvas(c), ModalCategory::Screen, p);
}
GameEntity* ViewGameContextExtension::CreateAsyncAppScreen(GameContext& c, const std::string& a,
                                                           const CompletionSource& s, bool p) {
    // The trailing false marks the string as a built-in resource. Mind the order: the public
    // function takes the source before the pooling flag, the builder after it.
    return CreateAsyncModalCanvasView(c, a, AppCanvas(c), ModalCategory::Screen, p, s, false);
}
GameEntity* ViewGameContextExtension::CreateAsyncAppScreen(GameContext& c, engine::AssetReference* a,
                                                           const CompletionSource& s, bool p) {
    return CreateAsyncModalCanvasView(c, a, AppCanvas(c), ModalCategory::Screen, p, s);
}
GameEntity* ViewGameContextExtension::CreateAppPopup(GameContext& c, const std::string& a, bool p) {
    // Shares the app canvas with CreateAppScreen and CreateModalPopup; the category is what tells
    // the three apart.
    return CreateModalCanvasView(c, a, AppCanvas(c), ModalCategory::Popup, p);
}
GameEntity* ViewGameContextExtension::CreateAppPopup(GameContext& c, engine::AssetReference* a, bool p) {
    return CreateModalCanvasView(c, a, AppCanvas(c), ModalCategory::Popup, p);
}
GameEntity* ViewGameContextExtension::CreateAsyncAppPopup(GameContext& c, const std::string& a,
                                                          const CompletionSource& s, bool p) {
    return CreateAsyncModalCanvasView(c, a, AppCanvas(c), ModalCategory::Popup, p, s, false);
}
GameEntity* ViewGameContextExtension::CreateAsyncAppPopup(GameContext& c, engine::AssetReference* a,
                                                          const CompletionSource& s, bool p) {
    return CreateAsyncModalCanvasView(c, a, AppCanvas(c), ModalCategory::Popup, p, s);
}

// Game screens and popups.
GameEntity* ViewGameContextExtension::CreateGameScreen(GameContext& c, const std::string& a, bool p) {
    // Same as the app versions, but the game canvas must have its view by now, or the call throws.
    return CreateModalCanvasView(c, a, GameCanvas(c), ModalCategory::Screen, p);
}
GameEntity* ViewGameContextExtension::CreateGameScreen(GameContext& c, engine::AssetReference* a, bool p) {
    return CreateModalCanvasView(c, a, GameCanvas(c), ModalCategory::Screen, p);
}
GameEntity* ViewGameContextExtension::CreateGamePopup(GameContext& c, const std::string& a, bool p) {
    return CreateModalCanvasView(c, a, GameCanvas(c), ModalCategory::Popup, p);
}
GameEntity* ViewGameContextExtension::CreateGamePopup(GameContext& c, engine::AssetReference* a, bool p) {
    return CreateModalCanvasView(c, a, GameCanvas(c), ModalCategory::Popup, p);
}
GameEntity* ViewGameContextExtension::CreateAsyncGamePopup(GameContext& c, const std::string& a,
                                                           const CompletionSource& s, bool p, bool isAddressable) {
    // Here isAddressable comes from the caller. It follows isPooled, both are bools and both
    // default to false, so a caller with an addressable key must also spell out the pooling: (c,
    // key, source, false, true) is an unpooled addressable popup.
    return CreateAsyncModalCanvasView(c, a, GameCanvas(c), ModalCategory::Popup, p, s, isAddressable);
}
GameEntity* ViewGameContextExtension::CreateAsyncGamePopup(GameContext& c, engine::AssetReference* a,
                                                           const CompletionSource& s, bool p) {
    return CreateAsyncModalCanvasView(c, a, GameCanvas(c), ModalCategory::Popup, p, s);
}

// Modal popups.
GameEntity* ViewGameContextExtension::CreateModalPopup(GameContext& c, const std::string& a, bool p) {
    // ModalPopup is a category of its own, apart from Popup. The popups of this group go under the
    // app canvas, whichever part of the game asks for them.
    return CreateModalCanvasView(c, a, AppCanvas(c), ModalCategory::ModalPopup, p);
}
GameEntity* ViewGameContextExtension::CreateModalPopup(GameContext& c, engine::AssetReference* a, bool p) {
    return CreateModalCanvasView(c, a, AppCanvas(c), ModalCategory::ModalPopup, p);
}
GameEntity* ViewGameContextExtension::CreateAsyncModalPopup(GameContext& c, const std::string& a,
                                                            const CompletionSource& s, bool p) {
    return CreateAsyncModalCanvasView(c, a, AppCanvas(c), ModalCategory::ModalPopup, p, s, false);
}
GameEntity* ViewGameContextExtension::CreateAsyncModalPopup(GameContext& c, engine::AssetReference* a,
                                                            const CompletionSource& s, bool p) {
    // Combines the ModalPopup category with a completion source, so the caller gets the entity at
    // once and the result later through the source.
    return CreateAsyncModalCanvasView(c, a, AppCanvas(c), ModalCategory::ModalPopup, p, s);
}

}  // namespace corvane
