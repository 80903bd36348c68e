/*
 * Fills the feature with two systems built on the same contexts; the order of the Add calls is the
 * order they are added in.
 */
#include "consent/att/ConsentAlertFeature.hpp"

#include <memory>

#include "consent/att/ShowConsentAlertSystem.hpp"
#include "consent/att/TrackConsentAlertConfigSystem.hpp"

namespace corvane {

ConsentAlertFeature::ConsentAlertFeature(Contexts& contexts) {
    Add(std::make_shared<TrackConsentAlertConfigSystem>(contexts));
    Add(std::make_shared<ShowConsentAlertSystem>(contexts));
}

}  // namespace corvane
