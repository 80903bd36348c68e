#include "ui/label/BaseLabel.hpp"

namespace corvane {

void BaseLabel::Text(std::string_view value) {
    _text.assign(value.data(), value.size());
    Apply();
}

}  // namespace corvane
