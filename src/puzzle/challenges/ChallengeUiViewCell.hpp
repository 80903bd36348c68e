#pragma once

#include <map>
#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Object.hpp"
#include "ui/scroll/ICell.hpp"

namespace corvane {

class ChallengeUiView;

// A cell of the challenge list screen's recycling list. It shows the challenge of its list position through
// the element made for that challenge's type: the built-in resource "ChallengeUiView" followed by the type
// ("ChallengeUiViewMoves"), made under the cell the first time the cell shows a challenge of that type and
// kept for its later ones. Only the element of the shown challenge's type is active.
class ChallengeUiViewCell : public engine::Cloneable<ChallengeUiViewCell, engine::Behaviour>, public ICell {
public:
    static constexpr const char* ResourcePrefix = "ChallengeUiView";

    ChallengeUiViewCell() = default;
    // A copy makes its own elements.
    ChallengeUiViewCell(const ChallengeUiViewCell& other) : Cloneable(other) {}

    void Setup(Contexts& contexts, GameEntity& entity) override;

    // The element shown now, or null (none yet, or no element exists for the shown type).
    ChallengeUiView* shownElement() const;
    // Elements made so far, one per type.
    int elementCount() const { return static_cast<int>(_challengeUiViews.size()); }

private:
    // The element of `type`, made on first use; null when no resource of that name exists.
    ChallengeUiView* ElementFor(const std::string& type);

    std::map<std::string, engine::ObjectRef<ChallengeUiView>> _challengeUiViews;
    std::string _shownType;
};

}  // namespace corvane
