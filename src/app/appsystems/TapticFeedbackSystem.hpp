#pragma once

// The app systems place the TapticFeedbackSystem of the haptics area.
#include "ui/haptics/TapticFeedbackSystem.hpp"
