#pragma once

#include "engine/Math.hpp"

namespace engine {
class GameObject;
}

namespace corvane {

class ChallengeGroupButtonView;

// The challenge screens as the game ships them, built in code: the grouped challenges screen with its
// templates (group entries, challenge elements, the placeholder), the list screen (a second asset the catalog
// can name instead) with its recycling cell, the challenge elements of every mode as built-in resources
// ("ChallengeUiView" + the mode), the fade overlay, and the main menu's challenge button. Objects are named after the view fields that hold
// them; scripted presses find the buttons by these names ("Group2", "UnlockButton", "PlayButton", ...).
class ChallengeScreenPrefabs {
public:
    static constexpr const char* GroupedScreenName = "QorChallengesScreen";
    static constexpr const char* ListScreenName = "QorChallengesListScreen";

    static void Register();
    static void BuildGroupedScreen(engine::GameObject& root);
    static void BuildListScreen(engine::GameObject& root);
    // The elements "ChallengeUiViewMoves", "ChallengeUiViewTime", "ChallengeUiViewMovesAndTime" and
    // "ChallengeUiViewNone" as built-in resources (part of Register).
    static void RegisterElementResources();
    // The main menu's challenge button under `parent`.
    static ChallengeGroupButtonView& BuildGroupButton(engine::GameObject& parent, engine::Vector2 position);
};

}  // namespace corvane
