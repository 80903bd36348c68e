#pragma once

namespace corvane {

// A pre-bid partner's start, made before the mediation SDK starts.
class ICustomMaxAdsAdapter {
public:
    virtual ~ICustomMaxAdsAdapter() = default;
    virtual void Initialize() = 0;
};

}  // namespace corvane
