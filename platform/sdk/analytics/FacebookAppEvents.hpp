#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sdk {

// Stand-in of the social SDK's app events: every logged event is recorded in order with its value to sum
// and its parameters (as Arguments; capped like the other analytics stand-ins). Nothing leaves the process. Any thread may
// call.
class FacebookAppEvents {
public:
    using Value = std::variant<std::string, std::int64_t, double, bool>;

    // Event parameters in the order they were added; setting a known key replaces its value in place.
    class Parameters {
    public:
        using Entry = std::pair<std::string, Value>;

        Parameters() = default;
        Parameters(std::initializer_list<Entry> entries) {
            for (const Entry& entry : entries) Set(entry.first, entry.second);
        }

        void Set(std::string_view key, Value value) { SetValue(Slot(key), std::move(value)); }
        // Set with a text value, kept in the memory of an earlier text where there is one.
        void SetText(std::string_view key, std::string_view text) { AssignText(Slot(key), text); }
        void Remove(std::string_view key) {
            for (auto it = entries_.begin(); it != entries_.end(); ++it) {
                if (it->first == key) {
                    entries_.erase(it);
                    return;
                }
            }
        }
        // The value under the key; null when absent.
        const Value* Find(std::string_view key) const {
            for (const Entry& entry : entries_)
                if (entry.first == key) return &entry.second;
            return nullptr;
        }
        const Value& at(std::string_view key) const {
            if (const Value* value = Find(key)) return *value;
            throw std::out_of_range("no app event parameter " + std::string(key));
        }
        bool empty() const { return entries_.empty(); }
        std::size_t size() const { return entries_.size(); }
        // Empties the parameters; their memory serves the next ones set.
        void clear() {
            while (!entries_.empty()) {
                spare_.push_back(std::move(entries_.back()));
                entries_.pop_back();
            }
        }
        auto begin() const { return entries_.begin(); }
        auto end() const { return entries_.end(); }
        const Entry& operator[](std::size_t index) const { return entries_[index]; }
        friend bool operator==(const Parameters& a, const Parameters& b) { return a.entries_ == b.entries_; }
        Parameters(const Parameters& other) : entries_(other.entries_) {}
        Parameters(Parameters&&) noexcept = default;
        Parameters& operator=(const Parameters& other) {
            entries_ = other.entries_;
            return *this;
        }
        Parameters& operator=(Parameters&&) noexcept = default;

    private:
        // The value under `key`, or the value of a new entry at the end (a spare entry where there is one).
        Value& Slot(std::string_view key) {
            for (Entry& entry : entries_)
                if (entry.first == key) return entry.second;
            if (spare_.empty()) {
                entries_.emplace_back(std::string(key), Value());
            } else {
                entries_.push_back(std::move(spare_.back()));
                spare_.pop_back();
                entries_.back().first.assign(key);
            }
            return entries_.back().second;
        }
        // A text stays in the memory of the text it replaces.
        static void SetValue(Value& target, Value&& value) {
            if (const auto* incoming = std::get_if<std::string>(&value)) {
                AssignText(target, *incoming);
            } else {
                target = std::move(value);
            }
        }
        static void AssignText(Value& target, std::string_view text) {
            if (auto* current = std::get_if<std::string>(&target)) {
                current->assign(text);
            } else {
                target = std::string(text);
            }
        }

        std::vector<Entry> entries_;
        // Entries of earlier parameters, kept for their memory.
        std::vector<Entry> spare_;
    };

    struct Event {
        std::string Name;
        std::optional<float> ValueToSum;
        std::optional<FacebookAppEvents::Parameters> Arguments;
    };

    static constexpr std::size_t recordLimit = 10000;

    static void LogAppEvent(std::string_view name, std::optional<float> valueToSum = std::nullopt,
                            std::optional<Parameters> parameters = std::nullopt);
    // The same without a copy of the parameters on the way in.
    static void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const Parameters& parameters);

    static std::vector<Event> LoggedEvents();
    static void ClearRecords();
    static void Reset();

private:
    static void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const Parameters* parameters);
};

}  // namespace sdk
