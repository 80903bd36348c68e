#pragma once

#include <string>

namespace corvane {

class GameEntity;

// What becomes of an entity whose view could not be made. The error is logged and no view is linked; the
// other entities of the batch still get theirs. A modal, or an entity whose opener awaits it, cannot stay
// open without a view: it is marked Destroyed and its completion source is faulted, so a waiting opener
// never takes the missing popup for the player's answer.
class ViewCreationFailure {
public:
    static void Handle(GameEntity& entity, const std::string& message);
};

}  // namespace corvane
