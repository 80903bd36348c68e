#pragma once

// The app systems place the audio feature of the sound area.
#include "ui/audio/AudioFeature.hpp"
