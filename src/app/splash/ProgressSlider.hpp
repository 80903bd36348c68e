#pragma once

namespace corvane {

// The value of a progress bar between 0 and 1 as the splash screen shows it. It stands in for the UI
// toolkit's slider until the splash screen's look is built with it.
class ProgressSlider {
public:
    float value() const { return value_; }
    void SetValue(float value) { value_ = value; }

private:
    float value_ = 0.0f;
};

}  // namespace corvane
