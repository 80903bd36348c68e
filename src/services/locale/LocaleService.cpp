#include "services/locale/LocaleService.hpp"

#include <charconv>
#include <cmath>
#include <exception>

#include "async/Waits.hpp"
#include "engine/Console.hpp"
#include "engine/StaticReset.hpp"
#include "sdk/bridge/RuntimeBridge.hpp"
#include "services/networking/IWebRequest.hpp"
#include "services/networking/IWebRequestResponseFactory.hpp"
#include "services/networking/IWebResponse.hpp"
#include "services/prefs/IPlayerPrefs.hpp"

namespace corvane {

LocaleService* LocaleService::Instance = nullptr;

LocaleService::LocaleService(IPlayerPrefs* playerPrefs, IWebRequestResponseFactory* webRequestResponseFactory)
    : _playerPrefs(playerPrefs), _webRequestResponseFactory(webRequestResponseFactory) {
    engine::StaticReset::Register("LocaleService", [] { LocaleService::Instance = nullptr; });
}

LocaleService::~LocaleService() {
    if (Instance == this) Instance = nullptr;
}

namespace {

std::optional<std::string> Header(const IWebResponse& response, const char* name) {
    const auto& headers = response.ResponseHeaders();
    const auto found = headers.find(name);
    if (found == headers.end()) return std::nullopt;
    return found->second;
}

bool ParseFloat(std::string_view text, float& value) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

}  // namespace

std::optional<std::pair<float, float>> LocaleService::ParseLatLong(const std::string& text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos) return std::nullopt;
    float latitude = 0.0f;
    float longitude = 0.0f;
    if (!ParseFloat(std::string_view(text).substr(0, comma), latitude) ||
        !ParseFloat(std::string_view(text).substr(comma + 1), longitude))
        return std::nullopt;
    return std::make_pair(latitude, longitude);
}

async::Task<void> LocaleService::Load() {
    if (_regionServiceUrl.empty() || _webRequestResponseFactory == nullptr) {
        engine::Console::Log("Locale: no region service is configured; the stored or the device's region is used");
        ReadLocaleFromDevice();
        co_return;
    }
    std::unique_ptr<IWebRequest> request = _webRequestResponseFactory->NewWebRequestInstance();
    std::string base = _regionServiceUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    request->Url(base + RegionPath);
    request->Method("GET");
    request->Timeout(TimeoutSeconds);
    request->SendWebRequest();
    while (!request->IsDone()) co_await async::Delay(0.033);

    std::unique_ptr<IWebResponse> response = _webRequestResponseFactory->NewWebResponseInstance(*request);
    std::optional<std::string> region = response->Success() ? Header(*response, "x-client-region") : std::nullopt;
    std::optional<std::string> subRegion =
        response->Success() ? Header(*response, "x-client-sub-region") : std::nullopt;
    if (!region || !subRegion) {
        // No answer, or one without the two codes: the lookup must not fail start-up.
        ReadLocaleFromDevice();
    } else {
        _region = std::move(region);
        _subRegion = std::move(subRegion);
        const std::string latLong = Header(*response, "x-client-lat-long").value_or("");
        if (!latLong.empty()) {
            if (const auto parsed = ParseLatLong(latLong)) {
                _latitude = parsed->first;
                _longitude = parsed->second;
            } else {
                // The region still holds; the coordinates stay 0, 0.
                engine::Console::LogWarning("Locale: the region service's coordinates could not be read");
            }
        }
        if (_playerPrefs) {
            _playerPrefs->SetString(RegionKey, *_region);
            _playerPrefs->SetString(SubRegionKey, *_subRegion);
            _playerPrefs->Save();
        }
    }
    request->Dispose();
}

void LocaleService::ReadLocaleFromDevice() {
    if (_playerPrefs && _playerPrefs->HasKey(RegionKey)) {
        _region = _playerPrefs->GetString(RegionKey);
        _subRegion = _playerPrefs->GetString(SubRegionKey, "");
        return;
    }
    if (!_localeClass) _localeClass = std::make_unique<sdk::RuntimeBridgeClass>(LocaleClassName);
    try {
        const std::optional<std::string> country = _localeClass->CallStaticNullableString("getCountry");
        _region = country;
        _subRegion = country;
    } catch (const std::exception& error) {
        // A failing plug-in gives no region, which matches no list anywhere.
        engine::Console::LogWarning(std::string("Locale: the device's country could not be read: ") + error.what());
        _region.reset();
        _subRegion.reset();
    }
}

std::string LocaleService::CurrentRegion() {
    return Instance != nullptr ? Instance->Region().value_or(std::string()) : std::string();
}

}  // namespace corvane
