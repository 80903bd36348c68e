#pragma once

#include "ui/views/InitAppCanvasSystem.hpp"
