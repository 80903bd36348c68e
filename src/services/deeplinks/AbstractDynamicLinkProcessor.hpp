#pragma once

#include <map>
#include <string>
#include <vector>

namespace corvane {

class Contexts;

// Acts on a received deep link that carries the processor's query keys. The first processor, in system
// order, whose keys a link carries consumes it; the others then see no link.
class AbstractDynamicLinkProcessor {
public:
    virtual ~AbstractDynamicLinkProcessor() = default;

    virtual std::vector<std::string> RequiredKeys() = 0;
    virtual void Execute(Contexts& contexts) = 0;

    // Removes the App context's link and calls Execute when the link's query holds every required key.
    // A link whose query cannot be parsed (a repeated key) is dropped with a warning (DynamicLinkQuery).
    void Process(Contexts& contexts);

    // The required keys' values in the last processed link.
    std::map<std::string, std::string> Data;
};

}  // namespace corvane
