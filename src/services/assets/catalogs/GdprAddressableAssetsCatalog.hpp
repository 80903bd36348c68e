/*
 * Holds the references for the GDPR and policy popups and fills them in one Read pass over a JSON
 * object. Each popup has its own key and member, so one can be pointed at another asset by
 * changing the data alone.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/addressables/AssetReference.hpp"
#include "services/assets/AddressableAssetsCatalog.hpp"

namespace corvane {

class GdprAddressableAssetsCatalog : public AddressableAssetsCatalog {
public:
    engine::AssetReference GdprAccessDataPopupRef;
    engine::AssetReference GdprAdvertisingPartnersPopupRef;
    engine::AssetReference GdprAnalyticsPartnersPopupRef;
    engine::AssetReference GdprDeleteDataPopupRef;
    engine::AssetReference GdprDeleteSuccessPopupRef;
    engine::AssetReference GdprDetailsPopupRef;
    engine::AssetReference GdprFailPopupRef;
    engine::AssetReference GdprOptOutPopupRef;
    engine::AssetReference GdprPopupRef;
    engine::AssetReference GdprPrivacyPolicyPopupRef;
    // The native agreement popup has one reference per platform. Both are read whatever the
    // platform is, so picking the right one is left to the user of the catalog.
    engine::AssetReference PolicyAgreementPopupNativeAndroidRef;
    engine::AssetReference PolicyAgreementPopupNativeiOSRef;

    void Read(const nlohmann::json& data) override {
        ReadReference(data, "GdprAccessDataPopupRef", GdprAccessDataPopupRef);
        ReadReference(data, "GdprAdvertisingPartnersPopupRef", GdprAdvertisingPartnersPopupRef);
        ReadReference(data, "GdprAnalyticsPartnersPopupRef", GdprAnalyticsPartnersPopupRef);
        ReadReference(data, "GdprDeleteDataPopupRef", GdprDeleteDataPopupRef);
        ReadReference(data, "GdprDeleteSuccessPopupRef", GdprDeleteSuccessPopupRef);
        ReadReference(data, "GdprDetailsPopupRef", GdprDetailsPopupRef);
        ReadReference(data, "GdprFailPopupRef", GdprFailPopupRef);
        ReadReference(data, "GdprOptOutPopupRef", GdprOptOutPopupRef);
        ReadReference(data, "GdprPopupRef", GdprPopupRef);
        ReadReference(data, "GdprPrivacyPolicyPopupRef", GdprPrivacyPolicyPopupRef);
        // The two platform keys differ in their ending, "AndroidRef" and "iOSRef", with a
        // lowercase i in the second as in the member name.
        ReadReference(data, "PolicyAgreementPopupNativeAndroidRef", PolicyAgreementPopupNativeAndroidRef);
        ReadReference(data, "PolicyAgreementPopupNativeiOSRef", PolicyAgreementPopupNativeiOSRef);
    }
};

}  // namespace corvane
