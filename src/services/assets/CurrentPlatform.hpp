#pragma once

namespace corvane {

// Platform flags of the art framework; constructing one marks Android.
class CurrentPlatform {
public:
    CurrentPlatform() = default;
    bool IsStavoEditor() const { return isStavoEditor_; }
    bool IsAndroid() const { return isAndroid_; }
    bool IsIos() const { return isIos_; }

private:
    bool isStavoEditor_ = false;
    bool isAndroid_ = true;
    bool isIos_ = false;
};

}  // namespace corvane
