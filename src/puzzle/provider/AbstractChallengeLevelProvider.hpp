#pragma once

#include "puzzle/provider/AbstractDefaultLevelProvider.hpp"
#include "puzzle/provider/IChallengeLevelProvider.hpp"

namespace corvane {

// A level provider that also builds challenge levels: the end of a challenge (the framework's `LevelType`
// "Challenge") opens the challenge popups, without confetti.
class AbstractChallengeLevelProvider : public AbstractDefaultLevelProvider, public IChallengeLevelProvider {
public:
    using AbstractDefaultLevelProvider::AbstractDefaultLevelProvider;

    void OnLevelComplete(int level) override;
    void OnLevelFailed(int level) override;

protected:
    bool IsChallenge() const;
};

}  // namespace corvane
