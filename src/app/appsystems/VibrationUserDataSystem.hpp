#pragma once

// The app systems place the VibrationUserDataSystem of the haptics area.
#include "ui/haptics/VibrationUserDataSystem.hpp"
