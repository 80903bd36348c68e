#pragma once

#include <functional>
#include <string>

namespace corvane {

// The texts and the button action shown by the generic popup.
struct GenericPopupData {
    std::string Title;
    std::string Description;
    std::string ButtonText;
    std::function<void()> ButtonAction;
};

}  // namespace corvane
