#pragma once

#include "ui/views/AddViewFromResourcesSystem.hpp"
