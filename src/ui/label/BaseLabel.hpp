#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"

namespace corvane {

// The base of the text widgets: holds the text they show. Derived labels put it on screen.
class BaseLabel : public engine::Behaviour {
public:
    const std::string& Text() const { return _text; }
    // Sets the shown text.
    void Text(std::string_view value);

protected:
    BaseLabel() = default;
    BaseLabel(const BaseLabel& other) : engine::Behaviour(other), _text(other._text) {}

    // Puts the current text on screen.
    virtual void Apply() = 0;

private:
    std::string _text;
};

}  // namespace corvane
