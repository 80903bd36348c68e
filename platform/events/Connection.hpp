#pragma once

#include <cstdint>

namespace events {

// Names one subscription of one event, for removing exactly that subscription later. Invalid when default
// constructed. Ids are unique per process, so a connection never matches a subscription of another event.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::uint64_t id) noexcept : id_(id) {}

    bool IsValid() const noexcept { return id_ != 0; }
    explicit operator bool() const noexcept { return IsValid(); }
    std::uint64_t Id() const noexcept { return id_; }

    friend bool operator==(const Connection&, const Connection&) = default;

private:
    std::uint64_t id_ = 0;
};

}  // namespace events
