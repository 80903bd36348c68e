/*
 * Wraps an action so that it passes through the dispatcher, or runs at once without one, and is
 * dropped when its owner is gone.
 */
#include "ads/max/MaxAmazonAnswers.hpp"

#include <utility>

#include "app/MainThreadDispatcher.hpp"

namespace corvane {

MaxAmazonAnswers::MaxAmazonAnswers(MainThreadDispatcher* dispatcher)
    : _dispatcher(dispatcher), _alive(std::make_shared<std::atomic<bool>>(true)) {}

MaxAmazonAnswers::~MaxAmazonAnswers() { *_alive = false; }

MaxAmazonAnswers::Post MaxAmazonAnswers::Poster() const {
    return [dispatcher = _dispatcher, alive = _alive](std::function<void()> action) {
        auto run = [alive, action = std::move(action)] {
            // Checked when the action runs, so one queued before the owner's destruction is
            // dropped too.
            if (*alive) action();
        };
        if (dispatcher != nullptr)
            dispatcher->Enqueue(run);
        else
            run();
    };
}

}  // namespace corvane
