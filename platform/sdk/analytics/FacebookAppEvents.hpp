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

        void Set(std::string_view key, Value value) {
            for (Entry& entry : entries_) {
                if (entry.first == key) {
                    entry.second = std::move(value);
                    return;
                }
            }
            entries_.emplace_back(std::string(key), std::move(value));
        }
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
        void clear() { entries_.clear(); }
        auto begin() const { return entries_.begin(); }
        auto end() const { return entries_.end(); }
        const Entry& operator[](std::size_t index) const { return entries_[index]; }
        friend bool operator==(const Parameters&, const Parameters&) = default;

    private:
        std::vector<Entry> entries_;
    };

    struct Event {
        std::string Name;
        std::optional<float> ValueToSum;
        std::optional<FacebookAppEvents::Parameters> Arguments;
    };

    static constexpr std::size_t recordLimit = 10000;

    static void LogAppEvent(std::string_view name, std::optional<float> valueToSum = std::nullopt,
                            std::optional<Parameters> parameters = std::nullopt);

    static std::vector<Event> LoggedEvents();
    static void ClearRecords();
    static void Reset();
};

}  // namespace sdk
