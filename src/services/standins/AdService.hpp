#pragma once

// The ad service lives in services/ads; this name stays for the code that includes it from here.
#include "services/ads/AdService.hpp"
