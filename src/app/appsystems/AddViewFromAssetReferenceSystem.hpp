#pragma once

#include "ui/views/AddViewFromAssetReferenceSystem.hpp"
