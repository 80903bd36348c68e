#pragma once

#include <memory>
#include <optional>
#include <string>

#include "async/Task.hpp"
#include "services/locale/ILocaleService.hpp"

namespace sdk {
class RuntimeBridgeClass;
}

namespace corvane {

class IPlayerPrefs;
class IWebRequestResponseFactory;

// Finds out where the player is, once per run: the maker's region service answers in three headers; when it
// cannot be asked or gives no answer, the last stored answer serves, else the device's country (for region and
// sub-region alike). Main thread only.
class LocaleService : public ILocaleService {
public:
    static constexpr const char* RegionKey = "Corvane.Locale.Region";
    static constexpr const char* SubRegionKey = "Corvane.Locale.SubRegion";
    static constexpr const char* RegionPath = "/b.txt";
    static constexpr const char* LocaleClassName = "com.tavrine.stavoplugins.Locale";
    static constexpr int TimeoutSeconds = 3;

    // Set by the locale loader right after construction; null before.
    static LocaleService* Instance;
    // The published service's region, empty while none is known (for the requests that carry it).
    static std::string CurrentRegion();

    LocaleService(IPlayerPrefs* playerPrefs, IWebRequestResponseFactory* webRequestResponseFactory);
    ~LocaleService() override;
    LocaleService(const LocaleService&) = delete;
    LocaleService& operator=(const LocaleService&) = delete;

    // The region service's base address (the path is added); empty: the service is not asked.
    void RegionServiceUrl(std::string url) { _regionServiceUrl = std::move(url); }
    const std::string& RegionServiceUrl() const { return _regionServiceUrl; }

    // The lookup; never faults.
    async::Task<void> Load();

    const std::optional<std::string>& Region() const override { return _region; }
    const std::optional<std::string>& SubRegion() const override { return _subRegion; }
    float Latitude() const override { return _latitude; }
    float Longitude() const override { return _longitude; }
    void Region(std::optional<std::string> value) { _region = std::move(value); }
    void SubRegion(std::optional<std::string> value) { _subRegion = std::move(value); }
    void Latitude(float value) { _latitude = value; }
    void Longitude(float value) { _longitude = value; }

    // "lat,long" with a point as decimal separator, whatever the process locale; none for anything else.
    static std::optional<std::pair<float, float>> ParseLatLong(const std::string& text);

private:
    void ReadLocaleFromDevice();

    IPlayerPrefs* _playerPrefs;
    IWebRequestResponseFactory* _webRequestResponseFactory;
    std::unique_ptr<sdk::RuntimeBridgeClass> _localeClass;
    std::string _regionServiceUrl;
    std::optional<std::string> _region;
    std::optional<std::string> _subRegion;
    float _latitude = 0.0f;
    float _longitude = 0.0f;
};

}  // namespace corvane
