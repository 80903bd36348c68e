#pragma once

#include "ui/views/InitGameCanvasSystem.hpp"
