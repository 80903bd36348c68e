#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace corvane {

class MainThreadDispatcher;

// Where the pre-bid adapters' answers run: the pre-bid SDK answers on any thread, and what the answer does
// (the mediation SDK's parameters and loads, the adapter's flags) happens on the main thread, never after
// the adapter is gone.
class MaxAmazonAnswers {
public:
    explicit MaxAmazonAnswers(MainThreadDispatcher* dispatcher);
    ~MaxAmazonAnswers();
    MaxAmazonAnswers(const MaxAmazonAnswers&) = delete;
    MaxAmazonAnswers& operator=(const MaxAmazonAnswers&) = delete;

    // Runs what it is given on the main thread while this object lives; it may be copied into callbacks
    // and called from any thread, also after this object is gone.
    using Post = std::function<void(std::function<void()>)>;
    Post Poster() const;

    // The local extra parameter keys of a bid and of a failed one.
    static constexpr const char* ResponseKey = "amazon_ad_response";
    static constexpr const char* ErrorKey = "amazon_ad_error";

private:
    MainThreadDispatcher* _dispatcher;
    std::shared_ptr<std::atomic<bool>> _alive;
};

}  // namespace corvane
