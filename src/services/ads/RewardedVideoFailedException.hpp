#pragma once

#include <stdexcept>

namespace corvane {

// A rewarded video could not be shown or failed while showing.
class RewardedVideoFailedException : public std::runtime_error {
public:
    RewardedVideoFailedException() : std::runtime_error("RewardedVideoFailedException") {}
};

}  // namespace corvane
