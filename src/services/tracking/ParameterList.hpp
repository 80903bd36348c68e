#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "sdk/analytics/Parameter.hpp"

namespace corvane {

// The parameters of one Firebase event in their order, built again and again in the same memory: Clear keeps
// the parameters' names and texts aside, and the next Add reuses them, so a list that is refilled with events
// of the same shape allocates nothing.
class ParameterList {
public:
    ParameterList& Add(std::string_view name, std::string_view value);
    ParameterList& Add(std::string_view name, const char* value) { return Add(name, std::string_view(value)); }
    ParameterList& Add(std::string_view name, int64_t value);
    ParameterList& Add(std::string_view name, int32_t value) { return Add(name, static_cast<int64_t>(value)); }
    ParameterList& Add(std::string_view name, double value);
    ParameterList& Add(const sdk::Parameter& parameter);
    // Appends every parameter of `other`, in its order.
    ParameterList& Append(const std::vector<sdk::Parameter>& other);
    // Empties the list, keeping its memory for the next parameters.
    void Clear();

    const std::vector<sdk::Parameter>& Items() const { return items_; }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

private:
    template <class V>
    ParameterList& Push(std::string_view name, V value);

    std::vector<sdk::Parameter> items_;
    std::vector<sdk::Parameter> spare_;
};

}  // namespace corvane
