#include "services/networking/NetworkingExtensions.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "services/logging/LibraryLogger.hpp"
#include "services/logging/StavoLogger.hpp"

namespace corvane {

void NetworkingExtensions::LogWarning(std::string_view message, ILogger* customLogger) {
    if (customLogger) {
        customLogger->Warn(message);
        return;
    }
    LibraryLogger("NetworkingExtensions").Warn(message);
}

std::string NetworkingExtensions::CurrentExceptionTypeName() {
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type) return "unknown";
    int status = 0;
    char* demangled = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    std::string raw = status == 0 && demangled ? demangled : type->name();
    std::free(demangled);
    // Namespaces joined by ".", as every other full name of the system is written.
    std::string name;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == ':' && i + 1 < raw.size() && raw[i + 1] == ':') {
            name.push_back('.');
            ++i;
        } else {
            name.push_back(raw[i]);
        }
    }
    return name;
}

std::shared_ptr<ILogger> NetworkingExtensions::NewConsoleLogger() { return std::make_shared<StavoLogger>(); }

}  // namespace corvane
