#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/addressables/AsyncOperationHandle.hpp"

namespace engine {

// A handle of an addressable operation of any result type: what an entity keeps so that the asset it
// loaded can be given back when the entity goes. Copies share the operation.
class AnyAsyncOperationHandle {
public:
    AnyAsyncOperationHandle() = default;

    template <class R>
    AnyAsyncOperationHandle(AsyncOperationHandle<R> handle)  // NOLINT: converts like the typed handle would
        : isValid_(std::make_shared<std::function<bool()>>([handle] { return handle.IsValid(); })),
          release_(std::make_shared<std::function<void()>>([handle] { handle.Release(); })) {}

    bool IsValid() const { return isValid_ && (*isValid_)(); }

    // Gives back what the operation loaded; an invalid or already released handle is an error.
    void Release() const {
        if (!release_) throw std::logic_error("Attempting to use an invalid operation handle");
        (*release_)();
    }

    friend bool operator==(const AnyAsyncOperationHandle& a, const AnyAsyncOperationHandle& b) {
        return a.release_ == b.release_;
    }

private:
    std::shared_ptr<std::function<bool()>> isValid_;
    std::shared_ptr<std::function<void()>> release_;
};

}  // namespace engine
