/*
 * Picks a sprite for the current language and puts it on the image. Setting a key, becoming active
 * and the arrival of a new text table all lead to Localize, which turns the key into a resource
 * name, checks that name and loads the sprite. Whenever a step yields nothing, the image keeps the
 * sprite it has.
 */
#include "ui/images/UiLocalizableImage.hpp"

#include "app/CorvaneService.hpp"
#include "engine/Console.hpp"
#include "engine/Resources.hpp"
#include "engine/world/Sprite.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/localization/LocalizationService.hpp"

namespace corvane {

UiLocalizableImage::~UiLocalizableImage() = default;

// Dots are allowed singly: "flag.big" passes, while "a..b", "a/b" and the empty name fail.
bool UiLocalizableImage::IsResourceName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

void UiLocalizableImage::LocalizeImageKey(std::string_view key) {
    _localizeImageKey.assign(key.data(), key.size());
    Localize();
}

// With the name "flag" and the language "de" it tries "flag_de", then "flag". An empty language
// goes straight to "flag".
void UiLocalizableImage::Localize() {
    if (!IsLocalizable) return;
    AppContext& app = *Contexts::sharedInstance().app;
    if (!app.hasLocalization() || !app.localization().value) return;
    const std::string name = app.localization().value->Item(_localizeImageKey);
    if (name.empty()) return;  // no key (yet): nothing to show
    if (!IsResourceName(name)) {
        engine::Console::LogWarning("The image of '" + _localizeImageKey + "' names '" + name +
                                    "', which is no resource name; the image keeps its sprite");
        return;
    }
    const LocalizationService* service = CorvaneService::Instance().Localization();
    std::shared_ptr<engine::Sprite> sprite;
    if (service != nullptr && !service->Language().empty())
        sprite = engine::Resources::Load<engine::Sprite>(name + "_" + service->Language());
    if (!sprite) sprite = engine::Resources::Load<engine::Sprite>(name);
    if (sprite) Sprite(std::move(sprite));
}

void UiLocalizableImage::OnAnyLocalization(AppEntity& /*entity*/,
                                           const std::shared_ptr<corvane::Localization>& /*value*/) {
    Localize();
}

// The listener exists only while enabled, so a table published in between is picked up by
// localising here.
void UiLocalizableImage::OnEnable() {
    _listener.Create(this).AddAnyLocalizationListener(this);
    Localize();
}

void UiLocalizableImage::OnDisable() { _listener.Release(); }
void UiLocalizableImage::OnDestroy() { _listener.Release(); }

}  // namespace corvane
