#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analytics/builders/IBlockableEvent.hpp"
#include "analytics/builders/ITrackingEventBlocker.hpp"
#include "async/Task.hpp"
#include "engine/StaticReset.hpp"
#include "services/logging/LibraryLogger.hpp"

namespace corvane {

// The shared machinery of the pooled event builders. TBuilder is the concrete builder, TInterface the back
// end's builder interface that the setters return.
//
// Each builder class keeps, class-wide, its blockers, its logger, three optional hooks and a pool of idle
// builders. A builder is taken from the pool, filled, sent, and then goes back to the pool (which resets it,
// keeping the memory of its containers), whether it was sent, failed validation or was dropped by a blocker.
// Builders that are taken but never sent stay owned by the pool and are freed when the class is reset.
// Main thread only.
template <class TBuilder, class TInterface>
class EventBuilderBase : public TInterface, public IBlockableEvent {
public:
    using Callback = std::function<void(TInterface&)>;
    using ClassCallback = std::function<void(TBuilder&)>;

    static constexpr std::size_t InitialPoolCapacity = 10;
    static constexpr std::size_t MaxIdleBuilders = 10000;

    // Class-wide hooks: every builder taken, before any send, after any successful send.
    static ClassCallback& OnAnyTrackingEventCreated() { return Shared().onCreated; }
    static ClassCallback& BeforeAnyTrackingEventSent() { return Shared().beforeSent; }
    static ClassCallback& AfterAnyTrackingEventSent() { return Shared().afterSent; }

    // Takes a builder from the pool (a new one when none is idle).
    static TBuilder& Get() {
        State& state = Shared();
        TBuilder* builder = nullptr;
        if (state.idle.empty()) {
            builder = new TBuilder();
        } else {
            builder = state.idle.back();
            state.idle.pop_back();
        }
        builder->_inPool = false;
        state.LinkTaken(builder);
        builder->OnGetBuilder();
        return *builder;
    }

    static std::size_t IdleBuilderCount() { return Shared().idle.size(); }
    static std::size_t TakenBuilderCount() { return Shared().takenCount; }
    static const std::vector<ITrackingEventBlocker*>& EventBlockers() { return Shared().blockers; }
    static LibraryLogger& Logger() { return *Shared().logger; }

    // Back to the pool: an error when the builder is already there.
    static void Return(TBuilder& builder) {
        State& state = Shared();
        if (builder._inPool) throw std::logic_error("The event builder was returned to its pool twice.");
        state.UnlinkTaken(&builder);
        builder._inPool = true;
        if (state.idle.size() >= MaxIdleBuilders) {
            delete &builder;
            return;
        }
        builder.ResetBuilder();
        state.idle.push_back(&builder);
    }

    TInterface& AddParameter(std::string_view key, std::string_view value) override = 0;
    TInterface& SetEventName(std::string_view name) override {
        EventName.assign(name);
        return ThisBuilder();
    }
    TInterface& SetLogMessage(std::string_view message) override {
        LogMessage.assign(message);
        return ThisBuilder();
    }
    TInterface& EnableVerboseLogging(bool enabled) override {
        IsVerboseLoggingEnabled = enabled;
        return ThisBuilder();
    }
    TInterface& AddOnSend(typename TInterface::Callback callback) override {
        OnSend.push_back(std::move(callback));
        return ThisBuilder();
    }
    TInterface& AddOnComplete(typename TInterface::Callback callback) override {
        OnComplete.push_back(std::move(callback));
        return ThisBuilder();
    }
    TInterface& SuppressBuilderValidation(bool suppressed) override {
        IsBuilderValidationSuppressed = suppressed;
        return ThisBuilder();
    }
    TInterface& SuppressSendWarning(bool suppressed) override {
        IsSendWarningSuppressed = suppressed;
        return ThisBuilder();
    }

    void Send() override {
        if (SendWarningCancellationSource) {
            *SendWarningCancellationSource = true;
            SendWarningCancellationSource.reset();
        }
        State& state = Shared();
        if (state.blockers.empty()) {
            // Nothing to wait for (a class that was never initialised).
            SendTrackingEvent();
            return;
        }
        // A blocker may answer inside this loop; the answer that completes the count sends the event, so the
        // loop must not touch the builder after the last offer.
        const std::size_t count = state.blockers.size();
        for (std::size_t i = 0; i < count; ++i) state.blockers[i]->TrySendBlockableEvent(*this);
    }

    void OnEventUnblocked() override { Answered(false); }
    void OnEventDropped() override { Answered(true); }

    // Waits `delayMilliseconds` of unscaled time unless Send comes first; then, unless suppressed, logs that
    // the event was never sent.
    async::Task<void> WarnAboutForgettingToSendEvent(int delayMilliseconds) {
        auto cancelled = std::make_shared<bool>(false);
        SendWarningCancellationSource = cancelled;
        return WarnLater(this, cancelled, delayMilliseconds);
    }

    // Drops the class-wide state: blockers, logger, hooks, and every builder (idle or taken).
    static void StaticReloadBase() {
        State& state = Shared();
        state.blockers.clear();
        state.onCreated = nullptr;
        state.beforeSent = nullptr;
        state.afterSent = nullptr;
        state.DisposeAll();
    }

    std::string EventName;
    std::string LogMessage;
    std::vector<Callback> OnSend;
    std::vector<Callback> OnComplete;
    std::size_t UnblockedEventBlockers = 0;
    bool IsVerboseLoggingEnabled = false;
    bool IsBuilderValidationSuppressed = false;
    bool IsSendWarningSuppressed = false;
    std::shared_ptr<bool> SendWarningCancellationSource;

protected:
    EventBuilderBase() = default;
    ~EventBuilderBase() override = default;

    // Stores the blockers and prepares the pool (called by the back end's Initialize).
    static void InitializeBase(std::vector<ITrackingEventBlocker*> blockers) {
        engine::StaticReset::Register(TypeName<TBuilder>(), [] { TBuilder::StaticReload(); });
        State& state = Shared();
        state.blockers = std::move(blockers);
        state.idle.reserve(InitialPoolCapacity);
    }

    TInterface& ThisBuilder() { return static_cast<TBuilder&>(*this); }
    virtual void InitializeBuilder() {}
    virtual bool ValidateBuilder() = 0;
    virtual void ResetBuilder() {
        UnblockedEventBlockers = 0;
        _dropped = false;
        LogMessage.clear();
        EventName.clear();
        IsVerboseLoggingEnabled = false;
        IsBuilderValidationSuppressed = false;
        IsSendWarningSuppressed = false;
        SendWarningCancellationSource.reset();
        OnSend.clear();
        OnComplete.clear();
    }
    virtual void TriggerTrackingSDK() = 0;
    // The builder's text form, for verbose logging.
    virtual std::string ToString() const = 0;

private:
    struct State {
        std::vector<ITrackingEventBlocker*> blockers;
        std::unique_ptr<LibraryLogger> logger = std::make_unique<LibraryLogger>(TypeName<TBuilder>());
        ClassCallback onCreated;
        ClassCallback beforeSent;
        ClassCallback afterSent;
        std::vector<TBuilder*> idle;
        TBuilder* taken = nullptr;  // builders handed out and not back yet (a list through the builders)
        std::size_t takenCount = 0;

        void LinkTaken(TBuilder* builder) {
            builder->_previousTaken = nullptr;
            builder->_nextTaken = taken;
            if (taken) taken->_previousTaken = builder;
            taken = builder;
            ++takenCount;
        }
        void UnlinkTaken(TBuilder* builder) {
            if (builder->_previousTaken) {
                builder->_previousTaken->_nextTaken = builder->_nextTaken;
            } else {
                taken = builder->_nextTaken;
            }
            if (builder->_nextTaken) builder->_nextTaken->_previousTaken = builder->_previousTaken;
            builder->_previousTaken = builder->_nextTaken = nullptr;
            --takenCount;
        }
        void DisposeAll() {
            for (TBuilder* builder : idle) delete builder;
            idle.clear();
            while (taken) {
                TBuilder* next = taken->_nextTaken;
                delete taken;
                taken = next;
            }
            takenCount = 0;
        }
        ~State() { DisposeAll(); }
    };

    static State& Shared() {
        static State state;
        return state;
    }

    void OnGetBuilder() {
        InitializeBuilder();
        if (Shared().onCreated) Shared().onCreated(static_cast<TBuilder&>(*this));
    }

    void Answered(bool dropped) {
        _dropped = _dropped || dropped;
        ++UnblockedEventBlockers;
        if (UnblockedEventBlockers < Shared().blockers.size()) return;
        if (_dropped) {
            Return(static_cast<TBuilder&>(*this));
            return;
        }
        SendTrackingEvent();
    }

    void SendTrackingEvent() {
        // Back to the pool in every case, also when a hook or the SDK raises (the error reaches the caller).
        struct ReturnOnExit {
            TBuilder& builder;
            ~ReturnOnExit() { Return(builder); }
        } returnOnExit{static_cast<TBuilder&>(*this)};

        State& state = Shared();
        TBuilder& self = static_cast<TBuilder&>(*this);
        if (state.beforeSent) state.beforeSent(self);
        for (const Callback& callback : OnSend) callback(self);
        if (!IsBuilderValidationSuppressed && !ValidateBuilder()) return;
        TriggerTrackingSDK();
        if (IsVerboseLoggingEnabled) {
            state.logger->Debug(ToString());
        } else if (!LogMessage.empty()) {
            state.logger->Debug(LogMessage);
        }
        for (const Callback& callback : OnComplete) callback(self);
        if (state.afterSent) state.afterSent(self);
    }

    static async::Task<void> WarnLater(EventBuilderBase* builder, std::shared_ptr<bool> cancelled,
                                       int delayMilliseconds);

    bool _inPool = false;
    bool _dropped = false;
    TBuilder* _previousTaken = nullptr;
    TBuilder* _nextTaken = nullptr;
};

}  // namespace corvane

#include "analytics/builders/EventBuilderBase.inl"
