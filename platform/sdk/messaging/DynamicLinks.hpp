#pragma once

#include <functional>
#include <string>

namespace sdk {

// Stand-in of the dynamic-links library: the link-received event. A link that arrives before any handler is
// kept and handed to the first handler added (as a link that opened the app reaches the code that asks
// later). Handlers run on a worker thread of the library; a delivery returns once they ran.
class DynamicLinks {
public:
    using LinkHandler = std::function<void(const std::string& url)>;

    // Any thread. A kept link goes to this first handler at once, from a worker thread.
    static int AddLinkReceived(LinkHandler handler);
    static void RemoveLinkReceived(int id);

    // A link opened the app or reached it while running (the desktop's --deep-link; tests).
    static void Receive(const std::string& url);
    static int Handlers();
    static void Reset();
};

}  // namespace sdk
