#pragma once

namespace corvane {

class AddressableAssetsCatalogCollection;
class Contexts;

// The ways back from a challenge run to the challenges screen.
class ChallengeScreens {
public:
    // The feature every challenge advertisement is reported with.
    static constexpr const char* AdFeature = "challenge";
    // The list screen's asset, which the challenge catalog may name as its challenges screen.
    static constexpr const char* ListScreenAddress = "QorChallenge/QorChallengesListScreen";

    // Opens the challenges screen over the game (not pooled).
    static void OpenChallengesScreen(Contexts& contexts);
    // Makes the catalog's challenges screen the list screen.
    static void UseListScreen(AddressableAssetsCatalogCollection& catalogs);
};

}  // namespace corvane
