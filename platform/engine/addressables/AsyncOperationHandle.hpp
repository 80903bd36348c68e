#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "async/CompletionSource.hpp"
#include "async/Task.hpp"
#include "engine/addressables/AsyncOperationStatus.hpp"

namespace engine {

namespace addressables_detail {

// The shared state of one addressable operation. The work runs once: at the next frame, or at once when
// someone waits for it synchronously.
template <class R>
struct OperationState {
    std::string DebugName;
    AsyncOperationStatus Status = AsyncOperationStatus::None;
    std::optional<R> Result;
    std::exception_ptr Error;
    async::CompletionSource<R> Source;
    std::function<void(OperationState&)> Work;  // sets Result or throws
    std::function<void()> OnRelease;            // gives back what a successful operation holds
    bool Started = false;
    bool Released = false;

    void Run();
};

// Reports a failed operation to the resource manager's exception handler.
void ReportFailure(const std::string& operation, std::exception_ptr error);

template <class R>
void OperationState<R>::Run() {
    if (Started) return;
    Started = true;
    try {
        Work(*this);
        if (!Result) throw std::logic_error("addressable operation finished without a result: " + DebugName);
        Status = AsyncOperationStatus::Succeeded;
    } catch (...) {
        Error = std::current_exception();
        Result.reset();
        Status = AsyncOperationStatus::Failed;
    }
    Work = nullptr;
    if (Status == AsyncOperationStatus::Succeeded) {
        Source.TrySetResult(*Result);
    } else {
        ReportFailure(DebugName, Error);
        Source.TrySetException(Error);
    }
}

}  // namespace addressables_detail

// A handle of one addressable operation: its task, status and result, and the release of what it loaded.
// Copies share the operation. Release exactly once (any copy); using a released handle is an error.
template <class R>
class AsyncOperationHandle {
public:
    using State = addressables_detail::OperationState<R>;

    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool IsValid() const { return state_ && !state_->Released; }
    bool IsDone() const { return checked().Status != AsyncOperationStatus::None; }
    AsyncOperationStatus Status() const { return checked().Status; }
    // The result of a successful operation; a default value (null for assets) otherwise.
    R Result() const {
        const State& state = checked();
        return state.Result ? *state.Result : R{};
    }
    std::exception_ptr OperationException() const { return checked().Error; }
    // Finishes with the result, or faults with the operation's error.
    async::Task<R> Task() const { return checked().Source.Task(); }
    // Runs the operation now when it has not run yet and returns its result (blocking the frame).
    R WaitForCompletion() const {
        State& state = checked();
        state.Run();
        return Result();
    }
    const std::string& DebugName() const { return checked().DebugName; }

    // Gives back what the operation loaded. A handle released once is invalid from then on.
    void Release() const {
        State& state = checked();
        state.Released = true;
        state.Work = nullptr;
        if (state.Status == AsyncOperationStatus::None) {
            // Released before it ran: it never will, nothing was taken, and whoever awaits it learns so.
            state.Started = true;
            state.Status = AsyncOperationStatus::Failed;
            state.Error = std::make_exception_ptr(
                std::logic_error("the operation was released before it finished: " + state.DebugName));
            state.Source.TrySetException(state.Error);
            return;
        }
        if (state.OnRelease) {
            auto release = std::move(state.OnRelease);
            state.OnRelease = nullptr;
            release();
        }
    }

    friend bool operator==(const AsyncOperationHandle& a, const AsyncOperationHandle& b) {
        return a.state_ == b.state_;
    }

private:
    State& checked() const {
        if (!state_) throw std::logic_error("Attempting to use an invalid operation handle");
        if (state_->Released)
            throw std::logic_error("Attempting to use an invalid operation handle (released): " + state_->DebugName);
        return *state_;
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
