#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "events/app/IAnyLocalizationListener.hpp"
#include "ui/listeners/AppListenerEntity.hpp"
#include "ui/widgets/UiImage.hpp"

namespace corvane {

class AppEntity;

// An image whose picture depends on the language: the text of its key names a sprite among the built-in
// resources, NAME_Language when there is one, else NAME. While active it follows each published table.
class UiLocalizableImage : public engine::Cloneable<UiLocalizableImage, UiImage>, public IAnyLocalizationListener {
public:
    bool IsLocalizable = true;

    UiLocalizableImage() = default;
    UiLocalizableImage(const UiLocalizableImage& other)
        : Cloneable(other), IsLocalizable(other.IsLocalizable), _localizeImageKey(other._localizeImageKey) {}
    ~UiLocalizableImage() override;

    const std::string& LocalizeImageKey() const { return _localizeImageKey; }
    // Stores the key and localises at once.
    void LocalizeImageKey(std::string_view key);

    void Localize();
    void OnAnyLocalization(AppEntity& entity, const std::shared_ptr<corvane::Localization>& value) override;

    // Whether a name composed from a table text may name a resource: no path separators, no "..".
    static bool IsResourceName(std::string_view name);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string _localizeImageKey;
    AppListenerEntity _listener;
};

}  // namespace corvane
