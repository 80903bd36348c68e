#pragma once

#include "ui/modal/ModalFeature.hpp"
