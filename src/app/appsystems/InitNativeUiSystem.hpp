#pragma once

// The app systems place the InitNativeUiSystem of the haptics area.
#include "ui/haptics/InitNativeUiSystem.hpp"
