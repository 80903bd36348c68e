#pragma once

#include "services/networking/IWebRequestFactory.hpp"
#include "services/networking/IWebResponseFactory.hpp"

namespace corvane {

// Makes requests and reads their responses.
class IWebRequestResponseFactory : public IWebRequestFactory, public IWebResponseFactory {};

}  // namespace corvane
