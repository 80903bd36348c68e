/*
 * Sets up what the tracking tests share: a hub whose Firebase proxy stores events and user
 * properties in vectors, and a log sink that stores the lines it receives. A test drives the hub,
 * then compares those vectors with what it expects. The statics are reset before the hub is built
 * and again after it is destroyed, so tests in one process start alike.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <spdlog/sinks/base_sink.h>

#include "analytics/tracking/IFirebaseAnalyticsProxy.hpp"
#include "analytics/tracking/Tracking.hpp"
#include "engine/Console.hpp"
#include "engine/StaticReset.hpp"
#include "services/logging/LogManager.hpp"

// Keeps every line written to the library loggers, with its level.
class CapturingSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    struct Line {
        spdlog::level::level_enum level;
        std::string text;
    };
    std::vector<Line> lines;

    bool Has(spdlog::level::level_enum level, const std::string& text) const {
        for (const Line& line : lines)
            if (line.level == level && line.text == text) return true;
        return false;
    }

protected:
    // The payload is a view that need not outlive this call, so the text is copied. It is the bare
    // message without the pattern's time or level, which lets Has compare whole strings.
    void sink_it_(const spdlog::details::log_msg& message) override {
        lines.push_back({message.level, std::string(message.payload.data(), message.payload.size())});
    }
    void flush_() override {}
};

// Records what the hub hands to Firebase.
class RecordingProxy final : public corvane::IFirebaseAnalyticsProxy {
public:
    struct Event {
        std::string name;
        std::vector<sdk::Parameter> parameters;
    };
    std::vector<Event> events;
    // A list of pairs, not a map, so the order of calls and repeated keys stay visible.
    std::vector<std::pair<std::string, std::string>> properties;

    void LogEvent(std::string_view name, const std::vector<sdk::Parameter>& parameters) override {
        events.push_back({std::string(name), parameters});
    }
    void SetUserProperty(std::string_view key, std::string_view value) override {
        properties.emplace_back(std::string(key), std::string(value));
    }
};

// A fresh process, a hub over a recording proxy, and the library log lines captured.
class TrackingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(false);
        engine::Console::StartCapture();
        sink = std::make_shared<CapturingSink>();
        corvane::LogManager::AddAppender(sink);
        proxy = std::make_shared<RecordingProxy>();
        hub = std::make_unique<corvane::Tracking>(nullptr, proxy);
    }

    void TearDown() override {
        // The hub goes while the sink is still attached and before the statics are reset.
        hub.reset();
        corvane::LogManager::RemoveAppender(sink);
        engine::StaticReset::RunAll();
        engine::Console::Reset();
        engine::Console::SetEcho(true);
    }

    // An action that writes its name into `ran`.
    corvane::TrackingAction Note(std::string name) {
        // The action holds the fixture's pointer and its own copy of the name, so it can be queued
        // now and run later in the test.
        return [this, name = std::move(name)](corvane::ITracking&) { ran.push_back(name); };
    }

    std::shared_ptr<CapturingSink> sink;
    std::shared_ptr<RecordingProxy> proxy;
    std::unique_ptr<corvane::Tracking> hub;
    std::vector<std::string> ran;
};
