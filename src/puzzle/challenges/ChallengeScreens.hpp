#pragma once

namespace corvane {

class Contexts;

// The ways back from a challenge run to the challenges screen.
class ChallengeScreens {
public:
    // The feature every challenge advertisement is reported with.
    static constexpr const char* AdFeature = "challenge";

    // Opens the challenges screen over the game (not pooled).
    static void OpenChallengesScreen(Contexts& contexts);
};

}  // namespace corvane
