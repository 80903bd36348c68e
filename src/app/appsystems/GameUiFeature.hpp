#pragma once

#include "ui/gameui/GameUiFeature.hpp"
