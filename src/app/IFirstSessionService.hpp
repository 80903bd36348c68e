#pragma once

// The interface lives with the services, which read it too.
#include "services/session/IFirstSessionService.hpp"
