/*
 * Decides whether a player's region is closed, from its code and, for exception codes, its
 * coordinates. The constructor gathers the zones' codes once; each query then tests the code first
 * and looks at the zones' bounds only when the code is an exception.
 */
#include "services/consent/BlockedRegionsService.hpp"

#include <algorithm>

#include "services/locale/ILocaleService.hpp"

namespace corvane {

namespace {

bool Contains(const std::vector<std::string>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

BlockedRegionsService::BlockedRegionsService(const ILocaleService& localeService, std::vector<GeoZone> blockedZones,
                                             std::vector<std::string> exceptionRegionCodes)
    : _localeService(localeService),
      _blockedZones(std::move(blockedZones)),
      _exceptionRegionCodes(std::move(exceptionRegionCodes)) {
    // Reads the member and not the parameter, which was moved from above and no longer holds the
    // zones.
    _blockedRegionCodes.reserve(_blockedZones.size());
    for (const GeoZone& zone : _blockedZones) _blockedRegionCodes.push_back(zone.RegionCode);
}

bool BlockedRegionsService::IsUserFromBlockedRegion() const {
    return IsBlockedRegion(_localeService.Latitude(), _localeService.Longitude(),
                           _localeService.Region().value_or(std::string()));
}

bool BlockedRegionsService::IsBlockedRegion(float latitude, float longitude, const std::string& regionCode) const {
    // Coordinates alone never block: a point inside a zone passes if its region code belongs to no
    // zone.
    if (!Contains(_blockedRegionCodes, regionCode)) return false;
    if (!Contains(_exceptionRegionCodes, regionCode)) return true;
    // All zones are tested, whatever their own code.
    return std::any_of(_blockedZones.begin(), _blockedZones.end(),
                       [&](const GeoZone& zone) { return AreCoordinatesInZone(latitude, longitude, zone); });
}

bool BlockedRegionsService::AreCoordinatesInZone(float latitude, float longitude, const GeoZone& zone) {
    // With latitudes 44 to 46, 45 can match but 44 and 46 cannot.
    return zone.MinLatitude < latitude && latitude < zone.MaxLatitude && zone.MinLongitude < longitude &&
           longitude < zone.MaxLongitude;
}

std::vector<std::string> BlockedRegionsService::SplitExceptionRegions(const std::string& setting) {
    std::vector<std::string> codes;
    std::size_t start = 0;
    // "AA,,BB" gives "AA", "" and "BB"; an empty setting gives one empty piece, so the result is
    // never an empty list.
    while (true) {
        const std::size_t comma = setting.find(',', start);
        codes.push_back(setting.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return codes;
}

}  // namespace corvane
