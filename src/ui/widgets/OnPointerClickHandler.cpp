/*
 * Passes each pointer click to the subscribers without its event data.
 */
#include "ui/widgets/OnPointerClickHandler.hpp"

namespace corvane {

void OnPointerClickHandler::OnPointerClick(engine::PointerEventData& /*eventData*/) { OnPointerClicked.Raise(); }

}  // namespace corvane
