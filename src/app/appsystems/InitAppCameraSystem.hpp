#pragma once

#include "ui/views/InitAppCameraSystem.hpp"
