/*
 * Builds the feature by adding the banner system as its single child.
 */
#include "app/appsystems/AdsFeature.hpp"

#include <memory>

#include "app/appsystems/EnableBannerSystem.hpp"

namespace corvane {

AdsFeature::AdsFeature(Contexts& contexts) { Add(std::make_shared<EnableBannerSystem>(contexts)); }

}  // namespace corvane
