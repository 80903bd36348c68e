#pragma once

#include "engine/Behaviour.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

// One of the build sheet's two header tabs: its button switches the sheet's list.
class IdleBuildUiHeaderView : public engine::Cloneable<IdleBuildUiHeaderView, engine::Behaviour> {
public:
    IdleBuildUiHeaderView() = default;
    IdleBuildUiHeaderView(const IdleBuildUiHeaderView& other) : Cloneable(other), Button(other.Button) {}

    WidgetRef<UiButtonBase> Button;

    // The tab keeps its look whichever list shows.
    void SetActive(bool) {}
};

}  // namespace corvane
